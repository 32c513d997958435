#include "ParticleNumberMenu.h"

#include <cmath>

#include "Rounding.h"

namespace kin {

namespace {
void setCounts(Gravetat& g) {
    g.LayerCount = static_cast<int16_t>(g.SideCount * g.SideCount);
    g.RequestedCount = g.ShownCount = g.ParticleCount = static_cast<int16_t>(g.SideCount * g.SideCount * g.SideCount);
}
}  // namespace

void ParticleNumberMenu::increase(Gravetat& g) {
    if (g.SideCount < 7) {
        ++g.SideCount;
        setCounts(g);
        checkedIncrease = true;
        checkedDecrease = checkedDefault = false;
    }
    decreaseEnabled = true;
    if (g.SideCount == 7) increaseEnabled = false;
}

void ParticleNumberMenu::decrease(Gravetat& g) {
    if (g.SideCount > 4) {
        --g.SideCount;
        setCounts(g);
        checkedDecrease = true;
        checkedIncrease = checkedDefault = false;
    }
    increaseEnabled = true;
    if (g.SideCount == 4) decreaseEnabled = false;
}

void ParticleNumberMenu::setDefault(Gravetat& g) {
    g.SideCount = toInt16Sat(std::cbrt(static_cast<double>(g.CalibratedCount)));
    setCounts(g);
    checkedDefault = true;
    checkedIncrease = checkedDecrease = false;
}

}  // namespace kin
