#include "LiquidScene.h"

#include <cmath>

#include "LiquidTexts.h"
#include "Marking.h"
#include "Rounding.h"

namespace kin {

LiquidScene::LiquidScene(Gravetat& g, Random& random)
    : texts(liquid_text::movingPair(), liquid_text::shapePair()), g_(g), random_(random) {
    caja.background = Rgb{192, 255, 192};
    // shpLado exists from the window's design, so the circles sent to the back go behind it.
    RectShape bar;
    bar.visible = false;
    caja.addRect(bar);
}

void LiquidScene::load() {
    // The controls start from their design state.
    clockInterval = kTempScrollMax;
    clockRunning = true;
    freezeCaption = liquid_text::kFreezeDesign;
    markingChecked = false;
    numberMenu = {};
    diameterMenu = {};
    countText.clear();

    texts.load(false);
    SpacingFactor = 1;
    g_.DiameterRatio = 1;
    g_.SetContainerDefaults();
    caja.left = kSurfaceLeft;
    caja.top = kSurfaceTop;
    if (g_.ScreenRescaled) rescale();
    g_.ChosenDiameter = g_.DefaultDiameter;
    g_.SurfaceSide = g_.SurfaceWidth = g_.SurfaceHeight = single(double(g_.DefaultSide) * 1.25);
    caja.width = g_.SurfaceWidth;
    caja.height = g_.SurfaceHeight;
    g_.RequestedCount = g_.CalibratedCount;
    g_.SideCount = toInt16Sat(std::cbrt(double(g_.CalibratedCount)));
    g_.ChosenDiameter = single(double(g_.DefaultDiameter) * g_.DiameterRatio);
    setUp();
}

void LiquidScene::rescale() {
    // The window scales its own controls; the particle diameter is never scaled.
    const double s = g_.ScreenScale;
    g_.DefaultSide = single(g_.DefaultSide * s);
    g_.BoxHeight = single(g_.BoxHeight * s);
    g_.BoxDepth = single(g_.BoxDepth * s);
    g_.Margin = single(g_.Margin * s);
    g_.MinSide = single(g_.MinSide * s);
    caja.left = single(caja.left * s);
    caja.top = single(caja.top * s);
}

void LiquidScene::temperatureChanged(int16_t value) {
    clockInterval = value;
    SpacingFactor = single((100.0 - clockInterval) * 0.02 / 100 + 1);
    computeGeometry();
    caja.clearDrawing();
    drawLiquidContainer();
}

void LiquidScene::freezeToggled() {
    if (!clockRunning) {
        clockRunning = true;
        freezeCaption = liquid_text::kFreeze;
        return;
    }
    clockRunning = false;
    // Redrawn where the particles are; no separation and no change of stacking.
    for (int i = 0; i < g_.ParticleCount; ++i) {
        project(i);
        drawCircle(i);
    }
    freezeCaption = liquid_text::kUnfreeze;
}

void LiquidScene::markingToggled() {
    g_.MarkingOn = !g_.MarkingOn;
    markingChecked = g_.MarkingOn;
}

void LiquidScene::surfaceClicked(float x, float y) { kin::surfaceClicked(g_, caja, x, y); }

void LiquidScene::newPositions() {
    caja.visible = false;
    setUp();
    caja.visible = true;
}

void LiquidScene::increaseParticles() {
    numberMenu.increase(g_);
    setUp();
}

void LiquidScene::decreaseParticles() {
    numberMenu.decrease(g_);
    setUp();
}

void LiquidScene::defaultParticles() {
    numberMenu.setDefault(g_);
    setUp();
}

void LiquidScene::hideParticles() {
    for (int i = 0; i < g_.ParticleCount; ++i) caja.circle(i).visible = false;
}

void LiquidScene::diameterPreset(DiameterPreset p) {
    hideParticles();
    diameterMenu.choose(g_, p);
    setUp();
}

void LiquidScene::diameterFineIncrease() {
    hideParticles();
    DiameterMenu::fineIncrease(g_);
    setUp();
}

void LiquidScene::diameterFineDecrease() {
    hideParticles();
    DiameterMenu::fineDecrease(g_);
    setUp();
}

}  // namespace kin
