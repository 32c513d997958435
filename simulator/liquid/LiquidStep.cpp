// One tick of the liquid: contacts, reflections at five walls and at the liquid's surface, the move,
// the overlap removal, the clamps and the redraw, particle by particle.
#include "ContactRule.h"
#include "LiquidScene.h"
#include "NumberText.h"
#include "ParticleCircles.h"
#include "Projection.h"
#include "Rounding.h"
#include "WallRule.h"

namespace kin {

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

void LiquidScene::removeOverlaps(int k) {
    Gravetat& g = g_;
    const BallArrays b{g.PosX.data(), g.PosY.data(), g.PosZ.data(), g.VelX.data(), g.VelY.data(), g.VelZ.data()};
    const float d = g.Diameter;
    auto separate = [&](int j) {
        const float r = distanceRatio(b, j, k, d);
        if (!(r > 0.0f && r < 1.0f)) return false;
        placeOneDiameterAway(b, j, k, r);
        return true;
    };
    // r < 1 needs a squared distance below D * D.
    const double overlapping = double(d) * d;
    forEachNear(b, k, 0, k, overlapping, separate);
    forEachNear(b, k, k + 1, g.ParticleCount, overlapping, separate);
}

void LiquidScene::step() {
    Gravetat& g = g_;
    // The geometry changes only between ticks.
    const LiquidBounds lim = bounds();
    for (int16_t k = 0; k < g.ParticleCount; ++k) {
        g.PairCollide(k);
        reflectAndMove(g.PosX[k], g.VelX[k], lim.minX, lim.maxX);
        reflectAndMove(g.PosY[k], g.VelY[k], lim.minY, lim.maxY);
        reflectAndMove(g.PosZ[k], g.VelZ[k], lim.minZ, lim.maxZ);
        removeOverlaps(k);
        clampInto(g.PosX[k], lim.minX, lim.maxX);
        clampInto(g.PosY[k], lim.minY, lim.maxY);
        clampInto(g.PosZ[k], lim.minZ, lim.maxZ);
        projectParticle(g, k, kBackShrink);
        drawParticleCircle(g, caja, k);
    }
    ui.countText = std::string(scene_text::kCountPrefix) + numberText(g.ParticleCount);
}

}  // namespace kin
