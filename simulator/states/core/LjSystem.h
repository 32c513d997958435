#pragma once
// The particles' dynamics for the changes-of-state model, in reduced units: Lennard-Jones pairs
// (truncated and shifted at 2.5 σ) summed over a cell list, repulsive side walls and lid, an
// attracting floor, a piston of constant weight as the lid, velocity Verlet. The state is kept in
// double: single-precision positions would break energy conservation within a few thousand steps.
#include <vector>

namespace kin {

struct Vec3d { double x, y, z; };

class LjSystem {
public:
    static constexpr double kCutoff = 2.5;          // σ
    static constexpr double kWallReach = 1.122462048309373;   // 2^(1/6) σ: the WCA wall's range
    static constexpr double kFloorDepth = 1.5;      // ε_w of the floor's 9-3 potential
    static constexpr double kFloorCutoff = 2.5;     // σ
    static constexpr double kPistonMass = 5.0;      // m

    // Particles (positions inside the box, velocities), the floor's size, the lid's height and its
    // stop, and the pressure the piston keeps.
    LjSystem(std::vector<Vec3d> positions, std::vector<Vec3d> velocities, double width, double depth,
             double lidHeight, double maxLidHeight, double pressure);

    void step(double dt);                 // one velocity Verlet step
    // Changes the particles' kinetic energy by delta (scaling every velocity by one factor); a
    // removal stops at a tenth of what there is. Returns the change made.
    double changeKinetic(double delta);

    int size() const { return static_cast<int>(pos_.size()); }
    const std::vector<Vec3d>& positions() const { return pos_; }
    double kineticEnergy() const;
    double potentialEnergy() const { return potential_; }   // pairs and walls, as of the last step
    double enthalpy() const;              // kinetic + potential + piston's kinetic + p·V
    double temperature() const { return 2.0 * kineticEnergy() / (3.0 * size()); }
    double width() const { return width_; }
    double depth() const { return depth_; }
    double lidHeight() const { return lid_; }
    double maxLidHeight() const { return maxLid_; }
    double volume() const { return width_ * depth_ * lid_; }
    double pressure() const { return pressure_; }

private:
    void computeForces();
    void sortIntoCells();
    double pairForces();
    double wallForces();

    std::vector<Vec3d> pos_, vel_, force_;
    double width_, depth_, lid_, maxLid_, pressure_;
    double lidVelocity_ = 0.0;
    double lidForce_ = 0.0;                // particles' push on the lid minus the weight
    double potential_ = 0.0;

    // Cell list, rebuilt every step (the lid moves, so the grid's height does too).
    int nx_ = 1, ny_ = 1, nz_ = 1;
    std::vector<int> cellStart_;           // per cell: first index into order_, size cells + 1
    std::vector<int> order_;               // particle indices sorted by cell
    std::vector<int> cellOf_;
    std::vector<Vec3d> sortedPos_, sortedForce_;
};

}  // namespace kin
