#include "CircleSprites.h"

#include <cmath>

#include <QPainter>

namespace kin {

namespace {
QColor qc(Rgb c) { return QColor(c.r, c.g, c.b); }
std::uint32_t rgbKey(Rgb c) { return (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b; }
}  // namespace

void drawCircleShape(QPainter& p, const CircleShape& c, double left, double top, double width, double height) {
    p.setPen(QPen(qc(c.outline), 1.0));
    p.setBrush(qc(c.fill));
    // The outline lies inside the shape's box, as the shape's size says.
    p.drawEllipse(QRectF(left + 0.5, top + 0.5, width - 1.0, height - 1.0));
}

std::size_t CircleSprites::KeyHash::operator()(const Key& k) const {
    std::size_t h = k.fill;
    for (std::uint32_t v : {k.outline, std::uint32_t(k.width), std::uint32_t(k.height), std::uint32_t(k.offsetX),
                            std::uint32_t(k.offsetY), std::uint32_t(k.dprQuarters)})
        h = h * 1000003u ^ v;
    return h;
}

void CircleSprites::draw(QPainter& p, const CircleShape& c, double left, double top, double width, double height) {
    const QTransform t = p.worldTransform();
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const bool small = width > 0 && height > 0 && width * dpr <= kLargest && height * dpr <= kLargest;
    if (t.type() > QTransform::TxTranslate || !small) {
        drawCircleShape(p, c, left, top, width, height);
        return;
    }
    // Device pixels in eighths: the whole pixels place the copy, the eighths choose the sprite.
    const double qx = std::round((left + t.dx()) * dpr * kSteps), qy = std::round((top + t.dy()) * dpr * kSteps);
    const double ix = std::floor(qx / kSteps), iy = std::floor(qy / kSteps);
    const Key key{rgbKey(c.fill),
                  rgbKey(c.outline),
                  static_cast<std::int32_t>(std::lround(width * dpr * kSteps)),
                  static_cast<std::int32_t>(std::lround(height * dpr * kSteps)),
                  static_cast<std::int32_t>(qx - ix * kSteps),
                  static_cast<std::int32_t>(qy - iy * kSteps),
                  static_cast<std::int32_t>(std::lround(dpr * 4))};
    const QImage& s = sprite(c, key, dpr);
    p.resetTransform();
    p.drawImage(QPointF(ix / dpr, iy / dpr), s);
    p.setWorldTransform(t);
}

const QImage& CircleSprites::sprite(const CircleShape& c, const Key& key, double dpr) {
    auto it = sprites_.find(key);
    if (it != sprites_.end()) return it->second;
    if (bytes_ >= kMaxBytes) {
        sprites_.clear();
        bytes_ = 0;
    }
    const int sw = (key.offsetX + key.width) / kSteps + 2, sh = (key.offsetY + key.height) / kSteps + 2;
    QImage img(sw, sh, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    img.setDevicePixelRatio(dpr);
    {
        QPainter sp(&img);
        sp.setRenderHint(QPainter::Antialiasing, true);
        const double q = 1.0 / (kSteps * dpr);
        drawCircleShape(sp, c, key.offsetX * q, key.offsetY * q, key.width * q, key.height * q);
    }
    bytes_ += static_cast<std::size_t>(img.sizeInBytes());
    return sprites_.emplace(key, std::move(img)).first->second;
}

}  // namespace kin
