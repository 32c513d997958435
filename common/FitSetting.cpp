// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FitSetting.h"

#include <sys/stat.h>

#include <cerrno>
#include <memory>

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace kin {

namespace {
const QString kKey = QStringLiteral("AjustarALaPantalla");
const QString kProjectorKey = QStringLiteral("VistaPerAProjector");

// One store for both programs, so a classroom's choice holds for the launcher and the simulator:
// "Partilab/Pantalla.conf" in the user's settings folder. The toolkit reads it as soon as it is
// named, and would wait for ever on a FIFO there; it writes it through a link, to the link's
// target. So it is named only when it is a regular file or nothing yet (null otherwise: the choice
// is then the default, and not remembered).
std::unique_ptr<QSettings> store() {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/Partilab/Pantalla.conf");
    struct stat st {};
    const bool usable = ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? S_ISREG(st.st_mode) : errno == ENOENT;
    return usable ? std::make_unique<QSettings>(path, QSettings::IniFormat) : nullptr;
}
}  // namespace

bool fitToScreenChosen() {
    const auto settings = store();
    return !settings || settings->value(kKey, true).toBool();
}

void rememberFitToScreen(bool on) {
    if (const auto settings = store()) settings->setValue(kKey, on);
}

bool projectorViewChosen() {
    const auto settings = store();
    return settings && settings->value(kProjectorKey, false).toBool();
}

void rememberProjectorView(bool on) {
    if (const auto settings = store()) settings->setValue(kProjectorKey, on);
}

}  // namespace kin
