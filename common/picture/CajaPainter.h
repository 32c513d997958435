#pragma once
// Paints a CajaModel into any device: the regions, the lines, then the shapes in stacking order,
// antialiased. It owns the circle sprites it draws with, so a painter that paints many frames
// (a surface widget, a benchmark) draws each circle once and copies it afterwards.
#include "CajaModel.h"
#include "CircleSprites.h"

class QPainter;

namespace kin {

class CajaPainter {
public:
    // Line and border widths, given in pixels, grow with the view factor.
    void paint(QPainter& p, const CajaModel& model, double twipsPerPixel, double factor = 1);

private:
    // Painting runs on one thread: the sprites need no lock.
    CircleSprites sprites_;
};

}  // namespace kin
