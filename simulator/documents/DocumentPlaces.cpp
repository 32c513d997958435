// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DocumentPlaces.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "ResourceNames.h"
#include "SafeFiles.h"
#include "WorkingFolder.h"

namespace kin {

QString chooseResourceFolder(const QString& workingFolder, const QString& programFolder) {
    const QString beside = QDir(workingFolder).filePath(QString::fromLatin1(kResourceFolderName));
    if (QFileInfo(beside).isDir()) return beside;
    return programFolder;
}

QString resourceFolder() { return chooseResourceFolder(workingFolder(), QCoreApplication::applicationDirPath()); }

QString resourcePath(const QString& fileName) { return QDir(resourceFolder()).filePath(fileName); }

QString defaultPupilFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("Kinetra3"));
}

QString newDocumentName(const QString& stem, const QDateTime& when, int counter, const QString& extension) {
    QString name = stem + QLatin1Char(' ') + when.toString(QStringLiteral("yyyy-MM-dd HH.mm"));
    if (counter > 1) name += QStringLiteral(" (%1)").arg(counter);
    return name + QLatin1Char('.') + extension;
}

namespace {

// Gives the finished file the first free name of newDocumentName. A rename never replaces an
// existing file, so a name taken meanwhile only moves us on.
QString takeFreeName(const QDir& dir, const QString& temp, const QString& stem, const QString& extension) {
    const QDateTime now = QDateTime::currentDateTime();
    for (int counter = 1; counter <= 1000; ++counter) {
        const QString target = dir.filePath(newDocumentName(stem, now, counter, extension));
        if (QFileInfo::exists(target)) continue;
        if (QFile::rename(temp, target)) return target;
        if (!QFileInfo::exists(target)) return {};
    }
    return {};
}

}  // namespace

QString saveNewDocument(const QString& folder, const QString& stem, const QString& extension,
                        const std::function<bool(const QString& tempPath)>& write) {
    if (!QDir().mkpath(folder)) return {};
    const QDir dir(folder);
    // A new file with the permissions the user's umask gives, so that a teacher collecting the
    // documents from a shared folder can read them; the writers fill it in place.
    std::string tempName;
    const int fd = createNewFile(QFile::encodeName(folder).toStdString(), ".kinetra", ".part", 0666, tempName);
    if (fd < 0) return {};
    ::close(fd);
    const QString temp = QFile::decodeName(tempName.c_str());
    const QString saved = write(temp) ? takeFreeName(dir, temp, stem, extension) : QString();
    if (saved.isEmpty()) QFile::remove(temp);
    return saved;
}

}  // namespace kin
