#pragma once
// Paints a CajaModel into any device: the regions, the lines, then the shapes in stacking order,
// antialiased. It owns the circle sprites it draws with, so a painter that paints many frames
// (a surface widget, a benchmark) draws each circle once and copies it afterwards.
#include <vector>

#include <QImage>

#include "CajaModel.h"
#include "CircleSprites.h"

class QPainter;

namespace kin {

class CajaPainter {
public:
    void paint(QPainter& p, const CajaModel& model, double twipsPerPixel);
    // The whole surface of `size` (logical pixels): its background and drawing copied from a
    // picture kept until one of them, the scale or the size changes (they change only when a
    // set-up or a control redraws the container, not on a tick), then the shapes.
    void paintSurface(QPainter& p, const CajaModel& model, double twipsPerPixel, QSize size);
    // Whether the kept picture still shows this model's background and drawing at this scale.
    bool backdropFits(const CajaModel& model, double twipsPerPixel, QSize size, double dpr) const;

private:
    void paintDrawing(QPainter& p, const CajaModel& model, double twipsPerPixel);
    void paintShapes(QPainter& p, const CajaModel& model, double twipsPerPixel);
    QImage backdrop_;  // opaque
    // What the backdrop shows.
    Rgb background_;
    double twipsPerPixel_ = 0;
    std::vector<FilledRegion> regions_;
    std::vector<Line> lines_;

    // Painting runs on one thread: the sprites need no lock.
    CircleSprites sprites_;
};

}  // namespace kin
