#include "Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

namespace kin::launcher {

namespace {
constexpr double kPictureTwipsPerPixel = 15;  // pictures are drawn for 96 dots per inch
}

QString launcherFolder() { return QCoreApplication::applicationDirPath(); }

QPixmap loadPicture(const QString& folder, const QString& relativePath) {
    return QPixmap(QDir(folder).filePath(relativePath));
}

QCursor handCursor(const QString& folder) {
    const QPixmap hand = loadPicture(folder, kHandPicture);
    if (hand.isNull()) return QCursor(Qt::PointingHandCursor);
    return QCursor(hand, kHandFingertip.x(), kHandFingertip.y());
}

void drawPicture(QPainter& painter, const QPixmap& picture, double twipsPerPixel) {
    if (picture.isNull()) return;
    const double f = kPictureTwipsPerPixel / twipsPerPixel;
    painter.drawPixmap(QRectF(0, 0, picture.width() * f, picture.height() * f), picture, QRectF(picture.rect()));
}

}  // namespace kin::launcher
