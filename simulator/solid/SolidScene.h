#pragma once
// The solid scene's core: the window-level values of `Solid3`, the picture of its drawing surface
// and every rule of the scene (load, lattice set-up, vibration step, the pupil's commands). It
// lives for the whole run of the simulator, so ExteriorFacesOnly survives leaving and reopening
// the window; the load resets everything else it owns, the controls' mirrored state included.
#include <cstdint>
#include <string>

#include "CajaModel.h"
#include "DiameterMenu.h"
#include "Gravetat.h"
#include "ParticleNumberMenu.h"
#include "PropertyTextClock.h"
#include "Random.h"
#include "SolidLayout.h"

namespace kin {

// The step clock `tmrRellotge` as the window is to show it.
struct StepClockState {
    int16_t interval = 100;  // ms
    bool enabled = false;
};

// Check marks, enabled states and captions of the window's own menu items.
struct SolidMenuState {
    ParticleNumberMenu number;
    DiameterMenu diameter;
    bool markingChecked = false;
    bool exteriorFacesChecked = false;
    std::string freezeCaption;
};

struct LatticeOrigin {
    float x0 = 0, y0 = 0, z0 = 0;
};

class SolidScene {
public:
    // The temperature scroll bar `VScrollTemp`: its value is the step period in ms.
    static constexpr int16_t kTempMin = 10;
    static constexpr int16_t kTempMax = 100;

    SolidScene(Gravetat& g, Random& random);

    CajaModel& caja() { return caja_; }
    const CajaModel& caja() const { return caja_; }

    // The load after the guard and the calibration-file stamp: ends with the lattice built and at
    // rest, the step clock stopped and the controls in their design state.
    void load();
    // Rebuilds the whole lattice at the low end of each vibration range and shows the count.
    void SolidSetUp();
    // One tick of the step clock.
    void SolidStep();

    // The pupil's commands.
    void temperatureChanged(int16_t value);
    void freezeCommand();
    void markingCommand();
    void exteriorFacesCommand();
    void newPositionsCommand();
    void increaseNumber();
    void decreaseNumber();
    void defaultNumber();
    void chooseDiameter(DiameterPreset preset);
    void fineIncreaseDiameter();
    void fineDecreaseDiameter();
    void surfaceMouseDown(float xTwips, float yTwips);
    // The tick of the text clock `tmrPropietats`.
    void propertyTick();

    const SolidLayoutTable& layout() const { return layout_; }
    const StepClockState& stepClock() const { return stepClock_; }
    const SolidMenuState& menus() const { return menus_; }
    const std::string& particleCountText() const { return countText_; }
    const TextPair& propertyTexts() const { return propertyTexts_.shown(); }
    bool propertyTextToggle() const { return propertyTexts_.toggle(); }
    float spacingFactor() const { return spacingFactor_; }
    bool exteriorFacesOnly() const { return exteriorFacesOnly_; }
    const LatticeOrigin& latticeOrigin() const { return origin_; }

private:
    void hideParticles();
    void reprojectInPlace();

    Gravetat& g_;
    Random& random_;
    CajaModel caja_;
    SolidLayoutTable layout_;
    StepClockState stepClock_;
    SolidMenuState menus_;
    PropertyTextClock propertyTexts_;
    std::string countText_;
    float spacingFactor_ = 1.0f;
    bool exteriorFacesOnly_ = false;  // set only by its command, never by the load
    LatticeOrigin origin_;
};

}  // namespace kin
