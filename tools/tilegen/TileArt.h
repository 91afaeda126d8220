#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "PictureSpec.h"
#include "RgbaImage.h"

namespace dominoes::tilegen {

// Draws the game's pictures: a tile face (rounded ivory face, dark outline, divider line between
// the halves, dark pips) upright or lying, and the face-down side. One routine draws every tile
// face at any size; the pips, outline and divider scale with the picture. The high-contrast look
// draws pure black pips on a plain white face with a thick black outline, and a black face-down
// side ringed in white.
class TileArt {
  public:
    enum class Look { kStandard, kHighContrast };

    struct Size {
        int width;
        int height;
        friend bool operator==(const Size&, const Size&) = default;
    };

    // The sizes kept in one picture file, largest first: an upright tile is twice as tall as
    // wide, a lying tile twice as wide as tall, the face-down picture square.
    static std::vector<Size> IconSizes(PictureKind kind);

    // The picture at the given size in pixels; empty when a side is not positive. A pip number
    // outside 0..6 draws no pips in that half.
    static RgbaImage Draw(const PictureSpec& picture, int width, int height,
                          Look look = Look::kStandard);

    // The picture with that file name ("61.ico", "16h.ico", "back.ico"), or nothing when the
    // name names no picture.
    // The margin and outline around a tile's face, as a part of its short side.
    static double EdgeShare(Look look);

    static std::optional<RgbaImage> DrawNamed(std::string_view name, int width, int height,
                                              Look look = Look::kStandard);
};

}  // namespace dominoes::tilegen
