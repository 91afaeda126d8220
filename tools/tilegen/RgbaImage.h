#pragma once

#include <cstdint>
#include <vector>

#include "Rgba.h"

namespace dominoes::tilegen {

// A picture in memory: rows from the top, each pixel red, green, blue, alpha (straight alpha),
// packed without padding. The same layout as QImage::Format_RGBA8888 with 4 * width bytes
// per line.
class RgbaImage {
  public:
    RgbaImage() = default;
    // A fully transparent picture; a negative size gives an empty one.
    RgbaImage(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsEmpty() const { return pixels_.empty(); }

    // Pixels outside the picture read as transparent and are not written.
    Rgba At(int x, int y) const;
    void Set(int x, int y, Rgba pixel);

    const std::uint8_t* Bytes() const;

    friend bool operator==(const RgbaImage&, const RgbaImage&) = default;

  private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace dominoes::tilegen
