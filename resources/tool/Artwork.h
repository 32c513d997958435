// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The launcher's pictures that are drawings rather than text: its background texture, its
// window and desktop icon and the pointer over its subtitle.
#include <QImage>
#include <QString>

namespace res {

// Pale turquoise, 1920 x 1200 (wide enough for the title window on the screens of today without
// the fit), drawn at `ratio` device pixels per pixel (the sharper variants of high-DPI screens).
QImage waterTexture(int ratio = 1);
QImage pointerHand();    // 32 x 32, transparent, a hand pointing left with the fingertip at (1, 11)
// The same hand, the window's and the desktop's icon, on a transparent square of `size` pixels
// (drawn for 32).
QImage iconHand(int size = 32);
// The icon as a scalable drawing (SVG) in a 32 x 32 view box.
void writeIconSvg(const QString& path);

}  // namespace res
