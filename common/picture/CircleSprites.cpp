#include "CircleSprites.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

namespace kin {

namespace {
QColor qc(Rgb c) { return QColor(c.r, c.g, c.b); }
std::uint32_t rgbKey(Rgb c) { return (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b; }
// x * a / 255, rounded as the raster engine rounds its blends.
std::uint32_t byteMul(std::uint32_t x, std::uint32_t a) {
    const std::uint32_t t = x * a;
    return (t + (t >> 8) + 0x80) >> 8;
}
}  // namespace

void drawCircleShape(QPainter& p, const CircleShape& c, double left, double top, double width, double height) {
    p.setPen(QPen(qc(c.outline), 1.0));
    p.setBrush(qc(c.fill));
    // The outline lies inside the shape's box, as the shape's size says.
    p.drawEllipse(QRectF(left + 0.5, top + 0.5, width - 1.0, height - 1.0));
}

void CircleSprites::draw(QPainter& p, const CircleShape& c, double left, double top, double width, double height) {
    const QTransform t = p.worldTransform();
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const bool small = width > 0 && height > 0 && width * dpr <= kLargest && height * dpr <= kLargest;
    const long size = small ? std::lround(width * dpr * kSteps) : 0;
    if (t.type() > QTransform::TxTranslate || !small || size != std::lround(height * dpr * kSteps)) {
        drawCircleShape(p, c, left, top, width, height);
        return;
    }
    // Device pixels in eighths: the whole pixels place the copy, the eighths choose the sprite.
    const double qx = std::round((left + t.dx()) * dpr * kSteps), qy = std::round((top + t.dy()) * dpr * kSteps);
    const double ix = std::floor(qx / kSteps), iy = std::floor(qy / kSteps);
    const auto dprQuarters = static_cast<std::int32_t>(std::lround(dpr * 4));
    Palette* palette = inkPalette(c, dprQuarters);
    if (!palette) {
        drawCircleShape(p, c, left, top, width, height);
        return;
    }
    const bool mask = palette->ink.mask;
    const QImage& s = sprite(*palette, c, static_cast<int>(size), static_cast<int>(qx - ix * kSteps),
                             static_cast<int>(qy - iy * kSteps), dpr);
    p.resetTransform();
    if (mask)
        p.drawImage(QPointF(ix / dpr, iy / dpr), tinted(s, c.fill), QRectF(0, 0, s.width(), s.height()));
    else
        p.drawImage(QPointF(ix / dpr, iy / dpr), s);
    p.setWorldTransform(t);
}

// A circle of two colours has copies of its own, for a few colour pairs (past them it is drawn
// directly). So has the first circle of one colour; once a second such colour comes, every
// one-coloured circle is tinted from the shared coverage, and the copies of the first are let go.
CircleSprites::Palette* CircleSprites::inkPalette(const CircleShape& c, std::int32_t dprQuarters) {
    const Ink own{rgbKey(c.fill), rgbKey(c.outline), dprQuarters, false};
    const bool oneColour = c.fill == c.outline;
    if (!oneColour || !tintOneColoured_) {
        if (Palette* palette = find(own)) return palette;
        if (!oneColour) return colouredInks_ < kColouredInks ? &addColoured(own) : nullptr;
        const auto first = std::find_if(palettes_.begin(), palettes_.end(),
                                        [](const Palette& p) { return !p.ink.mask && p.ink.fill == p.ink.outline; });
        if (first == palettes_.end()) return colouredInks_ < kColouredInks ? &addColoured(own) : nullptr;
        for (const auto& row : first->rows)
            if (row)
                for (const QImage& s : *row) bytes_ -= static_cast<std::size_t>(s.sizeInBytes());
        palettes_.erase(first);
        --colouredInks_;
        tintOneColoured_ = true;
    }
    const Ink coverage{0, 0, dprQuarters, true};
    if (Palette* palette = find(coverage)) return palette;
    return &add(coverage);
}

CircleSprites::Palette& CircleSprites::addColoured(const Ink& ink) {
    ++colouredInks_;
    return add(ink);
}

CircleSprites::Palette* CircleSprites::find(const Ink& ink) {
    if (last_ < palettes_.size() && palettes_[last_].ink == ink) return &palettes_[last_];
    for (std::size_t i = 0; i < palettes_.size(); ++i) {
        if (palettes_[i].ink == ink) {
            last_ = i;
            return &palettes_[i];
        }
    }
    return nullptr;
}

CircleSprites::Palette& CircleSprites::add(const Ink& ink) {
    palettes_.push_back({ink, std::vector<std::unique_ptr<Row>>(kSizes)});
    last_ = palettes_.size() - 1;
    return palettes_.back();
}

const QImage& CircleSprites::sprite(Palette& palette, const CircleShape& c, int size, int offsetX, int offsetY,
                                    double dpr) {
    std::unique_ptr<Row>& row = palette.rows[static_cast<std::size_t>(size)];
    if (row) {
        const QImage& s = (*row)[static_cast<std::size_t>(offsetY * kSteps + offsetX)];
        if (!s.isNull()) return s;
    }
    if (bytes_ >= kMaxBytes) clear();
    if (!row) row = std::make_unique<Row>();
    QImage img((offsetX + size) / kSteps + 2, (offsetY + size) / kSteps + 2, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    img.setDevicePixelRatio(dpr);
    {
        QPainter sp(&img);
        sp.setRenderHint(QPainter::Antialiasing, true);
        const double q = 1.0 / (kSteps * dpr);
        CircleShape shape = c;
        if (palette.ink.mask) shape.fill = shape.outline = Rgb{255, 255, 255};  // white: colour = coverage
        drawCircleShape(sp, shape, offsetX * q, offsetY * q, size * q, size * q);
    }
    if (palette.ink.mask) img = img.convertToFormat(QImage::Format_Alpha8);
    bytes_ += static_cast<std::size_t>(img.sizeInBytes());
    QImage& s = (*row)[static_cast<std::size_t>(offsetY * kSteps + offsetX)];
    s = std::move(img);
    return s;
}

const QImage& CircleSprites::tinted(const QImage& mask, Rgb colour) {
    if (tint_.width() < mask.width() || tint_.height() < mask.height())
        tint_ = QImage(std::max(tint_.width(), mask.width()), std::max(tint_.height(), mask.height()),
                       QImage::Format_ARGB32_Premultiplied);
    tint_.setDevicePixelRatio(mask.devicePixelRatio());
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* m = mask.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(tint_.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            const std::uint32_t a = m[x];
            out[x] = (a << 24) | (byteMul(colour.r, a) << 16) | (byteMul(colour.g, a) << 8) | byteMul(colour.b, a);
        }
    }
    return tint_;
}

void CircleSprites::clear() {
    for (Palette& p : palettes_)
        for (auto& row : p.rows) row.reset();
    bytes_ = 0;
}

}  // namespace kin
