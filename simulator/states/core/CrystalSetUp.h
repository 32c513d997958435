#pragma once
// The starting crystal of the changes-of-state model: N particles on an fcc lattice of k × k cubic
// cells side by side, k = round((N/4)^(1/3)), filled from the floor up one (100) layer at a time
// (2k² sites a layer; the top layer may stay partly filled), with Maxwell velocities at the given
// temperature. The container fits the crystal: the outer sites sit at the walls' reach.
#include "LjSystem.h"
#include "Random.h"

namespace kin {

struct CrystalStart {
    std::vector<Vec3d> positions;
    std::vector<Vec3d> velocities;
    double width = 0.0;      // the floor is width × width
    double lidHeight = 0.0;  // just above the top layer
};

inline constexpr double kLatticeConstant = 1.56;   // σ: the fcc solid's cell near 30 K

CrystalStart fccCrystal(int count, double temperature, Random& random);

}  // namespace kin
