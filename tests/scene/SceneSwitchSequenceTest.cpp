// Seeded random sequences over the three scene windows in turn, as the pupil switches state: each
// window is made anew over its scene's core and the shared state, loaded, and then used.
#include <memory>

#include <QApplication>
#include <gtest/gtest.h>

#include "GasEM3.h"
#include "Liquid3.h"
#include "RuntimeFolder.h"
#include "SceneSequence.h"
#include "Solid3.h"

namespace kin::test {
namespace {

class SceneSwitchSequence : public WindowSequenceTest<std::uint32_t> {
protected:
    std::unique_ptr<SceneWindow> open(int scene) {
        std::unique_ptr<SceneWindow> w;
        if (scene == 0) w = std::make_unique<Solid3>(env, solid);
        if (scene == 1) w = std::make_unique<Liquid3>(env, liquid);
        if (scene == 2) w = std::make_unique<GasEM3>(env, gas);
        EXPECT_TRUE(w->load());
        return w;
    }
    const CajaModel& caja(int scene) const { return scene == 0 ? solid.caja : scene == 1 ? liquid.caja : gas.caja; }

    RuntimeFolder runtime;
    Gravetat g;
    FakeClock clock;
    FakeRandom random;
    SolidScene solid{g, random};
    LiquidScene liquid{g, random};
    GasScene gas{g, clock, random};
    SceneEnvironment env{g, clock, random, [](SceneWindow&) { return true; }, {}, {}};
};

TEST_P(SceneSwitchSequence, EverySceneKeepsItsParticlesWhereverThePupilComesFrom) {
    const std::uint32_t seed = GetParam();
    std::mt19937 rng(seed);
    constexpr int16_t kCounts[] = {64, 125, 216, 343};
    g.CalibratedCount = kCounts[seed % 4];
    g.SideCount = calibratedSide(g);
    g.ScreenScale = 1;
    ActionLog log(seed);
    for (int visit = 0; visit < 12; ++visit) {
        const int scene = std::uniform_int_distribution<int>(0, 2)(rng);
        auto window = open(scene);
        SceneSequence actions(*window, g, clock, rng(), scene == 2 ? std::vector<const char*>{"mnuAccions", "mnuEines", "mnuDades"}
                                                                   : std::vector<const char*>{"mnuAccions", "mnuEines"});
        for (int n = 0; n < kSequenceActions / 10; ++n) {
            log.add(visit * 1000 + n, actions.next());
            const std::string where = "scene " + std::to_string(scene) + ", " + log.where();
            ASSERT_NO_FATAL_FAILURE(expectFinite(g, caja(scene), where));
            ASSERT_GE(g.SideCount, 4) << where;
            ASSERT_LE(g.SideCount, 7) << where;
            ASSERT_LE(g.ParticleCount, 343) << where;
            for (int i = g.ParticleCount; i < CajaModel::kCircles; ++i) ASSERT_FALSE(caja(scene).circle(i).visible) << i << " " << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SceneSwitchSequence, ::testing::Range(1u, 13u));

}  // namespace
}  // namespace kin::test
