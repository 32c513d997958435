#pragma once
// The drawing surface `Caja`: paints a CajaModel with its own CajaPainter and reports mouse-down
// positions in twips. Twips become pixels through the screen's logical DPI and the view factor of
// the window, so the picture keeps its size on high-DPI screens and is drawn at the device's
// resolution when magnified.
#include <functional>
#include <vector>

#include <QBasicTimer>
#include <QElapsedTimer>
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
    // At most one such repaint per refresh of the screen: a tick that comes sooner is shown with
    // the next refresh, as the state then (the screen could not have shown it anyway).
    void updateShapes();
    // Whether a tick's repaint waits for the next refresh of the screen.
    bool repaintPending() const { return pacing_.isActive(); }

    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, float xTwips, float yTwips)> onMouseDown;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void timerEvent(QTimerEvent*) override;

private:
    static constexpr int kTile = 32;  // pixels: a tick repaints whole tiles
    // Marks the tiles the visible shapes cover.
    void markShapeTiles(std::vector<bool>& tiles) const;
    // The repaint of a tick, now.
    void repaintShapes();
    // Milliseconds between two refreshes of the screen the surface is on.
    double refreshInterval() const;

    CajaModel& model_;
    std::vector<bool> paintedTiles_;  // tiles with shapes at the last paint
    QElapsedTimer sinceRepaint_;      // since the last tick's repaint was asked for
    QBasicTimer pacing_;              // a tick's repaint waiting for the next refresh
    CajaPainter painter_;  // with the circle sprites of this surface
};

}  // namespace kin
