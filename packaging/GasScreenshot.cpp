// kin_gas_screenshot OUTPUT.png: the real gas window, maximised on the offscreen platform's screen
// (its size comes from the platform's configuration), as the pupil sees it once the first
// pressure has been measured. The software centres show it beside the program's
// description, so it is made from the window at every build and never drifts from it.
#include <cstdio>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>

#include "FakeClock.h"
#include "FakeRandom.h"
#include "Fonts.h"
#include "GasEM3.h"
#include "GasScene.h"
#include "Gravetat.h"
#include "ScreenScale.h"

namespace {

void runFor(int milliseconds) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < milliseconds) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kinetra3"));
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kin_gas_screenshot OUTPUT.png\n");
        return 2;
    }
    kin::installFontSubstitutes();

    // The start-up's outcome for a calibrated count of 250 (six particles a side), with the layout
    // scale the start-up chooses for this screen.
    kin::Gravetat g;
    g.CalibratedCount = 216;
    g.SideCount = 6;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const kin::ScreenScaleChoice scale =
        kin::chooseScreenScale(screen->geometry().width() * kin::twipsPerPixel(screen->logicalDotsPerInchX()));
    g.ScreenScale = scale.scale;
    g.ScreenRescaled = scale.rescaled;
    // A clock told when ten seconds have passed and a fixed random stream: the same picture at
    // every build.
    kin::FakeClock clock;
    kin::FakeRandom random;
    kin::GasScene scene(g, clock, random);
    kin::SceneEnvironment env{g, clock, random, [](kin::SceneWindow&) { return true; }, {}, {}};
    kin::GasEM3 window(env, scene);
    if (!window.load()) return 1;

    runFor(1000);       // the particles leave their starting places
    clock.advance(10);  // the first measuring period ends at the next tick
    auto* pressure = window.findChild<QLineEdit*>(QStringLiteral("txtPres"));
    QElapsedTimer t;
    t.start();
    while (pressure && pressure->text().isEmpty() && t.elapsed() < 5000) runFor(20);
    if (!pressure || pressure->text().isEmpty()) {
        std::fprintf(stderr, "kin_gas_screenshot: no pressure was shown\n");
        return 1;
    }
    runFor(300);
    if (!window.grab().save(args[1])) {
        std::fprintf(stderr, "kin_gas_screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
