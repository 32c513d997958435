#include "DirectCopy.h"

#include <cmath>
#include <cstring>

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

namespace kin {

namespace {
// Formats in which an opaque pixel is the same 32 bits.
bool opaque32(const QImage& image) {
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32 ||
           image.format() == QImage::Format_ARGB32_Premultiplied;
}
}  // namespace

bool copyOpaqueImage(QPainter& p, const QImage& image) {
    QPaintEngine* engine = p.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || p.hasClipping()) return false;
    auto& target = *static_cast<QImage*>(device);
    if (!target.isDetached()) return false;  // writing would make a copy the painter does not see
    const QTransform t = p.deviceTransform();
    const double dx = std::round(t.dx()), dy = std::round(t.dy());
    if (!opaque32(target) || !opaque32(image) || target.devicePixelRatio() != 1 || image.devicePixelRatio() != 1 ||
        t.type() > QTransform::TxTranslate || t.dx() != dx || t.dy() != dy)
        return false;
    const QPoint at{static_cast<int>(dx), static_cast<int>(dy)};
    const QRect placed = QRect(at, image.size()) & target.rect();
    const QRegion allowed = engine->systemClip();  // device pixels; none: the whole device
    const QRegion region = allowed.isEmpty() ? QRegion(placed) : allowed.intersected(placed);
    for (const QRect& r : region) {
        const auto bytes = std::size_t(r.width()) * 4;
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(target.scanLine(y) + std::size_t(r.left()) * 4,
                        image.constScanLine(y - at.y()) + std::size_t(r.left() - at.x()) * 4, bytes);
    }
    return true;
}

}  // namespace kin
