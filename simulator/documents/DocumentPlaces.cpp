#include "DocumentPlaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "ResourceNames.h"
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

QString saveNewDocument(const QString& folder, const QString& stem, const QString& extension,
                        const std::function<bool(const QString& tempPath)>& write) {
    if (!QDir().mkpath(folder)) return {};
    const QDir dir(folder);
    QTemporaryFile temp(dir.filePath(QStringLiteral(".kinetra-XXXXXX.part")));
    if (!temp.open()) return {};
    temp.close();
    if (!write(temp.fileName())) return {};
    const QDateTime now = QDateTime::currentDateTime();
    // A rename never replaces an existing file, so a name taken meanwhile only moves us on.
    for (int counter = 1; counter <= 1000; ++counter) {
        const QString target = dir.filePath(newDocumentName(stem, now, counter, extension));
        if (QFileInfo::exists(target)) continue;
        if (QFile::rename(temp.fileName(), target)) return target;
        if (!QFileInfo::exists(target)) return {};
    }
    return {};
}

}  // namespace kin
