#include "TwipsPlacement.h"

#include <cmath>

#include <QWidget>

#include "ScreenScale.h"

namespace kin {

namespace {
int toPixels(double twips, double t) { return static_cast<int>(std::lround(twips / t)); }
}  // namespace

double twipsPerPixelOf(const QWidget* w) { return twipsPerPixel(w->logicalDpiX()); }

QRect pixelRect(const TwipsRect& r, double t) {
    return {toPixels(r.left, t), toPixels(r.top, t), toPixels(r.width, t), toPixels(r.height, t)};
}

void placeTwips(QWidget* w, const TwipsRect& r) { w->setGeometry(pixelRect(r, twipsPerPixelOf(w))); }

void moveTwips(QWidget* w, double left, double top) {
    w->adjustSize();
    w->move(pixelRect({left, top, 0, 0}, twipsPerPixelOf(w)).topLeft());
}

}  // namespace kin
