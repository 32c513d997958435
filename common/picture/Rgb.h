#pragma once
#include <cstdint>

namespace kin {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

}  // namespace kin
