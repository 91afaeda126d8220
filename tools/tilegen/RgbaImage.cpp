/*
 * Stores pixels row by row in one vector, with bounds-checked access to single pixels.
 */
#include "RgbaImage.h"

namespace dominoes::tilegen {

RgbaImage::RgbaImage(int width, int height) {
    // If either side is unusable both stay 0, so the sides always agree with the empty vector.
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Rgba{});
}

Rgba RgbaImage::At(int x, int y) const {
    if (!Contains(x, y)) return Rgba{};
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void RgbaImage::Set(int x, int y, Rgba pixel) {
    if (!Contains(x, y)) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = pixel;
}

// The pointer refers to the image's own storage, so it must not outlive the image.
const std::uint8_t* RgbaImage::Bytes() const {
    return reinterpret_cast<const std::uint8_t*>(pixels_.data());
}

}  // namespace dominoes::tilegen
