#pragma once
// The launcher's pictures that are drawings rather than text: its background texture, its
// window icon and the pointer over its subtitle.
#include <QImage>

namespace res {

QImage waterTexture();   // 1134 x 850, pale turquoise
QImage iconHand();       // 32 x 32, transparent, a hand pointing left with the fingertip at (1, 11)
QImage pointerHand();    // the same picture: the pointer over the subtitle is the window icon's hand

}  // namespace res
