#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "Colour.h"
#include "RgbaImage.h"

namespace dominoes::tilegen {

// A drawing surface that paints shapes given by signed distance functions, anti-aliased: each
// pixel is split into samples x samples sub-pixels, and each sub-pixel is covered in
// proportion to how far inside the shape its centre lies. Coordinates are in pixels; pixel
// (i, j) covers [i, i+1] x [j, j+1]. Starts fully transparent.
class Canvas {
  public:
    struct Box {
        double left;
        double top;
        double right;
        double bottom;
    };

    Canvas(int width, int height, int samples);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Paints the shape `distance(x, y)` (negative inside), the colour at each pixel given by
    // `paint(x, y)` at the pixel's centre. Only pixels that meet `bounds` are visited; the
    // shape must lie inside it.
    template <class Distance, class Paint>
    void Fill(const Box& bounds, const Distance& distance, const Paint& paint) {
        const int x0 = std::max(0, static_cast<int>(std::floor(bounds.left)));
        const int y0 = std::max(0, static_cast<int>(std::floor(bounds.top)));
        const int x1 = std::min(width_, static_cast<int>(std::ceil(bounds.right)));
        const int y1 = std::min(height_, static_cast<int>(std::ceil(bounds.bottom)));
        const double step = 1.0 / samples_;
        const double perSample = 1.0 / (samples_ * samples_);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                // A pixel whose centre lies over a pixel's half diagonal from the edge is wholly
                // inside or outside; only the pixels along the edge need their samples.
                const double centre = distance(x + 0.5, y + 0.5);
                if (centre >= kHalfDiagonal) continue;
                if (centre <= -kHalfDiagonal) {
                    Blend(x, y, paint(x + 0.5, y + 0.5), 1.0);
                    continue;
                }
                double coverage = 0;
                for (int sy = 0; sy < samples_; ++sy) {
                    for (int sx = 0; sx < samples_; ++sx) {
                        const double d = distance(x + (sx + 0.5) * step, y + (sy + 0.5) * step);
                        coverage += std::clamp(0.5 - d * samples_, 0.0, 1.0);
                    }
                }
                if (coverage > 0) Blend(x, y, paint(x + 0.5, y + 0.5), coverage * perSample);
            }
        }
    }

    // Fills the whole canvas.
    Box Whole() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }

    RgbaImage ToImage() const;

  private:
    static constexpr double kHalfDiagonal = 0.7072;

    struct Premultiplied {
        double r = 0;
        double g = 0;
        double b = 0;
        double a = 0;
    };

    void Blend(int x, int y, const Colour& colour, double coverage);

    int width_;
    int height_;
    int samples_;
    std::vector<Premultiplied> pixels_;
};

}  // namespace dominoes::tilegen
