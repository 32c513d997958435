// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Footprint.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

namespace kin {

void coveredRects(const Footprint& f, std::vector<QRect>& out) {
    const QRect o = f.outer, h = f.hole & f.outer;
    if (o.isEmpty()) return;
    if (h.isEmpty()) {
        out.push_back(o);
        return;
    }
    for (const QRect& r : {QRect(QPoint(o.left(), o.top()), QPoint(o.right(), h.top() - 1)),
                           QRect(QPoint(o.left(), h.bottom() + 1), QPoint(o.right(), o.bottom())),
                           QRect(QPoint(o.left(), h.top()), QPoint(h.left() - 1, h.bottom())),
                           QRect(QPoint(h.right() + 1, h.top()), QPoint(o.right(), h.bottom()))})
        if (!r.isEmpty()) out.push_back(r);
}

void copyRects(const std::vector<QRect>& rects, const QImage& from, const SurfacePixels& to) {
    const QRect within = from.rect() & to.inImage;
    const qsizetype inStride = from.bytesPerLine();
    const uchar* const in = from.constBits();
    const auto source = [&](const QRect& r, int y) { return in + y * inStride + 4 * r.left(); };
    const auto target = [&](const QRect& r, int y) { return to.at(r.left(), y); };
    // The rows of a rectangle a few ahead are asked for while this one is copied: rows lie far
    // apart in memory, and waiting for each in turn would cost more than the copying.
    constexpr std::size_t kAhead = 4;
    const auto askFor = [&](std::size_t i) {
        if (i >= rects.size()) return;
        const QRect r = rects[i] & within;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            __builtin_prefetch(source(r, y));
            __builtin_prefetch(source(r, y) + 4 * r.width() - 1);
            __builtin_prefetch(target(r, y), 1);
            __builtin_prefetch(target(r, y) + r.width() - 1, 1);
        }
    };
    for (std::size_t i = 0; i < kAhead; ++i) askFor(i);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        askFor(i + kAhead);
        const QRect r = rects[i] & within;
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(target(r, y), source(r, y), static_cast<std::size_t>(r.width()) * 4);
    }
}

QRect changedRect(const Footprints& before, const Footprints& now) {
    QRect r;
    for (const Footprints* frame : {&before, &now})
        for (const Footprint& f : *frame) r |= f.outer;
    return r;
}

QRect touchedRect(const QRectF& box, double dpr) {
    const QRectF d(box.left() * dpr, box.top() * dpr, box.width() * dpr, box.height() * dpr);
    // A pixel more on every side for the antialiased edges.
    return QRect(QPoint(int(std::floor(d.left())) - 1, int(std::floor(d.top())) - 1),
                 QPoint(int(std::ceil(d.right())), int(std::ceil(d.bottom()))));
}

}  // namespace kin
