#pragma once
// Placing the launcher's controls in twips (1/1440 inch) through the screen's logical DPI and the
// window's view.
#include <QWidget>

#include "ScreenScale.h"
#include "TwipsView.h"

namespace kin::launcher {

inline double twipsPerPixelOf(const QWidget* w) { return twipsPerPixel(w->logicalDpiX()); }

inline void placeTwips(QWidget* w, const TwipsView& v, double left, double top, double width, double height) {
    const PixelRect r = v.place(left, top, width, height);
    w->setGeometry(r.left, r.top, r.width, r.height);
}

// An auto-sized control: placed at left and top, sized to its content.
inline void moveTwips(QWidget* w, const TwipsView& v, double left, double top) {
    w->adjustSize();
    const PixelRect r = v.place(left, top, 0, 0);
    w->move(r.left, r.top);
}

// A font's size in points as the view shows it.
inline void setPoints(QWidget* w, const TwipsView& v, double designPoints) {
    QFont f = w->font();
    f.setPointSizeF(v.points(designPoints));
    w->setFont(f);
}

}  // namespace kin::launcher
