#include "ContactRule.h"

#include <array>

#include <gtest/gtest.h>

namespace {

struct Balls {
    std::array<float, 4> px{}, py{}, pz{}, vx{}, vy{}, vz{};
    kin::BallArrays view() { return {px.data(), py.data(), pz.data(), vx.data(), vy.data(), vz.data()}; }
};

TEST(ContactRule, ExchangesWholeDisplacementAndRoundsWhatKReceives) {
    Balls b;
    b.px = {0, 100};
    b.vx = {-3.25f, 12.5f};
    b.vy = {1.75f, 2.5f};
    b.vz = {0.5f, -7.5f};
    kin::pairContacts(b.view(), 0, 2, 100);  // exactly one diameter apart: r = 1 collides
    EXPECT_EQ(b.vx[0], 12);
    EXPECT_EQ(b.vx[1], -3.25f);
    EXPECT_EQ(b.vy[0], 2);
    EXPECT_EQ(b.vy[1], 1.75f);
    EXPECT_EQ(b.vz[0], -8);
    EXPECT_EQ(b.vz[1], 0.5f);
}

TEST(ContactRule, NoContactBeyondOneDiameterOrAtTheSamePoint) {
    Balls far;
    far.px = {0, 100.01f};
    far.vx = {1, 2};
    kin::pairContacts(far.view(), 0, 2, 100);
    EXPECT_EQ(far.vx[0], 1);
    Balls same;
    same.vx = {1, 2};
    kin::pairContacts(same.view(), 0, 2, 100);
    EXPECT_EQ(same.vx[0], 1);
    EXPECT_EQ(same.px[0], 0);
}

TEST(ContactRule, MovesOnlyKToOneDiameterAlongTheLineOfCentres) {
    Balls b;
    b.px = {100, 150};  // half a diameter apart
    kin::pairContacts(b.view(), 0, 2, 100);
    EXPECT_FLOAT_EQ(b.px[0], 50);
    EXPECT_FLOAT_EQ(b.px[1], 150);
    Balls diag;
    diag.px = {0, 30};
    diag.py = {0, 40};  // 50 apart in the x-y plane
    kin::pairContacts(diag.view(), 0, 2, 100);
    EXPECT_FLOAT_EQ(diag.px[0], -30);
    EXPECT_FLOAT_EQ(diag.py[0], -40);
}

TEST(ContactRule, LaterContactsUseThePositionEarlierOnesLeft) {
    Balls b;
    b.px = {100, 150, 0};  // k meets 1 first and is moved to 50, which then touches 2 at 0
    kin::pairContacts(b.view(), 0, 3, 100);
    EXPECT_FLOAT_EQ(b.px[0], 100) << "pushed back one diameter from ball 2";
}

}  // namespace
