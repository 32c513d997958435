#include "CajaPainter.h"

#include <cmath>

#include <QPainter>
#include <QPolygonF>

namespace kin {

namespace {
QColor qc(Rgb c) { return QColor(c.r, c.g, c.b); }
}  // namespace

void CajaPainter::paint(QPainter& p, const CajaModel& m, double t, double factor) {
    p.setRenderHint(QPainter::Antialiasing, true);
    paintDrawing(p, m, factor / t, factor);
    paintShapes(p, m, factor / t, factor);
}

bool CajaPainter::drawingKept(const CajaModel& m, double t, double factor, QSize size, double dpr) const {
    return !drawing_.isNull() &&
           drawingKey_ == DrawingKey{&m, m.drawingRevision(), m.background, size, factor / t, factor, dpr};
}

void CajaPainter::paintFrame(QPainter& p, const CajaModel& m, double t, double factor, QSize size) {
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const DrawingKey key{&m, m.drawingRevision(), m.background, size, factor / t, factor, dpr};
    if (!(key == drawingKey_) || drawing_.isNull()) {
        // Circles drawn for another magnification or pixel ratio would never serve again.
        if (key.pixelsPerTwip != drawingKey_.pixelsPerTwip || key.factor != drawingKey_.factor ||
            key.devicePixelRatio != drawingKey_.devicePixelRatio)
            sprites_ = CircleSprites();
        drawing_ = QImage(std::lround(size.width() * dpr), std::lround(size.height() * dpr),
                          QImage::Format_RGB32);  // opaque: copied, not blended
        drawing_.setDevicePixelRatio(dpr);
        drawing_.fill(qc(m.background));
        QPainter dp(&drawing_);
        dp.setRenderHint(QPainter::Antialiasing, true);
        paintDrawing(dp, m, factor / t, factor);
        drawingKey_ = key;
    }
    p.drawImage(QPointF(0, 0), drawing_);
    p.setRenderHint(QPainter::Antialiasing, true);
    // A shape wholly outside the surface paints nothing there (the launcher's balls are mostly
    // outside their box): not drawn at all. A pixel of margin for the sub-pixel placement.
    const QRectF surface = QRectF(QPointF(0, 0), size).adjusted(-1, -1, 1, 1);
    paintShapes(p, m, factor / t, factor, &surface);
}

void CajaPainter::paintDrawing(QPainter& p, const CajaModel& m, double s, double factor) {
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
        QPen pen(qc(line.colour), line.widthPixels * factor);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        p.drawLine(QPointF(line.from.x * s, line.from.y * s), QPointF(line.to.x * s, line.to.y * s));
    }
}

void CajaPainter::paintShapes(QPainter& p, const CajaModel& m, double s, double factor, const QRectF* within) {
    for (int id : m.stacking()) {
        if (id < CajaModel::kCircles) {
            const CircleShape& c = m.circle(id);
            if (!c.visible) continue;
            const QRectF box(c.left * s, c.top * s, c.width * s, c.height * s);
            if (within && !within->intersects(box)) continue;
            sprites_.draw(p, c, box.left(), box.top(), box.width(), box.height());
        } else {
            const int n = id - CajaModel::kCircles;
            if (n >= m.rectCount()) continue;
            const RectShape& r = m.rect(n);
            if (!r.visible) continue;
            const double bw = r.borderWidth * factor;
            p.setPen(QPen(qc(r.border), bw));
            p.setBrush(r.filled ? QBrush(qc(r.fill)) : QBrush(Qt::NoBrush));
            p.drawRect(QRectF(r.left * s + bw / 2, r.top * s + bw / 2, r.width * s - bw, r.height * s - bw));
        }
    }
}

}  // namespace kin
