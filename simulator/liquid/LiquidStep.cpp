// One tick of the liquid: contacts, reflections at five walls and at the liquid's surface, the move,
// the overlap removal, the clamps and the redraw, particle by particle.
#include <algorithm>
#include <cmath>

#include "ContactRule.h"
#include "LiquidScene.h"
#include "LiquidTexts.h"
#include "NearBalls.h"
#include "NumberText.h"
#include "Projection.h"
#include "Rounding.h"

namespace kin {

namespace {

// Reflection decided by the position alone, then the move.
inline void reflectAndMove(float& pos, float& vel, float lower, float upper) {
    if (pos <= lower) vel = -vel;
    if (pos >= upper) vel = -vel;
    pos = single(double(pos) + vel);
}

inline void clampInto(float& pos, float lower, float upper) {
    if (pos < lower) pos = lower;
    if (pos > upper) pos = upper;
}

// How far ball k may move between its contacts and its overlap removal with one list of near
// balls: its move, at most the fastest displacement of the tick (an exchange hands over a whole
// displacement, rounded up by at most half a twip per axis), and a quarter diameter for the
// contacts' pushes. Only the speed depends on it; a ball pushed farther is scanned in full.
double nearSlack(const Gravetat& g) {
    double fastest = 0;
    for (int k = 0; k < g.ParticleCount; ++k)
        fastest = std::max(fastest, double(g.VelX[k]) * g.VelX[k] + double(g.VelY[k]) * g.VelY[k] +
                                        double(g.VelZ[k]) * g.VelZ[k]);
    return std::sqrt(fastest) + 1 + 0.25 * g.Diameter;
}

}  // namespace

float LiquidScene::liquidTop() const {
    return single(double(LiquidBottom) - LiquidHeight + double(g_.Diameter) * SpacingFactor);
}

LiquidBounds LiquidScene::bounds() const {
    const Gravetat& g = g_;
    return {BoxLeft,
            single(double(g.BoxWidth) + BoxLeft - g.Diameter),
            liquidTop(),
            LiquidBottom,
            0.0f,
            single(double(g.BoxDepth) + 0 - g.Diameter)};
}

void LiquidScene::project(int k) {
    project(k, std::cos(double(g_.DepthAngle)), std::sin(double(g_.DepthAngle)));
}

void LiquidScene::project(int k, double cosAngle, double sinAngle) {
    Gravetat& g = g_;
    const Projected p = obliqueProjectAlong(g.PosX[k], g.PosY[k], g.PosZ[k], double(g.BoxDepth) - g.Diameter,
                                            g.Diameter, g.DepthLength, cosAngle, sinAngle, 0, g.DepthOffsetY);
    g.DrawSize[k] = p.drawSize;
    g.ScreenX[k] = p.screenX;
    g.ScreenY[k] = p.screenY;
}

void LiquidScene::drawCircle(int k) {
    CircleShape& c = caja.circle(k);
    c.width = c.height = g_.DrawSize[k];
    c.left = g_.ScreenX[k];
    c.top = g_.ScreenY[k];
}

void LiquidScene::step() {
    Gravetat& g = g_;
    const BallArrays b{g.PosX.data(), g.PosY.data(), g.PosZ.data(), g.VelX.data(), g.VelY.data(), g.VelZ.data()};
    const float d = g.Diameter;
    // The geometry changes only between ticks.
    const LiquidBounds lim = bounds();
    const double slack = nearSlack(g);
    const double cosAngle = std::cos(double(g.DepthAngle)), sinAngle = std::sin(double(g.DepthAngle));
    const double overlapping = double(d) * d;  // r < 1 needs a squared distance below D * D
    NearBalls near;
    for (int16_t k = 0; k < g.ParticleCount; ++k) {
        auto separate = [&](int j) {
            const float r = distanceRatio(b, j, k, d);
            if (!(r > 0.0f && r < 1.0f)) return false;
            placeOneDiameterAway(b, j, k, r);
            return true;
        };
        // PairCollide(k), then the overlap removal, over one list of the balls near k.
        near.collect(b, k, g.ParticleCount, d, slack);
        near.forEachAbove(b, touchingLimit(d), [&](int i) { return contactWith(b, i, k, d); });
        reflectAndMove(g.PosX[k], g.VelX[k], lim.minX, lim.maxX);
        reflectAndMove(g.PosY[k], g.VelY[k], lim.minY, lim.maxY);
        reflectAndMove(g.PosZ[k], g.VelZ[k], lim.minZ, lim.maxZ);
        near.forEachBelow(b, overlapping, separate);
        near.forEachAbove(b, overlapping, separate);
        clampInto(g.PosX[k], lim.minX, lim.maxX);
        clampInto(g.PosY[k], lim.minY, lim.maxY);
        clampInto(g.PosZ[k], lim.minZ, lim.maxZ);
        project(k, cosAngle, sinAngle);
        drawCircle(k);
    }
    countText = std::string(liquid_text::kCountPrefix) + numberText(g.ParticleCount);
}

}  // namespace kin
