#pragma once
// The image a widget's painter paints straight into (the window's backing store), and where the
// widget's top left pixel lies in it.
#include <optional>

#include <QPoint>

class QImage;
class QPainter;
class QWidget;

namespace kin {

struct PaintTarget {
    QImage* image;
    QPoint offset;
    qint64 serial;  // the image's pixels: another when the image is made anew (the window resized)
};

// Whether `p` paints into the backing store of `w`'s window (not a grab into a pixmap or image).
bool paintsBackingStore(QPainter& p, const QWidget& w);

// The backing store image `p` paints `w` into, when it holds opaque 32-bit pixels at the widget's
// scale (a device pixel ratio of 1, a whole-pixel offset); none otherwise (rendered into a pixmap
// or another image, another pixel format, a high-DPI screen).
std::optional<PaintTarget> backingStoreTarget(QPainter& p, const QWidget& w);

}  // namespace kin
