#include "LjSystem.h"

#include <algorithm>
#include <cmath>

namespace kin {

namespace {

constexpr double kCutoff2 = LjSystem::kCutoff * LjSystem::kCutoff;

// 4(r^-12 − r^-6) at the cutoff: subtracted so the pair energy is continuous there.
constexpr double pairShift() {
    const double inv6 = 1.0 / (kCutoff2 * kCutoff2 * kCutoff2);
    return 4.0 * inv6 * (inv6 - 1.0);
}

// Closest a particle is taken to be to a wall: only a far too long step could bring it nearer, and
// the force there is already far beyond anything a thermal particle meets.
constexpr double kNearestWall = 0.5;

// The WCA wall: a Lennard-Jones repulsion in the distance h to the wall, shifted to zero at its
// minimum 2^(1/6). Adds the energy, returns the force pushing away from the wall.
double wcaWall(double h, double& energy) {
    if (h >= LjSystem::kWallReach) return 0.0;
    h = std::max(h, kNearestWall);
    const double inv2 = 1.0 / (h * h);
    const double inv6 = inv2 * inv2 * inv2;
    energy += 4.0 * inv6 * (inv6 - 1.0) + 1.0;
    return 24.0 * inv6 * (2.0 * inv6 - 1.0) / h;
}

// The floor's 9-3 potential ε_w[(2/15) z^-9 − z^-3], cut and shifted at kFloorCutoff.
double floorEnergyUnshifted(double z) {
    const double inv3 = 1.0 / (z * z * z);
    return LjSystem::kFloorDepth * ((2.0 / 15.0) * inv3 * inv3 * inv3 - inv3);
}

double floorWall(double z, double& energy) {
    if (z >= LjSystem::kFloorCutoff) return 0.0;
    z = std::max(z, kNearestWall);
    energy += floorEnergyUnshifted(z) - floorEnergyUnshifted(LjSystem::kFloorCutoff);
    const double inv2 = 1.0 / (z * z);
    const double inv4 = inv2 * inv2;
    return LjSystem::kFloorDepth * ((18.0 / 15.0) * inv4 * inv4 * inv2 - 3.0 * inv4);
}

int cellIndex(double v, double size, int cells) {
    const int c = static_cast<int>(std::floor(v / size * cells));
    return std::clamp(c, 0, cells - 1);
}

}  // namespace

LjSystem::LjSystem(std::vector<Vec3d> positions, std::vector<Vec3d> velocities, double width,
                   double depth, double lidHeight, double maxLidHeight, double pressure)
    : pos_(std::move(positions)), vel_(std::move(velocities)), force_(pos_.size()), width_(width),
      depth_(depth), lid_(lidHeight), maxLid_(maxLidHeight), pressure_(pressure) {
    computeForces();
}

void LjSystem::step(double dt) {
    const double half = 0.5 * dt;
    for (std::size_t i = 0; i < pos_.size(); ++i) {
        vel_[i].x += half * force_[i].x;
        vel_[i].y += half * force_[i].y;
        vel_[i].z += half * force_[i].z;
        pos_[i].x += dt * vel_[i].x;
        pos_[i].y += dt * vel_[i].y;
        pos_[i].z += dt * vel_[i].z;
    }
    lidVelocity_ += half * lidForce_ / kPistonMass;
    lid_ += dt * lidVelocity_;
    if (lid_ > maxLid_) {   // the stop: the lid bounces back
        lid_ = maxLid_;
        lidVelocity_ = -std::fabs(lidVelocity_);
    }
    computeForces();
    for (std::size_t i = 0; i < pos_.size(); ++i) {
        vel_[i].x += half * force_[i].x;
        vel_[i].y += half * force_[i].y;
        vel_[i].z += half * force_[i].z;
    }
    lidVelocity_ += half * lidForce_ / kPistonMass;
}

double LjSystem::changeKinetic(double delta) {
    const double kinetic = kineticEnergy();
    if (kinetic <= 0.0) return 0.0;
    delta = std::max(delta, -0.9 * kinetic);
    const double factor = std::sqrt((kinetic + delta) / kinetic);
    for (auto& v : vel_) {
        v.x *= factor;
        v.y *= factor;
        v.z *= factor;
    }
    return delta;
}

double LjSystem::kineticEnergy() const {
    double sum = 0.0;
    for (const auto& v : vel_) sum += v.x * v.x + v.y * v.y + v.z * v.z;
    return 0.5 * sum;
}

double LjSystem::enthalpy() const {
    return kineticEnergy() + potential_ + 0.5 * kPistonMass * lidVelocity_ * lidVelocity_
           + pressure_ * volume();
}

void LjSystem::computeForces() {
    sortIntoCells();
    potential_ = pairForces();
    for (std::size_t k = 0; k < order_.size(); ++k) force_[order_[k]] = sortedForce_[k];
    potential_ += wallForces();
}

void LjSystem::sortIntoCells() {
    nx_ = std::max(1, static_cast<int>(width_ / kCutoff));
    ny_ = std::max(1, static_cast<int>(depth_ / kCutoff));
    nz_ = std::max(1, static_cast<int>(lid_ / kCutoff));
    const int cells = nx_ * ny_ * nz_;
    const std::size_t n = pos_.size();
    cellStart_.assign(static_cast<std::size_t>(cells) + 1, 0);
    cellOf_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const int c = (cellIndex(pos_[i].z, lid_, nz_) * ny_ + cellIndex(pos_[i].y, depth_, ny_)) * nx_
                      + cellIndex(pos_[i].x, width_, nx_);
        cellOf_[i] = c;
        ++cellStart_[static_cast<std::size_t>(c) + 1];
    }
    for (int c = 0; c < cells; ++c) cellStart_[c + 1] += cellStart_[c];
    order_.resize(n);
    std::vector<int> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t i = 0; i < n; ++i) order_[fill[cellOf_[i]]++] = static_cast<int>(i);
    sortedPos_.resize(n);
    sortedForce_.assign(n, Vec3d{0.0, 0.0, 0.0});
    for (std::size_t k = 0; k < n; ++k) sortedPos_[k] = pos_[order_[k]];
}

