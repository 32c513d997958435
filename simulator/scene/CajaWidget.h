#pragma once
// The drawing surface `Caja`: paints a CajaModel (drawing, then rectangles and circles in stacking
// order, antialiased) and reports mouse-down positions in twips. Twips become pixels through the
// screen's logical DPI, so the picture keeps its size on high-DPI screens.
#include <functional>

#include <QWidget>

#include "CajaModel.h"
#include "CircleSprites.h"

namespace kin {

class CajaWidget : public QWidget {
public:
    CajaWidget(CajaModel& model, QWidget* parent);

    // Moves and sizes the widget from the model's left, top, width and height; call after a change.
    void syncGeometry();
    double twipsPerPixel() const;

    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, float xTwips, float yTwips)> onMouseDown;

    // Paints the model at the widget's scale into any device, copying the circles from `sprites`
    // (kept by the caller from frame to frame).
    static void paintModel(QPainter& p, const CajaModel& model, double twipsPerPixel, CircleSprites& sprites);
    // The same for a single picture: its ready-drawn circles last only for this call.
    static void paintModel(QPainter& p, const CajaModel& model, double twipsPerPixel);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    CajaModel& model_;
    CircleSprites sprites_;  // painting runs on one thread
};

}  // namespace kin
