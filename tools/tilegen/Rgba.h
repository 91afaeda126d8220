#pragma once

#include <cstdint>

namespace dominoes::tilegen {

// One pixel: red, green, blue and straight (not premultiplied) alpha, 0..255 each.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(const Rgba&, const Rgba&) = default;
};

static_assert(sizeof(Rgba) == 4, "pixels are packed as four bytes");

}  // namespace dominoes::tilegen
