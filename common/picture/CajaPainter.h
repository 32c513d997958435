#pragma once
// Paints a CajaModel into any device: the regions, the lines, then the shapes in stacking order,
// antialiased. It owns the circle sprites it draws with, so a painter that paints many frames
// (a surface widget, a benchmark) draws each circle once and copies it afterwards; a whole frame
// also takes the background and the drawing from a copy kept while they stay the same (filling the
// faces of a magnified box costs more than all its circles).
#include <QImage>
#include <QSize>

#include "CajaModel.h"
#include "CircleSprites.h"

class QPainter;
class QRectF;

namespace kin {

class CajaPainter {
public:
    // Line and border widths, given in pixels, grow with the view factor.
    void paint(QPainter& p, const CajaModel& model, double twipsPerPixel, double factor = 1);
    // The whole surface of `size` logical pixels from the painter's origin: the background, the
    // drawing and the shapes, as `paint` over a fill of the background.
    void paintFrame(QPainter& p, const CajaModel& model, double twipsPerPixel, double factor, QSize size);
    // Whether the kept copy of the background and the drawing still serves such a frame.
    bool drawingKept(const CajaModel& model, double twipsPerPixel, double factor, QSize size, double dpr) const;

private:
    void paintDrawing(QPainter& p, const CajaModel& m, double s, double factor);
    // Only the shapes reaching into `within` (logical pixels), where given.
    void paintShapes(QPainter& p, const CajaModel& m, double s, double factor, const QRectF* within = nullptr);

    // What the kept copy of the background and the drawing was made for.
    struct DrawingKey {
        const CajaModel* model = nullptr;
        unsigned revision = 0;
        Rgb background;
        QSize size;
        double pixelsPerTwip = 0, factor = 0, devicePixelRatio = 0;
        bool operator==(const DrawingKey&) const = default;
    };
    DrawingKey drawingKey_;
    QImage drawing_;
    // Painting runs on one thread: the sprites need no lock.
    CircleSprites sprites_;
};

}  // namespace kin
