// The liquid's container, derived from the particles, and the placement of the particles on their
// lattice with random directions and speeds.
#include <cmath>

#include "ContainerDrawing.h"
#include "LiquidScene.h"
#include "ParticleColours.h"
#include "Rounding.h"

namespace kin {

void LiquidScene::computeGeometry() {
    Gravetat& g = g_;
    const double side = double(g.SideCount) * SpacingFactor * g.Diameter;
    g.BoxWidth = single(side);
    g.BoxHeight = single(2.0 * g.BoxWidth);
    g.BoxDepth = single(side);
    LiquidHeight = single(side);
    g.DepthOffsetX = single(g.BoxWidth * 1.5 * 0.25);
    g.DepthOffsetY = g.DepthOffsetX;
    g.DepthLength = single(std::sqrt(2.0 * g.DepthOffsetX * g.DepthOffsetX));
    g.DepthAngle = single(std::atan(double(g.DepthOffsetY) / g.DepthOffsetX));
    BoxLeft = single((double(g.SurfaceWidth) - g.BoxWidth - g.DepthOffsetX) / 2);
    LiquidBottom = single(g.SurfaceHeight * 0.7);
}

void LiquidScene::drawLiquidContainer() {
    const Gravetat& g = g_;
    const double top = double(LiquidBottom) - g.BoxHeight + double(g.Diameter) * SpacingFactor;
    drawContainer(caja, g.BoxWidth, g.BoxHeight, BoxLeft, top, g.DepthOffsetX, g.DepthOffsetY, 2, 1,
                  FrontShape::RightEdgeBar);
}

void LiquidScene::setUp() {
    Gravetat& g = g_;
    g.ShownCount = g.RequestedCount;
    g.ParticleCount = g.RequestedCount;
    g.LayerCount = static_cast<int16_t>(g.SideCount * g.SideCount);
    g.Diameter = g.ChosenDiameter;
    for (int i = 0; i < g.ParticleCount; ++i) {
        CircleShape& c = caja.circle(i);
        c.fill = kParticleFill;
        c.outline = kParticleOutline;
        c.visible = false;
        c.width = c.height = g.Diameter;
    }
    for (int i = g.ShownCount; i < kCircleCount; ++i) caja.circle(i).visible = false;
    SpeedScale = single(double(g.Diameter) * SpacingFactor * 0.25);
    computeGeometry();
    caja.clearDrawing();
    g.FillSpeedTable();
    random_.reseed();
    // Front layer first; each new circle goes to the back, so the front layer ends on top.
    for (int c = 0; c < g.LayerCount / g.SideCount; ++c) {
        for (int e = 0; e < g.LayerCount; ++e) placeParticle(e + g.LayerCount * c, e, c);
    }
    drawLiquidContainer();
}

void LiquidScene::placeParticle(int k, int e, int c) {
    Gravetat& g = g_;
    const double f = SpacingFactor;
    const double d = g.Diameter;
    const int side = g.SideCount;
    g.PosX[k] = single((e % side) * f * d + BoxLeft - (f - 1) * 0.5 * d + (f - 1) * d * random_.next());
    g.PosY[k] = single(LiquidBottom - (e / side) * f * d - (f - 1) * 0.5 * d - (f - 1) * d * random_.next());
    g.PosZ[k] = single((c % side) * f * d - (f - 1) * 0.5 * d + (f - 1) * d * random_.next());
    project(k);
    drawCircle(k);
    caja.toBack(k);
    caja.circle(k).visible = true;
    random_.reseed();
    drawDirectionAndSpeed(k);
}

void LiquidScene::drawDirectionAndSpeed(int k) {
    Gravetat& g = g_;
    // The angles are working values in double; only the cosines are stored.
    const double alpha = random_.next() * 180;
    const double lo = alpha > 90 ? alpha - 90 : 90 - alpha;
    const double hi = alpha > 90 ? 270 - alpha : alpha + 90;
    const double beta = (hi - lo) * random_.next() + lo;
    const float c1 = single(std::cos(alpha * kPi / 180));
    const float c2 = single(std::cos(beta * kPi / 180));
    // The test takes the rest rounded to single, the root the full expression.
    const double rest = 1.0 - double(c1) * c1 - double(c2) * c2;
    const float c3 = single(rest) > 0 ? single(std::sqrt(rest)) : 1.0f;

    const double m = double(drawSpeed()) * SpeedScale;
    const int p = static_cast<int>(std::floor(random_.next() * 6 + 1));
    // The six orders of (c1, c2, c3) over (x, y, z).
    const float* const orders[6][3] = {{&c1, &c2, &c3}, {&c1, &c3, &c2}, {&c2, &c1, &c3},
                                       {&c2, &c3, &c1}, {&c3, &c1, &c2}, {&c3, &c2, &c1}};
    const auto& order = orders[p - 1];
    g.VelX[k] = single(m * *order[0]);
    g.VelY[k] = single(m * *order[1]);
    g.VelZ[k] = single(m * *order[2]);
}

// A speed drawn from the table without replacement; slot 400 stays 0 and is never taken.
float LiquidScene::drawSpeed() {
    Gravetat& g = g_;
    int16_t idx = 0;
    int draws = 0;
    do {
        idx = toInt16Sat(random_.next() * 400);
        ++draws;
    } while (g.SpeedTable[idx] == 0 && draws < 1000);
    const float s = single(g.SpeedTable[idx] * double(g.DiameterRatio) / 58);
    g.SpeedTable[idx] = 0;
    return s;
}

}  // namespace kin
