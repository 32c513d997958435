#pragma once
// Ready-drawn circle shapes for painting many small antialiased circles fast: each circle is drawn
// once per fill, outline, size and sub-pixel offset (all in device pixels, sizes and offsets to an
// eighth of a pixel) and then copied into place, which costs a small fraction of drawing it again.
// The copies sit in a table indexed directly by colour pair, size and offset: a frame's look-ups
// touch only the few rows in use. A circle whose fill and outline are one colour is kept once for
// all colours, as its coverage, and tinted when copied, once circles of a second such colour come:
// the launcher's title balls each have their own colour and a size that changes with depth, which
// would otherwise fill the table with circles used once (its calibration's balls share one colour).
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <QImage>

#include "CajaModel.h"

class QPainter;

namespace kin {

class CircleSprites {
public:
    // Draws the circle shape at (left, top, width, height) in the painter's logical pixels.
    // Falls back to drawing it directly when the painter rotates or scales, or the circle is large.
    void draw(QPainter& p, const CircleShape& c, double left, double top, double width, double height);

    // Memory held by the ready-drawn circles.
    std::size_t bytes() const { return bytes_; }

private:
    static constexpr int kSteps = 8;                            // eighths of a pixel
    static constexpr int kOffsets = kSteps * kSteps;            // sub-pixel offsets (x, y)
    static constexpr int kLargest = 96;                         // device pixels; larger ones are drawn
    static constexpr int kSizes = kLargest * kSteps + 1;        // sizes in eighths, 0..768
    static constexpr std::size_t kMaxBytes = 32 * 1024 * 1024;  // then the table starts again

    // What a circle's copies depend on besides size and offset. A one-coloured circle has no
    // colours here: its copies are coverage masks.
    struct Ink {
        std::uint32_t fill, outline;
        std::int32_t dprQuarters;
        bool mask;
        bool operator==(const Ink&) const = default;
    };
    using Row = std::array<QImage, kOffsets>;  // one size at every sub-pixel offset
    struct Palette {
        Ink ink;
        std::vector<std::unique_ptr<Row>> rows;  // by size in eighths
    };

    Palette* inkPalette(const CircleShape& c, std::int32_t dprQuarters);
    Palette* find(const Ink& ink);
    Palette& add(const Ink& ink);
    Palette& addColoured(const Ink& ink);
    const QImage& sprite(Palette& palette, const CircleShape& c, int size, int offsetX, int offsetY, double dpr);
    // The mask in the circle's colour, in a scratch image reused from copy to copy.
    const QImage& tinted(const QImage& mask, Rgb colour);
    void clear();

    static constexpr int kColouredInks = 8;  // a scene uses one to a few

    std::vector<Palette> palettes_;
    int colouredInks_ = 0;
    bool tintOneColoured_ = false;  // a second colour of one-coloured circles has come
    std::size_t last_ = 0;           // the palette of the previous circle, tried first
    QImage tint_;
    std::size_t bytes_ = 0;
};

// Draws one circle shape directly: fill and a one-pixel outline inside its box.
void drawCircleShape(QPainter& p, const CircleShape& c, double left, double top, double width, double height);

}  // namespace kin
