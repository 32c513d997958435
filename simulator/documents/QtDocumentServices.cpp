#include "QtDocumentServices.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace kin {

namespace {

QString defaultProgram(const QString& xdgMime, const QString& mimeType) {
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType}, QIODevice::ReadOnly);
    if (!query.waitForFinished(5000)) {
        query.kill();
        query.waitForFinished(1000);
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return {};
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

}  // namespace

bool desktopHasProgramFor(const QString& path) {
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) return true;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    QStringList types{type.name()};
    types += type.allAncestors();
    for (const QString& t : types) {
        if (!defaultProgram(xdgMime, t).isEmpty()) return true;
    }
    return false;
}

bool QtDocumentServices::openWithDesktop(const QString& path) {
    // openUrl reports success as soon as the desktop's opener has started, even for a missing
    // file or a type nobody handles, so those are checked first.
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) return false;
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) return false;
    if (!desktopHasProgramFor(path)) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

bool QtDocumentServices::putOnClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    clipboard->clear();
    if (!text.isEmpty()) clipboard->setText(text);
    // We own the clipboard now, so reading it back shows whether the text was taken.
    return clipboard->text() == text;
}

void QtDocumentServices::showFailure(QWidget* owner) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kProgramTitle), QString::fromUtf8(kFailureMessage),
                    QMessageBox::Ok, owner);
    box.exec();
}

}  // namespace kin
