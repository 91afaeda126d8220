#pragma once

#include <cstdint>

namespace dominoes::tilegen {

// A paint colour with straight alpha, each channel 0..1.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    // From 0xRRGGBB.
    static constexpr Colour Hex(std::uint32_t rgb, double alpha = 1.0) {
        return {static_cast<double>((rgb >> 16) & 0xFFu) / 255.0,
                static_cast<double>((rgb >> 8) & 0xFFu) / 255.0,
                static_cast<double>(rgb & 0xFFu) / 255.0, alpha};
    }

    // The colour t of the way from `from` to `to` (t is clamped to 0..1).
    static constexpr Colour Mix(const Colour& from, const Colour& to, double t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
};

}  // namespace dominoes::tilegen
