/*
 * Paint is kept as premultiplied doubles and turned into straight 8-bit pixels only at the end.
 * Fill, a template in the header, picks the pixels and their coverage; Blend lays each colour over
 * what is there, so the order of fills matters. ToImage leaves the canvas unchanged.
 */
#include "Canvas.h"

#include <cstdint>

namespace dominoes::tilegen {
namespace {

std::uint8_t ToByte(double value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

}  // namespace

Canvas::Canvas(int width, int height, int samples)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      samples_(std::clamp(samples, 1, 16)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

void Canvas::Blend(int x, int y, const Colour& colour, double coverage) {
    // The index is unchecked: callers must stay inside the canvas, as Fill does by clipping its
    // bounds.
    Premultiplied& pixel = pixels_[static_cast<std::size_t>(y) * width_ + x];
    const double alpha = std::clamp(colour.a * coverage, 0.0, 1.0);
    const double keep = 1.0 - alpha;
    pixel.r = colour.r * alpha + pixel.r * keep;
    pixel.g = colour.g * alpha + pixel.g * keep;
    pixel.b = colour.b * alpha + pixel.b * keep;
    pixel.a = alpha + pixel.a * keep;
}

RgbaImage Canvas::ToImage() const {
    RgbaImage image(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Premultiplied& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
            const std::uint8_t alpha = ToByte(p.a);
            if (alpha == 0) continue;  // fully transparent pixels stay black-transparent
            // Dividing by p.a undoes the premultiplication; the alpha test above rules out a zero
            // divisor.
            image.Set(x, y, {ToByte(p.r / p.a), ToByte(p.g / p.a), ToByte(p.b / p.a), alpha});
        }
    }
    return image;
}

}  // namespace dominoes::tilegen
