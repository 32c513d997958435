/*
 * Turns each particle's displacement per tick into a speed and takes kT/m from those same speeds.
 */
#include "SceneSpeeds.h"

#include <algorithm>
#include <cmath>

namespace kin {

namespace {
const double kTwipsPerCm = std::cbrt(1e8);
}

SpeedSample speedSampleOf(const GasScene& scene, const Gravetat& g) {
    SpeedSample s;
    s.speedUnit = "cm/s";
    s.temperature = scene.GasTemperature;
    // At 100 ms there are 10 ticks a second, so the factor is 10 / 464.16, about 0.0215.
    const double perSecond = 1000.0 / std::max<int>(scene.TickInterval, 1) / kTwipsPerCm;
    for (int k = 0; k < g.ParticleCount; ++k) {
        const double vx = g.VelX[k], vy = g.VelY[k], vz = g.VelZ[k];
        s.speeds.push_back(std::sqrt(vx * vx + vy * vy + vz * vz) * perSecond);
    }
    s.kTOverM = equipartitionKTOverM(s.speeds);
    return s;
}

}  // namespace kin
