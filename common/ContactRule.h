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

// Centre distance in diameters, each step stored as single like the stored values it comes from.
inline float distanceRatio(const BallArrays& b, int i, int k, float diameter) {
    const double dy = double(b.posY[i]) - b.posY[k];
    const double dx = double(b.posX[i]) - b.posX[k];
    const double dz = double(b.posZ[i]) - b.posZ[k];
    const float dist = single(std::sqrt(dy * dy + dx * dx + dz * dz));
    return single(double(dist) / diameter);
}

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

// True when the pair is certainly farther apart than 1.0001 diameters: then the rounded ratio is
// above 1 too, so the square root and the division can be skipped without changing any result.
inline bool certainlyApart(const BallArrays& b, int i, int k, double limitSquared) {
    const double dy = double(b.posY[i]) - b.posY[k];
    const double dx = double(b.posX[i]) - b.posX[k];
    const double dz = double(b.posZ[i]) - b.posZ[k];
    return dy * dy + dx * dx + dz * dz > limitSquared;
}

inline void pairContacts(const BallArrays& b, int k, int count, float diameter) {
    const double limit = 1.0001 * diameter;
    const double limitSquared = limit * limit;
    for (int i = k + 1; i < count; ++i) {
        if (certainlyApart(b, i, k, limitSquared)) continue;
        const float r = distanceRatio(b, i, k, diameter);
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
