#pragma once
// The drawing surface `Caja`: paints a CajaModel with its own CajaPainter and reports mouse-down
// positions in twips. Twips become pixels through the screen's logical DPI and the view factor of
// the window, so the picture keeps its size on high-DPI screens and is drawn at the device's
// resolution when magnified.
#include <functional>
#include <vector>

#include <QWidget>

#include "CajaModel.h"
#include "CajaPainter.h"
#include "TwipsView.h"

namespace kin {

class CajaWidget : public QWidget {
public:
    CajaWidget(CajaModel& model, QWidget* parent);

    // Moves and sizes the widget from the model's left, top, width and height; call after a change.
    void syncGeometry();
    // The view of the window the surface lies in: its factor magnifies the picture.
    TwipsView view() const;
    // Twips per pixel of the picture as shown (the view factor included).
    double twipsPerPixel() const;
    // Asks for a repaint of where the shapes are and where they were last painted: over the kept
    // background and drawing nothing else can have changed. The whole surface when these changed.
    void updateShapes();

    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, float xTwips, float yTwips)> onMouseDown;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    static constexpr int kTile = 32;  // pixels: a tick repaints whole tiles
    // Marks the tiles the visible shapes cover.
    void markShapeTiles(std::vector<bool>& tiles) const;

    CajaModel& model_;
    std::vector<bool> paintedTiles_;  // tiles with shapes at the last paint
    CajaPainter painter_;  // with the circle sprites of this surface
};

}  // namespace kin
