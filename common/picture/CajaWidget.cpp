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
}

void CajaWidget::mousePressEvent(QMouseEvent* e) {
    if (!onMouseDown) return;
    const TwipsView v = view();
    const QPointF pos = e->position();
    onMouseDown(e->button(), e->modifiers(), static_cast<float>(v.twips(pos.x())), static_cast<float>(v.twips(pos.y())));
}

}  // namespace kin
