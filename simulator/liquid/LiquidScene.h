#pragma once
// The liquid scene's core: the window-level values, the state of the window's controls and the
// picture of its drawing surface, with every rule of the scene (load, set-up, tick, commands). It
// lives for the whole run of the simulator, so its values survive leaving and reopening the window;
// the load puts the controls back into their design state.
#include <cstdint>
#include <string>

#include "CajaModel.h"
#include "DiameterMenu.h"
#include "Gravetat.h"
#include "ParticleNumberMenu.h"
#include "PropertyTextClock.h"
#include "Random.h"

namespace kin {

// Where a particle's reference corner may be, each bound rounded to single.
struct LiquidBounds {
    float minX, maxX;  // BoxLeft .. BoxWidth + BoxLeft - Diameter
    float minY, maxY;  // LiquidTop .. LiquidBottom
    float minZ, maxZ;  // 0 .. BoxDepth - Diameter
};

class LiquidScene {
public:
    static constexpr int16_t kTempScrollMin = 10;   // hottest: shortest tick
    static constexpr int16_t kTempScrollMax = 100;  // coldest
    static constexpr double kSurfaceLeft = 360, kSurfaceTop = 768;

    LiquidScene(Gravetat& g, Random& random);

    CajaModel caja;

    // Window-level values.
    float SpacingFactor = 1;
    float BoxLeft = 0;
    float LiquidBottom = 0;
    float LiquidHeight = 0;
    float SpeedScale = 0;

    // The controls' state: the window shows it after every event.
    int16_t clockInterval = kTempScrollMax;  // tmrRellotge
    bool clockRunning = false;
    std::string freezeCaption;  // AccionsCongelar
    bool markingChecked = false;  // AccionsMarcar
    ParticleNumberMenu numberMenu;
    DiameterMenu diameterMenu;
    PropertyTextClock texts;  // lblPropietats1, lblPropietats2 and PropertyTextToggle
    std::string countText;    // txtNombreP

    // LiquidLoad without the guard, the stamp and the window's own layout.
    void load();
    void setUp();
    void step();

    // The liquid geometry, from SideCount, Diameter and SpacingFactor.
    void computeGeometry();
    void drawLiquidContainer();
    float liquidTop() const;
    LiquidBounds bounds() const;

    // The pupil's controls.
    void temperatureChanged(int16_t value);
    void freezeToggled();
    void markingToggled();
    void surfaceClicked(float x, float y);
    void newPositions();
    void increaseParticles();
    void decreaseParticles();
    void defaultParticles();
    void diameterPreset(DiameterPreset p);
    void diameterFineIncrease();
    void diameterFineDecrease();
    void textClockTick() { texts.tick(); }

private:
    void rescale();
    void placeParticle(int k, int e, int c);
    void drawDirectionAndSpeed(int k);
    void project(int k);
    void project(int k, double cosAngle, double sinAngle);  // the angle's cosine and sine given
    void drawCircle(int k);
    void hideParticles();

    Gravetat& g_;
    Random& random_;
};

}  // namespace kin
