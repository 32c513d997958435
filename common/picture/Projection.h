#pragma once
// The oblique projection shared by the three scenes: a point at depth z of a box whose particles
// span depthSpan (the depth less one diameter) is drawn shifted right and up by
// (z / depthSpan) * depthLength along depthAngle, and its circle shrinks by |1 - shrink * z / depthSpan|.
#include <cmath>

namespace kin {

// How much smaller a circle at the back wall is drawn: 0.2 in the gas and the liquid; in the solid
// and the launcher's animations the double value of 1 - 0.8 (0.19999999999999996).
constexpr double kBackShrink = 0.2;
constexpr double kBackShrinkOneLess08 = 1 - 0.8;

struct Projected {
    float drawSize;
    float screenX;
    float screenY;
};

// originX / originY: where a particle at depth 0 with position (0, 0) is drawn.
inline Projected obliqueProject(float posX, float posY, float posZ, double depthSpan, float diameter,
                                float depthLength, float depthAngle, double originX, double originY,
                                double shrink = 0.2) {
    const double q = posZ / depthSpan;
    Projected p;
    p.drawSize = static_cast<float>(diameter * std::fabs(1 - shrink * q));
    p.screenX = static_cast<float>(originX + posX + q * depthLength * std::cos(double(depthAngle)));
    p.screenY = static_cast<float>(originY + posY - q * depthLength * std::sin(double(depthAngle)));
    return p;
}

}  // namespace kin
