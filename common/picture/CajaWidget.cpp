#include "CajaWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "TwipsPlacement.h"

namespace kin {

CajaWidget::CajaWidget(CajaModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("Caja"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    syncGeometry();
}

double CajaWidget::twipsPerPixel() const { return twipsPerPixelOf(this); }

void CajaWidget::syncGeometry() {
    placeTwips(this, {model_.left, model_.top, model_.width, model_.height});
    setVisible(model_.visible);
}

void CajaWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(model_.background.r, model_.background.g, model_.background.b));
    painter_.paint(p, model_, twipsPerPixel());
}

void CajaWidget::mousePressEvent(QMouseEvent* e) {
    if (!onMouseDown) return;
    const double t = twipsPerPixel();
    const QPointF pos = e->position();
    onMouseDown(e->button(), e->modifiers(), static_cast<float>(pos.x() * t), static_cast<float>(pos.y() * t));
}

}  // namespace kin
