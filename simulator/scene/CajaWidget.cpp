#include "CajaWidget.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include "ScreenScale.h"

namespace kin {

namespace {
QColor qc(Rgb c) { return QColor(c.r, c.g, c.b); }

uint32_t packed(Rgb c) { return (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }

// Circles are drawn from pre-rendered images, one per drawn size (to a quarter pixel), colours
// and pixel ratio: an antialiased ellipse costs several microseconds, a small image far less, and
// hundreds of circles are painted at every tick. Circles are placed on whole pixels.
const QImage& circleSprite(double widthPixels, double heightPixels, Rgb fill, Rgb outline, double dpr) {
    struct KeyHash {
        size_t operator()(const std::pair<uint64_t, uint64_t>& k) const { return std::hash<uint64_t>()(k.first * 31 ^ k.second); }
    };
    static std::unordered_map<std::pair<uint64_t, uint64_t>, QImage, KeyHash> cache;
    const auto w = static_cast<uint64_t>(std::lround(widthPixels * 4));
    const auto h = static_cast<uint64_t>(std::lround(heightPixels * 4));
    const auto ratio = static_cast<uint64_t>(std::lround(dpr * 4));
    const std::pair<uint64_t, uint64_t> key{(w << 32) | (h << 8) | ratio, (uint64_t(packed(fill)) << 24) | packed(outline)};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    if (cache.size() > 1024) cache.clear();
    const double width = w / 4.0, height = h / 4.0;
    QImage img(static_cast<int>(std::ceil((width + 1) * dpr)), static_cast<int>(std::ceil((height + 1) * dpr)),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(qc(outline), 1.0));
        p.setBrush(qc(fill));
        // The outline lies inside the shape's box, as the shape's size says.
        p.drawEllipse(QRectF(0.5, 0.5, width - 1.0, height - 1.0));
    }
    return cache.emplace(key, std::move(img)).first->second;
}
}  // namespace

CajaWidget::CajaWidget(CajaModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("Caja"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    syncGeometry();
}

double CajaWidget::twipsPerPixel() const { return kin::twipsPerPixel(logicalDpiX()); }

void CajaWidget::syncGeometry() {
    const double t = twipsPerPixel();
    setGeometry(static_cast<int>(std::lround(model_.left / t)), static_cast<int>(std::lround(model_.top / t)),
                static_cast<int>(std::lround(model_.width / t)), static_cast<int>(std::lround(model_.height / t)));
    setVisible(model_.visible);
}

void CajaWidget::paintModel(QPainter& p, const CajaModel& m, double t) {
    const double s = 1.0 / t;
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    // The faces' borders lie under the edge lines, so they need no antialiasing.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (const auto& region : m.regions()) {
        QPolygonF poly;
        poly.reserve(static_cast<int>(region.polygon.size()));
        for (const auto& pt : region.polygon) poly << QPointF(pt.x * s, pt.y * s);
        p.setBrush(qc(region.colour));
        p.drawPolygon(poly);
    }
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    for (const auto& line : m.lines()) {
        QPen pen(qc(line.colour), line.widthPixels);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        p.drawLine(QPointF(line.from.x * s, line.from.y * s), QPointF(line.to.x * s, line.to.y * s));
    }
    for (int id : m.stacking()) {
        if (id < CajaModel::kCircles) {
            const CircleShape& c = m.circle(id);
            if (!c.visible) continue;
            const QImage& sprite = circleSprite(c.width * s, c.height * s, c.fill, c.outline, dpr);
            p.drawImage(QPointF(std::round(c.left * s), std::round(c.top * s)), sprite);
        } else {
            const int n = id - CajaModel::kCircles;
            if (n >= m.rectCount()) continue;
            const RectShape& r = m.rect(n);
            if (!r.visible) continue;
            const double bw = r.borderWidth;
            p.setPen(QPen(qc(r.border), bw));
            p.setBrush(r.filled ? QBrush(qc(r.fill)) : QBrush(Qt::NoBrush));
            p.drawRect(QRectF(r.left * s + bw / 2, r.top * s + bw / 2, r.width * s - bw, r.height * s - bw));
        }
    }
}

void CajaWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), qc(model_.background));
    paintModel(p, model_, twipsPerPixel());
}

void CajaWidget::mousePressEvent(QMouseEvent* e) {
    if (!onMouseDown) return;
    const double t = twipsPerPixel();
    const QPointF pos = e->position();
    onMouseDown(e->button(), e->modifiers(), static_cast<float>(pos.x() * t), static_cast<float>(pos.y() * t));
}

}  // namespace kin
