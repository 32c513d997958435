// The particle-count box `txtNombreP` of the three scene windows: the pupil can click it and
// select and copy its text, and Ctrl+A and Ctrl+D still reach the menu's "(+)" and "(-)".
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "GasEM3.h"
#include "Liquid3.h"
#include "Rounding.h"
#include "RuntimeFolder.h"
#include "Solid3.h"

namespace kin::test {
namespace {

int argc = 1;
char arg0[] = "test";
char* argv[] = {arg0, nullptr};

class CountBox : public ::testing::TestWithParam<int> {
protected:
    CountBox() {
        g.CalibratedCount = 216;
        g.SideCount = 6;
        g.ScreenScale = 1;
    }
    std::unique_ptr<SceneWindow> open(int scene) {
        std::unique_ptr<SceneWindow> w;
        if (scene == 0) w = std::make_unique<Solid3>(env, solid);
        if (scene == 1) w = std::make_unique<Liquid3>(env, liquid);
        if (scene == 2) w = std::make_unique<GasEM3>(env, gas);
        EXPECT_TRUE(w->load());
        return w;
    }

    QApplication app{argc, argv};
    RuntimeFolder runtime;
    Gravetat g;
    FakeClock clock;
    FakeRandom random;
    SolidScene solid{g, random};
    LiquidScene liquid{g, random};
    GasScene gas{g, clock, random};
    SceneEnvironment env{g, clock, random, [](SceneWindow&) { return true; }, {}, {}};
};

TEST_P(CountBox, CanBeSelectedAndCopiedWhileCtrlAAndCtrlDStayTheMenus) {
    auto w = open(GetParam());
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    auto* box = w->findChild<QLineEdit*>(QStringLiteral("txtNombreP"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->hasFocus()) << "the window opens with the focus on its bar";
    const QString count = QString::fromUtf8("Nombre de partícules presents: 216");
    // The liquid writes it at its first tick.
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->text() == count; }, 5000)) << box->text().toStdString();

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(box->selectedText(), count);
    box->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), count);

    const float before = g.Diameter;
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(g.Diameter, single(before * 1.01)) << "Ctrl+A is (+)";
    QTest::keyClick(box, Qt::Key_D, Qt::ControlModifier);
    EXPECT_FLOAT_EQ(g.Diameter, single(single(before * 1.01) * 0.99)) << "Ctrl+D is (-)";
}

INSTANTIATE_TEST_SUITE_P(SolidLiquidGas, CountBox, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace kin::test
