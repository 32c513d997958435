#pragma once
#include "Rgb.h"

namespace kin {

// Colours of a particle's circle in every scene.
constexpr Rgb kParticleFill{0, 160, 255};
constexpr Rgb kParticleOutline{0, 0, 255};
constexpr Rgb kMarkedColour{255, 0, 0};

}  // namespace kin
