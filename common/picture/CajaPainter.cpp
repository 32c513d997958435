#include "CajaPainter.h"

#include <algorithm>

#include <QPainter>
#include <QPolygonF>

namespace kin {

namespace {
QColor qc(Rgb c) { return QColor(c.r, c.g, c.b); }
bool samePoint(const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }
bool sameLine(const Line& a, const Line& b) {
    return samePoint(a.from, b.from) && samePoint(a.to, b.to) && a.widthPixels == b.widthPixels && a.colour == b.colour;
}
bool sameRegion(const FilledRegion& a, const FilledRegion& b) {
    return a.colour == b.colour && std::equal(a.polygon.begin(), a.polygon.end(), b.polygon.begin(), b.polygon.end(),
                                              samePoint);
}
}  // namespace

void CajaPainter::paint(QPainter& p, const CajaModel& m, double t) {
    paintDrawing(p, m, t);
    paintShapes(p, m, t);
}

bool CajaPainter::backdropFits(const CajaModel& m, double t, QSize size, double dpr) const {
    return !backdrop_.isNull() && backdrop_.deviceIndependentSize().toSize() == size &&
           backdrop_.devicePixelRatio() == dpr && twipsPerPixel_ == t && background_ == m.background &&
           std::equal(m.regions().begin(), m.regions().end(), regions_.begin(), regions_.end(), sameRegion) &&
           std::equal(m.lines().begin(), m.lines().end(), lines_.begin(), lines_.end(), sameLine);
}

void CajaPainter::paintSurface(QPainter& p, const CajaModel& m, double t, QSize size) {
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    if (!backdropFits(m, t, size, dpr)) {
        backdrop_ = QImage(size * dpr, QImage::Format_RGB32);
        backdrop_.setDevicePixelRatio(dpr);
        backdrop_.fill(qc(m.background));
        QPainter bp(&backdrop_);
        paintDrawing(bp, m, t);
        background_ = m.background;
        twipsPerPixel_ = t;
        regions_ = m.regions();
        lines_ = m.lines();
    }
    p.drawImage(0, 0, backdrop_);
    paintShapes(p, m, t);
}

void CajaPainter::paintDrawing(QPainter& p, const CajaModel& m, double t) {
    p.setRenderHint(QPainter::Antialiasing, true);
    const double s = 1.0 / t;
    p.setPen(Qt::NoPen);
    for (const auto& region : m.regions()) {
        QPolygonF poly;
        poly.reserve(static_cast<int>(region.polygon.size()));
        for (const auto& pt : region.polygon) poly << QPointF(pt.x * s, pt.y * s);
        p.setBrush(qc(region.colour));
        p.drawPolygon(poly);
    }
    p.setBrush(Qt::NoBrush);
    for (const auto& line : m.lines()) {
        QPen pen(qc(line.colour), line.widthPixels);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        p.drawLine(QPointF(line.from.x * s, line.from.y * s), QPointF(line.to.x * s, line.to.y * s));
    }
}

void CajaPainter::paintShapes(QPainter& p, const CajaModel& m, double t) {
    p.setRenderHint(QPainter::Antialiasing, true);
    const double s = 1.0 / t;
    for (int id : m.stacking()) {
        if (id < CajaModel::kCircles) {
            const CircleShape& c = m.circle(id);
            if (!c.visible) continue;
            sprites_.draw(p, c, c.left * s, c.top * s, c.width * s, c.height * s);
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

}  // namespace kin
