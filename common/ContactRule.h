#pragma once
// The contact rule of hard spheres shared by the simulator and the launcher's animations: ball k
// against every ball of higher index. A pair touches when 0 < r <= 1, r being the centre distance
// in diameters; the whole displacements are exchanged axis by axis (k receives i's value rounded
// to a whole number, ties to even; i receives k's unrounded) and k is put one diameter from i
// along the line of centres. Later contacts of the same call use the position earlier ones left.
#include <cmath>
#include <cstdint>

#include "Rounding.h"

namespace kin {

struct BallArrays {
    float* posX;
    float* posY;
    float* posZ;
    float* velX;
    float* velY;
    float* velZ;
};

// Squared centre distance, in double.
inline double squaredDistance(const BallArrays& b, int i, int k) {
    const double dy = double(b.posY[i]) - b.posY[k];
    const double dx = double(b.posX[i]) - b.posX[k];
    const double dz = double(b.posZ[i]) - b.posZ[k];
    return dy * dy + dx * dx + dz * dz;
}

// Centre distance in diameters from the squared distance, each step stored as single like the
// stored values it comes from.
inline float ratioOfSquared(double squared, float diameter) {
    const float dist = single(std::sqrt(squared));
    return single(double(dist) / diameter);
}

inline float distanceRatio(const BallArrays& b, int i, int k, float diameter) {
    return ratioOfSquared(squaredDistance(b, i, k), diameter);
}

// Squared distances beyond these bounds give r > 1 and r >= 1 for certain, so the square root can be
// skipped without changing which pairs touch. sqrt, the single stores and the division are all
// monotone and D * D is exact in double, so squared >= D * D gives r >= 1 exactly; for r > 1 a margin
// of 1e-4 covers the three roundings (each below 1e-7).
inline double beyondTouching(float diameter) {
    const double d = double(diameter) * 1.0001;
    return d * d;
}
inline double touchingOrBeyond(float diameter) { return double(diameter) * diameter; }

// Moves k along the line of centres to one diameter from i (r is the current distance ratio).
inline void placeOneDiameterAway(const BallArrays& b, int i, int k, float r) {
    b.posX[k] = single(b.posX[i] - (double(b.posX[i]) - b.posX[k]) / r);
    b.posY[k] = single(b.posY[i] - (double(b.posY[i]) - b.posY[k]) / r);
    b.posZ[k] = single(b.posZ[i] - (double(b.posZ[i]) - b.posZ[k]) / r);
}

inline void exchangeVelocity(float* vel, int i, int k) {
    const float t = static_cast<float>(toInt16Sat(vel[i]));
    vel[i] = vel[k];
    vel[k] = t;
}

inline void pairContacts(const BallArrays& b, int k, int count, float diameter) {
    const double far = beyondTouching(diameter);
    for (int i = k + 1; i < count; ++i) {
        const double squared = squaredDistance(b, i, k);
        if (squared > far) continue;
        const float r = ratioOfSquared(squared, diameter);
        if (r > 0.0f && r <= 1.0f) {
            // Axis by axis, each exchange followed by the move along that axis.
            exchangeVelocity(b.velX, i, k);
            b.posX[k] = single(b.posX[i] - (double(b.posX[i]) - b.posX[k]) / r);
            exchangeVelocity(b.velY, i, k);
            b.posY[k] = single(b.posY[i] - (double(b.posY[i]) - b.posY[k]) / r);
            exchangeVelocity(b.velZ, i, k);
            b.posZ[k] = single(b.posZ[i] - (double(b.posZ[i]) - b.posZ[k]) / r);
        }
    }
}

}  // namespace kin
