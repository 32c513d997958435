#pragma once
// Placing the launcher's controls in twips (1/1440 inch) through the screen's logical DPI.
#include <cmath>

#include <QWidget>

#include "ScreenScale.h"

namespace kin::launcher {

inline double twipsPerPixelOf(const QWidget* w) { return twipsPerPixel(w->logicalDpiX()); }

inline int toPixels(double twips, double t) { return static_cast<int>(std::lround(twips / t)); }

inline void placeTwips(QWidget* w, double left, double top, double width, double height) {
    const double t = twipsPerPixelOf(w);
    w->setGeometry(toPixels(left, t), toPixels(top, t), toPixels(width, t), toPixels(height, t));
}

// An auto-sized control: placed at left and top, sized to its content.
inline void moveTwips(QWidget* w, double left, double top) {
    const double t = twipsPerPixelOf(w);
    w->adjustSize();
    w->move(toPixels(left, t), toPixels(top, t));
}

}  // namespace kin::launcher
