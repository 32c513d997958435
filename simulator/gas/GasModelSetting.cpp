// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GasModelSetting.h"

#include <QSettings>

namespace kin {

namespace {
// The simulator's own store beside the screen's (which both programs share).
QSettings store() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Partilab"), QStringLiteral("Kinetra3"));
}
const QString kKey = QStringLiteral("ModelCineticReal");
}  // namespace

bool measuredModelChosen() { return store().value(kKey, false).toBool(); }

void rememberMeasuredModel(bool on) { store().setValue(kKey, on); }

}  // namespace kin
