#include "CrystalSetUp.h"

#include <cmath>
#include <numbers>

namespace kin {

namespace {

constexpr double kFloorRest = 0.86;   // σ: the minimum of the floor's 9-3 potential, (2/5)^(1/6)

// A standard normal deviate from two uniform ones (Box–Muller); 1 − u keeps the logarithm finite.
double gaussian(Random& random) {
    const double u = 1.0 - random.next();
    const double v = random.next();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v);
}

}  // namespace

CrystalStart fccCrystal(int count, double temperature, Random& random) {
    CrystalStart start;
    const int k = std::max(1, static_cast<int>(std::lround(std::cbrt(count / 4.0))));
    const double half = 0.5 * kLatticeConstant;
    const double side = LjSystem::kWallReach;
    start.width = 2.0 * side + (2 * k - 1) * half;
    double top = kFloorRest;
    for (int layer = 0; static_cast<int>(start.positions.size()) < count; ++layer) {
        top = kFloorRest + layer * half;
        for (int iy = 0; iy < 2 * k && static_cast<int>(start.positions.size()) < count; ++iy)
            for (int ix = 0; ix < 2 * k && static_cast<int>(start.positions.size()) < count; ++ix)
                if ((ix + iy + layer) % 2 == 0) start.positions.push_back({side + ix * half, side + iy * half, top});
    }
    start.lidHeight = top + LjSystem::kWallReach;

    const double spread = std::sqrt(temperature);
    Vec3d mean{0.0, 0.0, 0.0};
    for (int i = 0; i < count; ++i) {
        const Vec3d v{spread * gaussian(random), spread * gaussian(random), spread * gaussian(random)};
        start.velocities.push_back(v);
        mean.x += v.x / count;
        mean.y += v.y / count;
        mean.z += v.z / count;
    }
    // No drift of the whole crystal, and exactly the temperature asked for.
    double sum = 0.0;
    for (auto& v : start.velocities) {
        v.x -= mean.x;
        v.y -= mean.y;
        v.z -= mean.z;
        sum += v.x * v.x + v.y * v.y + v.z * v.z;
    }
    const double factor = sum > 0.0 ? std::sqrt(3.0 * count * temperature / sum) : 0.0;
    for (auto& v : start.velocities) {
        v.x *= factor;
        v.y *= factor;
        v.z *= factor;
    }
    return start;
}

}  // namespace kin
