// GasSetUp: random, almost non-overlapping positions, speeds drawn without replacement from the
// speed table, random directions; it restarts the pressure measurement and clears the table box.
#include <cmath>

#include "GasScene.h"

#include "DirectionDraw.h"
#include "GasTexts.h"
#include "NumberText.h"
#include "ParticleColours.h"
#include "Projection.h"
#include "Rounding.h"

namespace kin {

namespace {

constexpr int kPlacementAttempts = 9;

void normalColours(CircleShape& c) {
    c.fill = kParticleFill;
    c.outline = kParticleOutline;
}

}  // namespace

// RequestedCount and ChosenDiameter take effect here. They are copied into the working values
// first, because placing, projecting and the circle sizes below all read those.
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
    // Circles left from a larger count disappear: going from 100 particles to 80 hides those from
    // index 80 on.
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
        // Must be set before the next call, which multiplies the drawn speed by it.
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
    // Cleared together with the text, since the graph draws these rows.
    TableRows.clear();
    ui.write(GasCtl::txtVolum, numberText(FreeVolume()));
    ++revision;
}

void GasScene::placeParticle(int k) {
    const double d = g.Diameter;
    const float d2 = single(d * d);
    for (int tries = 0;;) {
        // Whole twips that keep the particle inside the box: for a width of 1000, a diameter of
        // 100 and a draw of 0.5, floor(899 * 0.5) gives 449.
        g.PosX[k] = single(std::floor((double(g.BoxWidth) - d - 1) * random_.next()));
        g.PosY[k] = single(std::floor((double(g.BoxHeight) - d - 1) * random_.next()));
        g.PosZ[k] = single(std::floor((double(g.BoxDepth) - d - 1) * random_.next()));
        g.DrawSize[k] = single(d * std::fabs(1 - 0.2 * g.PosZ[k] / (double(g.BoxDepth) - d)));
        bool overlap = false;
        for (int i = 0; i < k && !overlap; ++i) {
            const double dy = double(g.PosY[i]) - g.PosY[k];
            const double dx = double(g.PosX[i]) - g.PosX[k];
            const double dz = double(g.PosZ[i]) - g.PosZ[k];
            // Compares squares, which saves the root. Touching is allowed: with d = 100, offsets
            // of 60, 80 and 0 give 10000, which is not below d2. Only particles before k are
            // checked, so they must be placed in index order.
            overlap = d2 > single(dy * dy + dx * dx + dz * dz);
        }
        if (!overlap) return;
        ++tries;
        if (tries >= kPlacementAttempts) return;  // the 9th attempt stands even if it overlaps
    }
}

// Keeps the size and place in the arrays as well as in the circle, because restackOverlaps reads
// the arrays. The drawn size replaces the one set by placeParticle.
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
    random_.reseed();
    const DirectionCosines cosines = drawDirectionCosines(random_);
    // Each particle takes another table entry; when 1000 draws all hit used entries it stands still.
    const int16_t s = takeSpeed(g.SpeedTable, random_, SpeedSlot::Floor);
    // With s = 116, a ratio of 0.5 and a factor of 100, v is 100. An s of 0 gives no displacement
    // at all.
    const float v = single(s * double(g.DiameterRatio) / 58 * SpeedFactor);
    assignDisplacement(g, k, v, cosines, random_);
}

}  // namespace kin
