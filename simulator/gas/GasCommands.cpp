// The pupil's controls of the gas scene: the temperature and volume bars, the marking click, the
// commands of "A&ccions" and "&Eines". A command whose menu item or bar is disabled does nothing,
// so no order of commands can leave the menus outside their states.
#include <cmath>

#include "GasScene.h"
#include "GasTexts.h"
#include "Marking.h"
#include "NumberText.h"
#include "Rounding.h"

namespace kin {

void GasScene::temperatureBarChanged(int value) {
    if (!ui[GasCtl::VScrollTemp].enabled) return;
    if (ui.VScrollTemp.setValue(value)) GasTemperatureChange(ui.VScrollTemp.value);
}

void GasScene::volumeBarChanged(int value) {
    if (!ui[GasCtl::HScrollVolum].enabled) return;
    if (ui.HScrollVolum.setValue(value)) GasVolumeChange(ui.HScrollVolum.value);
}

void GasScene::GasTemperatureChange(int v) {
    // The hotter the gas, the shorter the tick: the displacements per tick stay as drawn.
    ui.tmrRellotgeInterval = v;
    TickInterval = static_cast<int16_t>(v);
    GasTemperature = static_cast<int16_t>((TempScrollMin + TempScrollMax - TickInterval) * 10);
    ui.write(GasCtl::txtTemp, numberText(static_cast<int16_t>(GasTemperature)));
    restartPeriod();
    ++revision;
}

void GasScene::GasVolumeChange(int v) {
    g.BoxWidth = g.BoxHeight = g.BoxDepth = static_cast<float>(v);
    g.DepthOffsetX = g.DepthOffsetY = single(0.25 * v);
    g.DepthLength = single(std::sqrt(2.0 * g.DepthOffsetX * g.DepthOffsetX));
    g.DepthAngle = single(std::atan(double(g.DepthOffsetY) / g.DepthOffsetX));
    caja.width = single(double(g.DepthOffsetX) + g.BoxWidth + 2.0 * g.Margin);
    caja.height = single(double(g.DepthOffsetY) + g.BoxHeight + 2.0 * g.Margin);
    caja.clearDrawing();
    DrawGasContainer();
    // The particles stay where they are: the next ticks reflect and clamp those left outside.
    GasVolume = FreeVolume();
    ui.write(GasCtl::txtVolum, numberText(GasVolume));
    restartPeriod();
    ++revision;
}

void GasScene::SurfaceClicked(float x, float y) {
    if (surfaceClicked(g, caja, x, y) >= 0 && g.MarkingOn) ++revision;
}

void GasScene::AccionsMarcar() {
    g.MarkingOn = !g.MarkingOn;
    ui.AccionsMarcarChecked = g.MarkingOn;
    ++revision;
}

void GasScene::AccionsNovesPos() {
    caja.visible = false;
    GasSetUp();
    caja.visible = true;
}

void GasScene::AccionsCongelar() {
    ++revision;
    if (!ui.tmrRellotgeEnabled) {
        ui.tmrRellotgeEnabled = true;
        ui.AccionsCongelarCaption = gas_text::kFreezeAgain;
        return;
    }
    ui.tmrRellotgeEnabled = false;
    for (int k = 0; k < g.ParticleCount; ++k) {
        g.SeparateAndClamp(static_cast<int16_t>(k), g.BoxWidth, g.BoxHeight, g.BoxDepth, 0, 0, 0);
        project(k);
    }
    restackOverlaps();
    ui.AccionsCongelarCaption = gas_text::kUnfreeze;
}

void GasScene::restackOverlaps() {
    // Of two circles that overlap on the screen, the larger one (nearer the viewer) goes in front.
    for (int k = 0; k < g.ParticleCount; ++k) {
        for (int i = k + 1; i < g.ParticleCount; ++i) {
            const double dy = double(g.ScreenY[i]) - g.ScreenY[k];
            const double dx = double(g.ScreenX[i]) - g.ScreenX[k];
            if ((double(g.DrawSize[k]) + g.DrawSize[i]) / 2 <= std::sqrt(dy * dy + dx * dx)) continue;
            if (std::floor(g.DrawSize[k] / double(g.DrawSize[i])) == 0) caja.toFront(i);
            else caja.toBack(i);
        }
    }
}

void GasScene::chooseDiameter(DiameterPreset preset) {
    if (!ui.mnuEines) return;
    ui.diameter.choose(g, preset);
    GasSetUp();
}

void GasScene::hideParticleCircles() {
    for (int i = 0; i < g.ParticleCount; ++i) caja.circle(i).visible = false;
}

void GasScene::EinesDiamAfAu() {
    if (!ui.mnuEines) return;
    hideParticleCircles();
    DiameterMenu::fineIncrease(g);
    GasSetUp();
}

void GasScene::EinesDiamAfDi() {
    if (!ui.mnuEines) return;
    hideParticleCircles();
    DiameterMenu::fineDecrease(g);
    GasSetUp();
}

void GasScene::EinesNombrePAug() {
    if (!ui.mnuEines || !ui.number.increaseEnabled) return;
    ui.number.increase(g);
    GasSetUp();
}

void GasScene::EinesNombrePDis() {
    if (!ui.mnuEines || !ui.number.decreaseEnabled) return;
    ui.number.decrease(g);
    GasSetUp();
}

void GasScene::EinesNombrePPre() {
    if (!ui.mnuEines) return;
    ui.number.setDefault(g);
    GasSetUp();
}

}  // namespace kin
