// Kinetra3: the simulator of the three states of matter.
#include <memory>

#include <QApplication>

#include "Clock.h"
#include "ControlPantalla.h"
#include "DocumentCommands.h"
#include "DocumentPlaces.h"
#include "Fonts.h"
#include "GasEM3.h"
#include "GasScene.h"
#include "Gravetat.h"
#include "HelpWindow.h"
#include "Liquid3.h"
#include "LiquidScene.h"
#include "QtDocumentServices.h"
#include "Random.h"
#include "SceneDirector.h"
#include "Solid3.h"
#include "SolidScene.h"
#include "WindowPlacement.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kinetra3"));
    kin::installFontSubstitutes();

    kin::Gravetat g;
    kin::SteadyClock clock;
    kin::ClockSeededRandom random;
    // The scene cores live as long as the program, so their window-level values survive switching.
    kin::SolidScene solid(g, random);
    kin::LiquidScene liquid(g, random);
    kin::GasScene gas;
    // The help windows outlive every scene window; "Sortir" closes them with the rest.
    kin::HelpWindows help;
    kin::QtDocumentServices documents;

    kin::SceneDirector director(g, clock, random, std::make_unique<kin::SingleInstanceGuard>());
    director.setFactory(kin::SceneKind::Solid, [&](kin::SceneEnvironment& env) { return new kin::Solid3(env, solid); });
    director.setFactory(kin::SceneKind::Liquid, [&](kin::SceneEnvironment& env) { return new kin::Liquid3(env, liquid); });
    director.setFactory(kin::SceneKind::Gas, [&](kin::SceneEnvironment& env) { return new kin::GasEM3(env, gas); });

    director.afterLoad = [&](kin::SceneWindow& w) {
        kin::connectDocumentCommands(w, documents, help, director.environment(), kin::defaultPupilFolder());
    };

    auto* startup = new kin::ControlPantalla(g, [&](kin::SceneKind k) { director.open(k); });
    startup->setAttribute(Qt::WA_DeleteOnClose);
    kin::showMaximisedOnScreen(*startup);
    return app.exec();
}
