// Plateaus read off synthetic heating curves whose plateaus are known.
#include <gtest/gtest.h>

#include "HeatingCurve.h"

namespace {

TEST(HeatingCurve, ReadsTheMeltingPlateauOfAPiecewiseCurve) {
    kin::HeatingCurve curve;
    for (int i = 0; i <= 400; ++i) {
        const double q = i * 0.01;
        const double t = q < 1.0 ? 30.0 + 40.0 * q : q < 2.2 ? 70.0 : 70.0 + 25.0 * (q - 2.2);
        curve.add({q, t, i * 1.0, q < 1.0 ? kin::PhaseState::Solid : kin::PhaseState::SolidLiquid});
    }
    const auto plateaus = curve.plateaus();
    ASSERT_EQ(plateaus.size(), 1u);
    EXPECT_EQ(plateaus[0].kind, kin::Plateau::Fusion);
    EXPECT_NEAR(plateaus[0].temperatureK, 70.0, 0.5);
    EXPECT_NEAR(plateaus[0].startKJmol, 1.0, 0.05);
    EXPECT_NEAR(plateaus[0].lengthKJmol, 1.2, 0.05);
}

}  // namespace
