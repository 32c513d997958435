#pragma once
// Copies an opaque image to the painter's origin by rows, straight into the image the painter
// writes to, within the part it may paint (a widget's painter: the region being repainted). The
// raster engine hands a copy this large to a pool of threads, whose waking costs more than the
// copy. Returns false, having copied nothing, where that image is not reachable so (a pixmap, a
// scaled or rotated painter, another pixel format or pixel ratio): draw the image then.
class QImage;
class QPainter;

namespace kin {

bool copyOpaqueImage(QPainter& p, const QImage& image);

}  // namespace kin
