// A later start of the simulator, whatever scene it was about to open, brings the running copy's
// scene window back, minimised or not, at every start: its start-up has rewritten the calibration
// file without the scene's number, so from the third start on it always asks for the solid.
#include <QApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "ApplicationSuite.h"
#include "SimulatorWorld.h"

namespace kin::test {
namespace {

class LaterCopy : public ApplicationSuite<::testing::TestWithParam<SceneKind>> {};

TEST_P(LaterCopy, EveryLaterStartRestoresTheRunningScene) {
    Simulator sim(std::make_unique<SingleInstanceGuard>(QStringLiteral("kin-test-later")));
    sim.director.open(GetParam());
    SceneWindow* shown = sim.director.current();
    ASSERT_NE(shown, nullptr);
    // What the later starts ask for: the running scene (the file still names it), then the solid
    // (every scene window is of the toolkit's class QMainWindow).
    const std::pair<const char*, const char*> asks[] = {{"", ""}, {"QMainWindow", "Sòlid"}, {"QMainWindow", "Sòlid"}};
    for (int start = 2; const auto& [cls, caption] : asks) {
        SCOPED_TRACE(start++);
        shown->showMinimized();
        ASSERT_TRUE(shown->isMinimized());
        SingleInstanceGuard later(QStringLiteral("kin-test-later"));
        const QString askedClass = *cls ? QString::fromUtf8(cls) : windowClassName(*shown);
        const QString askedCaption = *caption ? QString::fromUtf8(caption) : shown->windowTitle();
        EXPECT_FALSE(later.check(askedClass, askedCaption)) << "the later copy ends";
        QElapsedTimer t;
        t.start();
        while (shown->isMinimized() && t.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(shown->isMinimized());
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(sim.director.current(), shown) << "still the same scene";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, LaterCopy, ::testing::Values(SceneKind::Solid, SceneKind::Liquid, SceneKind::Gas),
                         [](const auto& info) { return std::string(sceneName(info.param)); });

}  // namespace
}  // namespace kin::test
