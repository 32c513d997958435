#pragma once
// Painting some hundred small antialiased circles a frame is dominated by stroking their outlines.
// A circle of the same size, colours and sub-pixel offset always gives the same pixels, so each is
// rendered once into a small image and copied from then on (sizes and offsets in 1/16 pixel).
#include <QPainter>

#include "CajaModel.h"

namespace kin {

// Paints circle c with its outline inside its box, at s pixels per twip.
void paintCircle(QPainter& p, const CircleShape& c, double s);

}  // namespace kin
