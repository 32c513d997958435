#pragma once
// The drawing surface `Caja`: paints a CajaModel (drawing, then rectangles and circles in stacking
// order, antialiased) and reports mouse-down positions in twips. Twips become pixels through the
// screen's logical DPI, so the picture keeps its size on high-DPI screens.
#include <functional>

#include <QWidget>

#include "CajaModel.h"

namespace kin {

class CajaWidget : public QWidget {
public:
    CajaWidget(CajaModel& model, QWidget* parent);

    // Moves and sizes the widget from the model's left, top, width and height; call after a change.
    void syncGeometry();
    double twipsPerPixel() const;

    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, float xTwips, float yTwips)> onMouseDown;

    // Paints the model at the widget's scale into any device (also used by the benchmarks).
    static void paintModel(QPainter& p, const CajaModel& model, double twipsPerPixel);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    CajaModel& model_;
};

}  // namespace kin
