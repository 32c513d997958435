// Kinetra3: the simulator of the three states of matter.
#include <memory>

#include <QApplication>

#include "Clock.h"
#include "ControlPantalla.h"
#include "Fonts.h"
#include "GasEM3.h"
#include "GasScene.h"
#include "Gravetat.h"
#include "Liquid3.h"
#include "LiquidScene.h"
#include "Random.h"
#include "SceneDirector.h"
#include "Solid3.h"
#include "SolidScene.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kinetra3"));
    kin::installFontSubstitutes();

    kin::Gravetat g;
    kin::SteadyClock clock;
    kin::ClockSeededRandom random;
    // The scene cores live as long as the program, so their window-level values survive switching.
    kin::SolidScene solid;
    kin::LiquidScene liquid;
    kin::GasScene gas(g, clock, random);

    kin::SceneDirector director(g, clock, random, std::make_unique<kin::SingleInstanceGuard>());
    director.setFactory(kin::SceneKind::Solid, [&](kin::SceneEnvironment& env) { return new kin::Solid3(env, solid); });
    director.setFactory(kin::SceneKind::Liquid, [&](kin::SceneEnvironment& env) { return new kin::Liquid3(env, liquid); });
    director.setFactory(kin::SceneKind::Gas, [&](kin::SceneEnvironment& env) { return new kin::GasEM3(env, gas); });

    auto* startup = new kin::ControlPantalla(g, [&](kin::SceneKind k) { director.open(k); });
    startup->setAttribute(Qt::WA_DeleteOnClose);
    startup->showMaximized();
    return app.exec();
}
