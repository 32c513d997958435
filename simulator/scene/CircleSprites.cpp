#include "CircleSprites.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

#include <QImage>
#include <QPaintDevice>

namespace kin {

namespace {
constexpr double kSizeSteps = 16;    // per pixel
constexpr double kOffsetSteps = 16;  // per pixel
constexpr double kLargestSprite = 64;  // pixels; larger circles are few and drawn directly
constexpr qint64 kCachedPixelsLimit = 4'000'000;

QColor qc(Rgb c) { return QColor(c.r, c.g, c.b); }

void drawEllipse(QPainter& p, const CircleShape& c, double left, double top, double width, double height) {
    p.setPen(QPen(qc(c.outline), 1.0));
    p.setBrush(qc(c.fill));
    p.drawEllipse(QRectF(left + 0.5, top + 0.5, width - 1.0, height - 1.0));
}

struct SpriteKey {
    Rgb fill, outline;
    int16_t width, height;  // in size steps
    int8_t dx, dy;          // in offset steps
    friend bool operator==(const SpriteKey&, const SpriteKey&) = default;
};

struct SpriteKeyHash {
    std::size_t operator()(const SpriteKey& k) const {
        const auto colours = (uint64_t(k.fill.r) << 40) | (uint64_t(k.fill.g) << 32) | (uint64_t(k.fill.b) << 24) |
                             (uint64_t(k.outline.r) << 16) | (uint64_t(k.outline.g) << 8) | uint64_t(k.outline.b);
        const auto geometry = (uint64_t(uint16_t(k.width)) << 32) | (uint64_t(uint16_t(k.height)) << 16) |
                              (uint64_t(uint8_t(k.dx)) << 8) | uint64_t(uint8_t(k.dy));
        return std::hash<uint64_t>{}(colours * 0x9E3779B97F4A7C15ull ^ geometry);
    }
};

class SpriteCache {
public:
    const QImage& sprite(const SpriteKey& k, const CircleShape& c) {
        auto it = images_.find(k);
        if (it != images_.end()) return it->second;
        if (pixels_ > kCachedPixelsLimit) {
            images_.clear();
            pixels_ = 0;
        }
        // One pixel of margin on each side for the antialiased edge.
        const double w = k.width / kSizeSteps, h = k.height / kSizeSteps;
        const double dx = k.dx / kOffsetSteps, dy = k.dy / kOffsetSteps;
        QImage img(static_cast<int>(std::ceil(dx + w)) + 2, static_cast<int>(std::ceil(dy + h)) + 2,
                   QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter q(&img);
            q.setRenderHint(QPainter::Antialiasing, true);
            drawEllipse(q, c, 1 + dx, 1 + dy, w, h);
        }
        pixels_ += qint64(img.width()) * img.height();
        return images_.emplace(k, std::move(img)).first->second;
    }

private:
    std::unordered_map<SpriteKey, QImage, SpriteKeyHash> images_;
    qint64 pixels_ = 0;
};

// Whole pixel and offset steps of a coordinate.
void split(double v, int& whole, int8_t& steps) {
    whole = static_cast<int>(std::floor(v));
    int q = static_cast<int>(std::lround((v - whole) * kOffsetSteps));
    if (q == kOffsetSteps) {
        ++whole;
        q = 0;
    }
    steps = static_cast<int8_t>(q);
}
}  // namespace

void paintCircle(QPainter& p, const CircleShape& c, double s) {
    const double w = c.width * s, h = c.height * s;
    // Copies are exact only in device pixels: scaled painters and high-DPI devices draw directly.
    const bool copyable = p.transform().isIdentity() && p.device() && p.device()->devicePixelRatio() == 1 &&
                          w >= 1 && h >= 1 && w <= kLargestSprite && h <= kLargestSprite;
    if (!copyable) {
        drawEllipse(p, c, c.left * s, c.top * s, w, h);
        return;
    }
    static SpriteCache cache;
    SpriteKey k{c.fill, c.outline, static_cast<int16_t>(std::lround(w * kSizeSteps)),
                static_cast<int16_t>(std::lround(h * kSizeSteps)), 0, 0};
    int x = 0, y = 0;
    split(c.left * s, x, k.dx);
    split(c.top * s, y, k.dy);
    p.drawImage(QPoint(x - 1, y - 1), cache.sprite(k, c));
}

}  // namespace kin
