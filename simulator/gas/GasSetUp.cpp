// GasSetUp: random, almost non-overlapping positions, speeds drawn without replacement from the
// speed table, random directions; it restarts the pressure measurement and clears the table box.
#include <cmath>

#include "GasScene.h"
#include "GasTexts.h"
#include "NumberText.h"
#include "ParticleColours.h"
#include "Projection.h"
#include "Rounding.h"

namespace kin {

namespace {

constexpr int kPlacementAttempts = 9;
constexpr int kSpeedDraws = 1000;

void normalColours(CircleShape& c) {
    c.fill = kParticleFill;
    c.outline = kParticleOutline;
}

}  // namespace

void GasScene::GasSetUp() {
    // 1.
    g.ShownCount = g.RequestedCount;
    g.ParticleCount = g.RequestedCount;
    g.LayerCount = static_cast<int16_t>(g.SideCount * g.SideCount);
    g.Diameter = g.ChosenDiameter;
    const float d = g.Diameter;

    // 2. and 3.
    for (int i = 0; i < g.RequestedCount; ++i) {
        CircleShape& c = caja.circle(i);
        normalColours(c);
        c.visible = false;
        c.width = c.height = d;
    }
    for (int i = g.ShownCount; i < kCircleCount; ++i) caja.circle(i).visible = false;

    // 4. to 6.
    g.FillSpeedTable();
    random_.reseed();
    TableText.clear();
    for (int k = 0; k < g.ParticleCount; ++k) {
        CircleShape& c = caja.circle(k);
        normalColours(c);
        c.width = c.height = d;
        placeParticle(k);
        project(k);
        c.visible = true;
        SpeedFactor = d;
        drawDirectionAndSpeed(k);
    }

    // 7. A new measuring period.
    MeasureStart = clock_.seconds();
    ImpulseSum = 0;
    MeasuredPressure = 0;

    // 8. to 10.
    ui.write(GasCtl::txtNombreP, gas_text::kNombreP + numberText(g.ParticleCount));
    ui.write(GasCtl::txtDades, "");
    TableText = gas_text::kSetUpTableLine;
    ui.write(GasCtl::txtVolum, numberText(FreeVolume()));
    ++revision;
}

void GasScene::placeParticle(int k) {
    const double d = g.Diameter;
    const float d2 = single(d * d);
    for (int tries = 0;;) {
        g.PosX[k] = single(std::floor((double(g.BoxWidth) - d - 1) * random_.next()));
        g.PosY[k] = single(std::floor((double(g.BoxHeight) - d - 1) * random_.next()));
        g.PosZ[k] = single(std::floor((double(g.BoxDepth) - d - 1) * random_.next()));
        g.DrawSize[k] = single(d * std::fabs(1 - 0.2 * g.PosZ[k] / (double(g.BoxDepth) - d)));
        bool overlap = false;
        for (int i = 0; i < k && !overlap; ++i) {
            const double dy = double(g.PosY[i]) - g.PosY[k];
            const double dx = double(g.PosX[i]) - g.PosX[k];
            const double dz = double(g.PosZ[i]) - g.PosZ[k];
            overlap = d2 > single(dy * dy + dx * dx + dz * dz);
        }
        if (!overlap) return;
        ++tries;
        if (tries >= kPlacementAttempts) return;  // the 9th attempt stands even if it overlaps
    }
}

void GasScene::project(int k) {
    const Projected p = obliqueProject(g.PosX[k], g.PosY[k], g.PosZ[k], double(g.BoxDepth) - g.Diameter, g.Diameter,
                                       g.DepthLength, g.DepthAngle, 0, g.DepthOffsetY);
    g.DrawSize[k] = p.drawSize;
    g.ScreenX[k] = p.screenX;
    g.ScreenY[k] = p.screenY;
    CircleShape& c = caja.circle(k);
    c.width = c.height = p.drawSize;
    c.left = p.screenX;
    c.top = p.screenY;
}

void GasScene::drawDirectionAndSpeed(int k) {
    // Direction cosines: the bounds on phi keep c1² + c2² <= 1, so c3 is real and not negative.
    random_.reseed();
    const double theta = 180 * random_.next();
    const double phiLow = theta > 90 ? theta - 90 : 90 - theta;
    const double phiHigh = theta > 90 ? 270 - theta : theta + 90;
    const double phi = (phiHigh - phiLow) * random_.next() + phiLow;
    const float c1 = single(std::cos(theta * kPi / 180));
    const float c2 = single(std::cos(phi * kPi / 180));
    const float rest = single(1.0 - double(c1) * c1 - double(c2) * c2);
    const float c3 = rest > 0 ? single(std::sqrt(1.0 - double(c1) * c1 - double(c2) * c2)) : 1.0f;

    // Each particle takes another table entry; when 1000 draws all hit used entries it stands still.
    int idx = 0;
    int draws = 0;
    do {
        idx = static_cast<int>(std::floor(400 * random_.next()));
        ++draws;
    } while (g.SpeedTable[idx] == 0 && draws < kSpeedDraws);
    const int16_t s = g.SpeedTable[idx];
    g.SpeedTable[idx] = 0;
    const float v = single(s * double(g.DiameterRatio) / 58 * SpeedFactor);

    const auto a = static_cast<int>(std::floor(6 * random_.next() + 1));
    const float vc1 = single(double(v) * c1), vc2 = single(double(v) * c2), vc3 = single(double(v) * c3);
    float& vx = g.VelX[k];
    float& vy = g.VelY[k];
    float& vz = g.VelZ[k];
    switch (a) {
        case 1: vx = vc1; vy = vc2; vz = vc3; break;
        case 2: vx = vc1; vy = vc3; vz = vc2; break;
        case 3: vx = vc2; vy = vc1; vz = vc3; break;
        case 4: vx = vc2; vy = vc3; vz = vc1; break;
        case 5: vx = vc3; vy = vc1; vz = vc2; break;
        default: vx = vc3; vy = vc2; vz = vc1; break;
    }
}

}  // namespace kin
