#pragma once

#include <ostream>
#include <vector>

#include "RgbaImage.h"

namespace dominoes::tilegen::testing {

// Finds the pips in a drawn tile the way a player's eye does: dark, opaque, separate blobs that
// are small next to the tile. The outline and the divider are dark too but long, so they do
// not count; a pip that runs into them or into another pip is lost.
class PipFinder {
  public:
    struct Blob {
        double x;  // centre, in pixels
        double y;
        int width;
        int height;
    };

    static std::vector<Blob> Pips(const RgbaImage& image);

    // How many pips lie in the first half (top, or left when `lying`) and in the second half.
    struct Halves {
        int first;
        int second;
        friend bool operator==(const Halves&, const Halves&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Halves& h) {
            return out << h.first << " | " << h.second;
        }
    };
    static Halves CountHalves(const RgbaImage& image, bool lying);

    // Dark enough to read as ink on the ivory face.
    static bool IsDark(const Rgba& pixel);
};

}  // namespace dominoes::tilegen::testing
