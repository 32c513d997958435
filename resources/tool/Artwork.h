#pragma once
// The launcher's pictures that are drawings rather than text: its background texture, its
// window icon and the pointer over its subtitle.
#include <QImage>

namespace res {

QImage waterTexture();   // 1134 x 850, pale turquoise
QImage pointerHand();    // 32 x 32, transparent, pointing up with the fingertip at (6, 1)
QImage iconHand();       // 32 x 32, the same hand pointing left

}  // namespace res
