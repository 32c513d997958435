// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FitSetting.h"

#include <memory>

#include <QSettings>

namespace kin {

namespace {
// One store for both programs, so a classroom's choice holds for the launcher and the simulator.
std::unique_ptr<QSettings> store() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Partilab"),
                                       QStringLiteral("Pantalla"));
}
const QString kKey = QStringLiteral("AjustarALaPantalla");
}  // namespace

bool fitToScreenChosen() { return store()->value(kKey, true).toBool(); }

void rememberFitToScreen(bool on) { store()->setValue(kKey, on); }

}  // namespace kin
