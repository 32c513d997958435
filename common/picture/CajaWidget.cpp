#include "CajaWidget.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

#include "TwipsPlacement.h"

namespace kin {

CajaWidget::CajaWidget(CajaModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("Caja"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    syncGeometry();
}

TwipsView CajaWidget::view() const { return viewOf(this); }

double CajaWidget::twipsPerPixel() const { return 1.0 / view().pixelsPerTwip(); }

void CajaWidget::syncGeometry() {
    placeTwips(this, {model_.left, model_.top, model_.width, model_.height});
    setVisible(model_.visible);
}

void CajaWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const TwipsView v = view();
    painter_.paintFrame(p, model_, v.twipsPerPixel, v.fit.factor, size());
    markShapeTiles(paintedTiles_);
}

void CajaWidget::markShapeTiles(std::vector<bool>& tiles) const {
    const int columns = (width() + kTile - 1) / kTile, rows = (height() + kTile - 1) / kTile;
    tiles.assign(static_cast<std::size_t>(columns) * rows, false);
    const double s = 1.0 / twipsPerPixel();
    const auto mark = [&](double left, double top, double w, double h) {
        // A pixel of margin on every side for the antialiased edges.
        const int x0 = std::max(0, int(std::floor(left * s)) - 1) / kTile;
        const int y0 = std::max(0, int(std::floor(top * s)) - 1) / kTile;
        const int x1 = std::min(columns - 1, int(std::ceil((left + w) * s) + 1) / kTile);
        const int y1 = std::min(rows - 1, int(std::ceil((top + h) * s) + 1) / kTile);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) tiles[static_cast<std::size_t>(y) * columns + x] = true;
    };
    for (int id : model_.stacking()) {
        if (id < CajaModel::kCircles) {
            const CircleShape& c = model_.circle(id);
            if (c.visible) mark(c.left, c.top, c.width, c.height);
        } else if (id - CajaModel::kCircles < model_.rectCount()) {
            const RectShape& r = model_.rect(id - CajaModel::kCircles);
            if (r.visible) mark(r.left, r.top, r.width, r.height);
        }
    }
}

void CajaWidget::updateShapes() {
    if (pacing_.isActive()) return;  // the waiting repaint takes this tick's state too
    const double wait = sinceRepaint_.isValid() ? refreshInterval() - double(sinceRepaint_.elapsed()) : 0;
    if (wait >= 1) {
        pacing_.start(int(std::ceil(wait)), Qt::PreciseTimer, this);
        return;
    }
    repaintShapes();
}

void CajaWidget::timerEvent(QTimerEvent* e) {
    if (e->timerId() != pacing_.timerId()) return QWidget::timerEvent(e);
    pacing_.stop();
    repaintShapes();
}

double CajaWidget::refreshInterval() const {
    const QScreen* s = screen();
    const double hz = s ? s->refreshRate() : 0;
    return 1000.0 / (hz >= 24 ? hz : 60);  // a screen that reports no rate is taken as 60 Hz
}

void CajaWidget::repaintShapes() {
    sinceRepaint_.start();
    const int columns = (width() + kTile - 1) / kTile;
    std::vector<bool> tiles;
    markShapeTiles(tiles);
    const TwipsView v = view();
    if (!painter_.drawingKept(model_, v.twipsPerPixel, v.fit.factor, size(), devicePixelRatioF()) ||
        paintedTiles_.size() != tiles.size()) {
        update();
        return;
    }
    // One rectangle around every marked tile: a clip of many rectangles would cost the painting
    // more than the pixels it spares.
    QRect dirty;
    for (std::size_t i = 0; columns > 0 && i < tiles.size(); ++i)
        if (tiles[i] || paintedTiles_[i])
            dirty |= QRect(int(i % columns) * kTile, int(i / columns) * kTile, kTile, kTile);
    // Most of the surface: the whole of it paints faster than a clipped part (the gas fills its box).
    if (2 * dirty.width() * dirty.height() > width() * height())
        update();
    else if (!dirty.isEmpty())
        update(dirty);
}

void CajaWidget::mousePressEvent(QMouseEvent* e) {
    if (!onMouseDown) return;
    const TwipsView v = view();
    const QPointF pos = e->position();
    onMouseDown(e->button(), e->modifiers(), static_cast<float>(v.twips(pos.x())), static_cast<float>(v.twips(pos.y())));
}

}  // namespace kin
