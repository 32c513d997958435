// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Kinetra3: the simulator of the three states of matter.
#include <memory>

#include <QApplication>
#include <QIcon>

#include "AccessibleNames.h"
#include "CalibrationFile.h"
#include "Clock.h"
#include "DestroyedElsewhere.h"
#include "DisplayCheck.h"
#include "ControlPantalla.h"
#include "DocumentCommands.h"
#include "DocumentPlaces.h"
#include "Fonts.h"
#include "Gravetat.h"
#include "HelpWindow.h"
#include "KeyboardAccess.h"
#include "PrivateFolder.h"
#include "QtDocumentServices.h"
#include "Random.h"
#include "ResourceNames.h"
#include "SceneCores.h"
#include "SceneDirector.h"
#include "ToolkitTexts.h"
#include "WindowPlacement.h"

int main(int argc, char* argv[]) {
    // Before the toolkit looks for its runtime folder: ours, checked private, for both of us.
    kin::usePrivateRuntimeFolder();
    kin::removeLeftoverCalibrationWrites();
    kin::removeLeftoverDocumentWrites(kin::defaultPupilFolder());
    auto displayCheck = std::make_unique<kin::DisplayCheck>("Kinetra3");
    QApplication app(argc, argv);
    displayCheck.reset();
    kin::closeWindowsDestroyedElsewhere();
    QApplication::setApplicationName(QStringLiteral("Kinetra3"));
    // The product's desktop entry and picture, so that task bars show the simulator as Partilab.
    QGuiApplication::setDesktopFileName(QStringLiteral("partilab"));
    QApplication::setWindowIcon(QIcon(kin::resourcePath(QString::fromUtf8(kin::kProgramPicture))));
    kin::installFontSubstitutes();
    kin::installToolkitCatalan();
    kin::installAccessibleNames(app);
    kin::installKeyboardAccess(app);

    kin::Gravetat g;
    kin::SteadyClock clock;
    kin::ClockSeededRandom random;
    kin::SceneCores scenes(g, clock, random);
    // The help windows outlive every scene window; "Sortir" closes them with the rest.
    kin::HelpWindows help;
    kin::QtDocumentServices documents;

    kin::SceneDirector director(g, clock, random, std::make_unique<kin::SingleInstanceGuard>());
    kin::registerSceneWindows(director, scenes);

    director.afterLoad = [&](kin::SceneWindow& w) {
        kin::connectDocumentCommands(w, documents, help, director.environment(), kin::defaultPupilFolder());
    };

    auto* startup = new kin::ControlPantalla(g, [&](kin::SceneKind k) { director.open(k); });
    startup->setAttribute(Qt::WA_DeleteOnClose);
    kin::showMaximisedOnScreen(*startup);
    return app.exec();
}
