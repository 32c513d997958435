#pragma once
// The layout scale both programs choose from the screen width at start-up.
namespace kin {

struct ScreenScaleChoice {
    float scale = 1.0f;
    bool rescaled = false;
};

// Wider than 16000 twips: 1.125; narrower than 14000: 0.78125; otherwise 1 (both bounds keep 1).
inline ScreenScaleChoice chooseScreenScale(double widthTwips) {
    ScreenScaleChoice c;
    if (widthTwips > 16000) c = {1.125f, true};
    if (widthTwips < 14000) c = {0.78125f, true};
    return c;
}

// Twips per pixel from the screen's logical DPI (15 at 96 DPI).
inline double twipsPerPixel(double logicalDpi) { return logicalDpi > 0 ? 1440.0 / logicalDpi : 15.0; }

}  // namespace kin
