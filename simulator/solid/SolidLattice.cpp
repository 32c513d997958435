#include "SolidLattice.h"

#include "Projection.h"

namespace kin {

namespace {
// The shrink factor is the double value of 1 - 0.8 (0.19999999999999996), not the literal 0.2.
constexpr double kShrink = 1 - 0.8;
}  // namespace

void projectSolidParticle(Gravetat& g, int i) {
    const double depthSpan = double(g.BoxDepth) - g.Diameter;
    const Projected p = obliqueProject(g.PosX[i], g.PosY[i], g.PosZ[i], depthSpan, g.Diameter, g.DepthLength,
                                       g.DepthAngle, 0.0, g.DepthOffsetY, kShrink);
    g.DrawSize[i] = p.drawSize;
    g.ScreenX[i] = p.screenX;
    g.ScreenY[i] = p.screenY;
}

}  // namespace kin
