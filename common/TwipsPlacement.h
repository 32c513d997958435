#pragma once
// Where a control of either program goes on the screen: its place and size are given in twips
// (1/1440 inch) and become pixels through the screen's logical DPI, so a window keeps its design
// on any screen. Every window places its controls through placeTwips, and the drawing surfaces
// through the same mapping.
#include <QRect>

#include "TwipsRect.h"

class QWidget;

namespace kin {

double twipsPerPixelOf(const QWidget* w);
// The pixel rectangle of r, each edge rounded to the nearest pixel.
QRect pixelRect(const TwipsRect& r, double twipsPerPixel);

void placeTwips(QWidget* w, const TwipsRect& r);
// An auto-sized control: placed at left and top, sized to its content.
void moveTwips(QWidget* w, double left, double top);

}  // namespace kin