double LjSystem::pairForces() {
    // Each pair of neighbouring cells once: the cell itself and the 13 neighbours "after" it.
    static constexpr int kHalf[13][3] = {{1, 0, 0},  {-1, 1, 0}, {0, 1, 0},  {1, 1, 0},  {-1, -1, 1},
                                         {0, -1, 1}, {1, -1, 1}, {-1, 0, 1}, {0, 0, 1},  {1, 0, 1},
                                         {-1, 1, 1}, {0, 1, 1},  {1, 1, 1}};
    double energy = 0.0;
    auto interact = [&](int i, int j) {
        const double dx = sortedPos_[i].x - sortedPos_[j].x;
        const double dy = sortedPos_[i].y - sortedPos_[j].y;
        const double dz = sortedPos_[i].z - sortedPos_[j].z;
        const double r2 = dx * dx + dy * dy + dz * dz;
        if (r2 >= kCutoff2) return;
        const double inv2 = 1.0 / r2;
        const double inv6 = inv2 * inv2 * inv2;
        energy += 4.0 * inv6 * (inv6 - 1.0) - pairShift();
        const double f = 24.0 * inv2 * inv6 * (2.0 * inv6 - 1.0);
        sortedForce_[i].x += f * dx;
        sortedForce_[i].y += f * dy;
        sortedForce_[i].z += f * dz;
        sortedForce_[j].x -= f * dx;
        sortedForce_[j].y -= f * dy;
        sortedForce_[j].z -= f * dz;
    };
    for (int cz = 0; cz < nz_; ++cz)
        for (int cy = 0; cy < ny_; ++cy)
            for (int cx = 0; cx < nx_; ++cx) {
                const int c = (cz * ny_ + cy) * nx_ + cx;
                const int begin = cellStart_[c], end = cellStart_[c + 1];
                for (int i = begin; i < end; ++i)
                    for (int j = i + 1; j < end; ++j) interact(i, j);
                for (const auto& d : kHalf) {
                    const int ox = cx + d[0], oy = cy + d[1], oz = cz + d[2];
                    if (ox < 0 || ox >= nx_ || oy < 0 || oy >= ny_ || oz >= nz_) continue;
                    const int o = (oz * ny_ + oy) * nx_ + ox;
                    for (int i = begin; i < end; ++i)
                        for (int j = cellStart_[o]; j < cellStart_[o + 1]; ++j) interact(i, j);
                }
            }
    return energy;
}

double LjSystem::wallForces() {
    double energy = 0.0;
    double onLid = 0.0;
    for (std::size_t i = 0; i < pos_.size(); ++i) {
        const Vec3d& p = pos_[i];
        Vec3d& f = force_[i];
        f.x += wcaWall(p.x, energy) - wcaWall(width_ - p.x, energy);
        f.y += wcaWall(p.y, energy) - wcaWall(depth_ - p.y, energy);
        const double lidPush = wcaWall(lid_ - p.z, energy);
        f.z += floorWall(p.z, energy) - lidPush;
        onLid += lidPush;
    }
    lidForce_ = onLid - pressure_ * width_ * depth_;
    return energy;
}

}  // namespace kin
