#pragma once
// Ready-drawn circle shapes for painting many small antialiased circles fast: each circle is drawn
// once per fill, outline, size and sub-pixel offset (all in device pixels, sizes and offsets to an
// eighth of a pixel) and then copied into place, which costs a small fraction of drawing it again.
#include <cstdint>
#include <unordered_map>

#include <QImage>

#include "CajaModel.h"

class QPainter;

namespace kin {

class CircleSprites {
public:
    // Draws the circle shape at (left, top, width, height) in the painter's logical pixels.
    // Falls back to drawing it directly when the painter rotates or scales, or the circle is large.
    void draw(QPainter& p, const CircleShape& c, double left, double top, double width, double height);

private:
    static constexpr int kSteps = 8;                          // eighths of a pixel
    static constexpr double kLargest = 96;                    // device pixels; larger ones are drawn
    static constexpr std::size_t kMaxBytes = 32 * 1024 * 1024;  // then the cache starts again

    struct Key {
        std::uint32_t fill, outline;
        std::int32_t width, height;  // eighths of device pixels
        std::int32_t offsetX, offsetY;
        std::int32_t dprQuarters;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    const QImage& sprite(const CircleShape& c, const Key& key, double dpr);

    std::unordered_map<Key, QImage, KeyHash> sprites_;
    std::size_t bytes_ = 0;
};

// Draws one circle shape directly: fill and a one-pixel outline inside its box.
void drawCircleShape(QPainter& p, const CircleShape& c, double left, double top, double width, double height);

}  // namespace kin
