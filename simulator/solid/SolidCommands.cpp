// The pupil's commands of the solid scene: temperature, freeze, marking, exterior faces, new
// positions, number and diameter of the particles, and the explanatory texts.
#include "Marking.h"
#include "Rounding.h"
#include "SolidScene.h"
#include "SolidTexts.h"

namespace kin {

void SolidScene::temperatureChanged(int16_t value) {
    stepClock_.interval = value;
    // The constant 100 is fixed; it does not follow the scroll bar's maximum.
    spacingFactor_ = single((100.0 - stepClock_.interval) * 0.05 / 100 + 1);
    // Starts the clock also when the picture was frozen; the freeze caption stays as it is.
    stepClock_.enabled = double(value) <= 0.98 * kTempMax;
}

void SolidScene::freezeCommand() {
    if (!stepClock_.enabled) {
        stepClock_.enabled = true;
        menus_.freezeCaption = solid_text::kFreeze;
        return;
    }
    stepClock_.enabled = false;
    reprojectInPlace();
    menus_.freezeCaption = solid_text::kUnfreeze;
}

void SolidScene::markingCommand() {
    g_.MarkingOn = !g_.MarkingOn;
    menus_.markingChecked = g_.MarkingOn;
}

void SolidScene::exteriorFacesCommand() {
    // Nothing is redrawn here: the next step applies the flag.
    exteriorFacesOnly_ = !exteriorFacesOnly_;
    menus_.exteriorFacesChecked = exteriorFacesOnly_;
}

void SolidScene::newPositionsCommand() {
    caja_.visible = false;
    SolidSetUp();
    caja_.visible = true;
}

void SolidScene::increaseNumber() {
    menus_.number.increase(g_);
    SolidSetUp();
}

void SolidScene::decreaseNumber() {
    menus_.number.decrease(g_);
    SolidSetUp();
}

void SolidScene::defaultNumber() {
    menus_.number.setDefault(g_);
    SolidSetUp();
}

void SolidScene::chooseDiameter(DiameterPreset preset) {
    hideParticles();
    menus_.diameter.choose(g_, preset);
    SolidSetUp();
}

void SolidScene::fineIncreaseDiameter() {
    hideParticles();
    DiameterMenu::fineIncrease(g_);  // past the limit the lattice is still rebuilt, unchanged
    SolidSetUp();
}

void SolidScene::fineDecreaseDiameter() {
    hideParticles();
    DiameterMenu::fineDecrease(g_);
    SolidSetUp();
}

void SolidScene::surfaceMouseDown(float xTwips, float yTwips) { surfaceClicked(g_, caja_, xTwips, yTwips); }

void SolidScene::propertyTick() { propertyTexts_.tick(); }

}  // namespace kin
