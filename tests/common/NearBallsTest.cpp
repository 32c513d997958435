// The list of near balls gives every pass over it the same visits, in the same order, as a full
// scan: the liquid's passes over it must stay bit for bit those of the scans.
#include "NearBalls.h"

#include <array>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kSlots = 401;

struct Balls {
    std::array<float, kSlots> px{}, py{}, pz{}, vx{}, vy{}, vz{};
    kin::BallArrays view() { return {px.data(), py.data(), pz.data(), vx.data(), vy.data(), vz.data()}; }
    bool operator==(const Balls&) const = default;
};

// The overlap removal's visit: k to one diameter from j when they overlap.
auto separator(const kin::BallArrays& b, int k, float d, std::vector<int>& log) {
    return [&b, k, d, &log](int j) {
        const float r = kin::distanceRatio(b, j, k, d);
        if (!(r > 0.0f && r < 1.0f)) return false;
        kin::placeOneDiameterAway(b, j, k, r);
        log.push_back(j);
        return true;
    };
}

// Contacts of k with the later balls, a move of k, then its overlaps with all others: over one
// list (fused) or with a scan per pass.
void passes(Balls& balls, int k, int n, float d, double slack, float moveX, bool fused, std::vector<int>& log) {
    const kin::BallArrays b = balls.view();
    auto contact = [&](int i) {
        if (!kin::contactWith(b, i, k, d)) return false;
        log.push_back(1000 + i);
        return true;
    };
    auto separate = separator(b, k, d, log);
    const double overlapping = double(d) * d;
    if (fused) {
        kin::NearBalls near;
        near.collect(b, k, n, d, slack);
        near.forEachAbove(b, kin::touchingLimit(d), contact);
        balls.px[k] += moveX;
        near.forEachBelow(b, overlapping, separate);
        near.forEachAbove(b, overlapping, separate);
    } else {
        kin::forEachNear(b, k, k + 1, n, kin::touchingLimit(d), contact);
        balls.px[k] += moveX;
        kin::forEachNear(b, k, 0, k, overlapping, separate);
        kin::forEachNear(b, k, k + 1, n, overlapping, separate);
    }
}

// Crowded balls (many touching or just apart, as in the liquid) around every k in turn, with moves
// inside the slack and beyond it; counts that fill words of 64 balls partly and wholly.
TEST(NearBalls, PassesOverTheListActAsFullScans) {
    struct Case {
        int n;
        float moveX;  // k's own move between the contacts and the overlaps
        double slack;
    };
    const Case cases[] = {{5, 3, 40}, {64, 30, 40}, {100, 0, 40}, {343, 35, 40}, {343, 90, 40}, {400, -60, 20}};
    const float d = 128;
    for (const Case& c : cases) {
        std::mt19937 rng(static_cast<unsigned>(c.n * 7 + c.slack));
        std::uniform_real_distribution<float> pos(0, 7.0f * d), vel(-40, 40);
        std::uniform_int_distribution<int> lattice(0, 6);
        Balls balls;
        for (int i = 0; i < c.n; ++i) {
            // On a lattice of one diameter, jittered: many pairs within a hair of touching.
            balls.px[i] = lattice(rng) * d + (i % 3) * 0.001f * pos(rng);
            balls.py[i] = lattice(rng) * d + (i % 5 == 0 ? pos(rng) * 0.05f : 0);
            balls.pz[i] = i % 7 == 0 ? pos(rng) : lattice(rng) * d;
            balls.vx[i] = vel(rng);
            balls.vy[i] = vel(rng);
            balls.vz[i] = vel(rng);
        }
        Balls scanned = balls;
        for (int k = 0; k < c.n; ++k) {
            std::vector<int> fusedLog, scannedLog;
            passes(balls, k, c.n, d, c.slack, c.moveX, true, fusedLog);
            passes(scanned, k, c.n, d, c.slack, c.moveX, false, scannedLog);
            ASSERT_EQ(fusedLog, scannedLog) << "n " << c.n << " move " << c.moveX << " ball " << k;
            ASSERT_TRUE(balls == scanned) << "n " << c.n << " move " << c.moveX << " ball " << k;
        }
    }
}

// A ball out of reach when the list is made, overlapped once k has moved: within the slack it
// cannot be reached, beyond it the pass finds it all the same.
TEST(NearBalls, BallOutOfReachIsFoundOnceKMovedBeyondTheSlack) {
    struct Case {
        float moveX;
        float expectedX;
    };
    // Diameter 100, slack 10: the list reaches about 110 from k; the other ball lies at 115.
    for (const Case c : {Case{5, 5}, Case{25, 15}}) {
        Balls balls;
        balls.px[1] = 115;
        std::vector<int> log;
        const kin::BallArrays b = balls.view();
        kin::NearBalls near;
        near.collect(b, 0, 2, 100, 10);
        balls.px[0] += c.moveX;
        auto separate = separator(b, 0, 100, log);
        near.forEachAbove(b, 100.0 * 100, separate);
        EXPECT_NEAR(balls.px[0], c.expectedX, 1e-3) << "moved by " << c.moveX;
        EXPECT_EQ(balls.px[1], 115) << "the other ball stays";
    }
}

}  // namespace
