#include "StateChangeScene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ContainerDrawing.h"
#include "NumberText.h"
#include "ParticleCircles.h"
#include "Projection.h"
#include "Rounding.h"
#include "SceneTexts.h"
#include "StateChangeTexts.h"

namespace kin {

namespace {

constexpr Rgb kCajaBackground{236, 240, 255};
constexpr Rgb kLidColour{90, 90, 110};
constexpr Rgb kWeightColour{60, 60, 75};
// The container's inside at the layout scale 1, twips: a column twice as tall as its base is
// wide, so the gas has room to push the lid up.
constexpr double kBoxSide = 4200;
constexpr double kBoxHeight = 8400;
constexpr double kMargin = 10;
// The lid's plate and the weight on it, twips.
constexpr double kLidThickness = 90;
constexpr double kWeightWidth = 900;
constexpr double kWeightHeight = 360;
constexpr int kLidRect = 1;
constexpr int kWeightRect = 2;
// The circles shrink with depth as in the other scenes.
constexpr double kShrink = kBackShrinkOneLess08;
constexpr double kKelvinAtZeroCelsius = 273.15;

std::string withComma(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string s = text;
    std::replace(s.begin(), s.end(), '.', ',');
    // "−" for a negative value, as the pupil writes it.
    if (!s.empty() && s[0] == '-') s.replace(0, 1, "−");
    return s;
}

}  // namespace

StateChangeScene::StateChangeScene(const Gravetat& shared, Random& random)
    : SceneCore(table, ui),
      shared_(shared),
      random_(random),
      propertyText_(state_change_text::firstPair(), state_change_text::secondPair()) {}

void StateChangeScene::load() {
    ui = StateChangeControls{};
    ui.layout = stateChangeLayout(shared_.ScreenRescaled, shared_.ScreenScale);
    propertyText_.load(true);
    ui.propertyTexts = propertyText_.shown();

    // The state table of this scene alone: the shared one is only read.
    table = Gravetat{};
    table.ScreenScale = shared_.ScreenScale;
    table.ScreenRescaled = shared_.ScreenRescaled;
    table.CalibratedCount = std::min<int16_t>(shared_.CalibratedCount, kCircleCount);
    const double s = shared_.ScreenRescaled ? double(shared_.ScreenScale) : 1.0;
    table.Margin = single(kMargin * s);
    table.BoxWidth = table.BoxDepth = single(kBoxSide * s);
    table.BoxHeight = single(kBoxHeight * s);
    table.DepthOffsetX = single(0.25 * table.BoxWidth);
    table.DepthOffsetY = single(0.25 * table.BoxDepth);
    table.DepthLength = single(std::hypot(double(table.DepthOffsetX), double(table.DepthOffsetY)));
    table.DepthAngle = single(std::atan(double(table.DepthOffsetY) / table.DepthOffsetX));

    caja = CajaModel{};
    caja.background = kCajaBackground;
    caja.left = single(ui.layout.caja.place.left);
    caja.top = single(ui.layout.caja.place.top);
    caja.width = single(table.DepthOffsetX + table.BoxWidth + 2 * table.Margin);
    caja.height = single(table.DepthOffsetY + table.BoxHeight + 2 * table.Margin);
    drawContainer(caja, table.BoxWidth, table.BoxHeight, table.Margin, table.Margin, table.DepthOffsetX,
                  table.DepthOffsetY, 2, 1, FrontShape::TransparentFrame);
    caja.addRect({});  // the lid
    caja.addRect({});  // its weight

    model_ = std::make_unique<PhaseChangeModel>(std::max<int>(table.CalibratedCount, 1), random_);
    setUp();
    ui.tmrRellotge = {kFrameMs, true};
}

void StateChangeScene::setUp() {
    random_.reseed();
    model_->reset();
    setHeater(Heater::Off);
    model_->setPower(ui.power);
    table.RequestedCount = table.ShownCount = table.ParticleCount = static_cast<int16_t>(model_->particleCount());
    twipsPerLength_ = table.BoxWidth / model_->boxSide();
    table.Diameter = single(model_->particleDiameter() * twipsPerLength_);
    resetParticleCircles(table, caja);
    for (int i = 0; i < table.ParticleCount; ++i) caja.circle(i).visible = true;
    showModel();
    ui.countText = std::string(scene_text::kCountPrefix) + numberText(table.ParticleCount);
}

void StateChangeScene::step() {
    model_->advanceFrame();
    showModel();
}

void StateChangeScene::nextPropertyText() {
    propertyText_.tick();
    ui.propertyTexts = propertyText_.shown();
}

void StateChangeScene::heat() { setHeater(Heater::Heat); }
void StateChangeScene::cool() { setHeater(Heater::Cool); }
void StateChangeScene::stopHeater() { setHeater(Heater::Off); }

void StateChangeScene::setHeater(Heater h) {
    model_->setHeater(h);
    ui.heating = h == Heater::Heat;
    ui.cooling = h == Heater::Cool;
}

void StateChangeScene::changePower(int level) {
    ui.power = std::clamp(level, kPowerMin, kPowerMax);
    model_->setPower(ui.power);
    showReadouts();
}

void StateChangeScene::freezePicture() { showModel(); }

void StateChangeScene::showModel() {
    const double d = table.Diameter;
    const double cosA = std::cos(double(table.DepthAngle)), sinA = std::sin(double(table.DepthAngle));
    // Model lengths from the floor's front left corner, y upwards; the table's positions are the
    // particles' reference corners from the container's top front left corner, y downwards.
    for (int i = 0; i < table.ParticleCount; ++i) {
        const ModelPosition p = model_->position(i);
        table.PosX[i] = single(p.x * twipsPerLength_ - d / 2);
        table.PosY[i] = single(table.BoxHeight - p.y * twipsPerLength_ - d / 2);
        table.PosZ[i] = single(p.z * twipsPerLength_ - d / 2);
        projectParticle(table, i, kShrink, cosA, sinA);
        drawParticleCircle(table, caja, i);
    }
    // The lid's front edge where the model has it (at the top when it is higher than the picture),
    // the weight on its middle; both in front of the particles.
    const double lid = std::min(model_->lidHeight() * twipsPerLength_, double(table.BoxHeight));
    const double front = table.Margin + table.DepthOffsetY + table.BoxHeight - lid;
    caja.rect(kLidRect) = {single(table.Margin), single(front - kLidThickness), table.BoxWidth, single(kLidThickness),
                           kLidColour, 1, true, kLidColour, true};
    caja.rect(kWeightRect) = {single(table.Margin + (table.BoxWidth - kWeightWidth) / 2),
                              single(front - kLidThickness - kWeightHeight), single(kWeightWidth), single(kWeightHeight),
                              kWeightColour, 1, true, kWeightColour, true};
    for (int r : {kLidRect, kWeightRect}) caja.toFront(CajaModel::kCircles + r);
    showReadouts();
}

void StateChangeScene::showReadouts() {
    const double t = model_->temperatureK();
    ui.temperatureText = withComma(t, 1) + " K  (" + withComma(t - kKelvinAtZeroCelsius, 1) + " °C)";
    ui.heatText = withComma(model_->heatAddedKJmol(), 2);
    ui.volumeText = withComma(model_->volumeCm3PerMol(), 1);
    ui.stateText = phaseWord(model_->state());
    ui.powerText = std::to_string(ui.power) + " de " + std::to_string(kPowerMax);
}

}  // namespace kin
