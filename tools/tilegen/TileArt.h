#pragma once

#include <optional>
#include <string_view>

#include "PictureDesign.h"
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
    // Where the body of a tile ends: a thin clear margin all round, so that tiles side by side
    // stand apart, or flush with the picture's edges, so that they butt against each other.
    enum class Edge { kMargin, kFlush };

    // The picture at the given size in pixels; empty when a side is not positive. A pip number
    // outside 0..6 draws no pips in that half. On a small picture (a 1x screen) every pip is
    // centred on a pixel and its edge finely sampled, so that it reads as a round dot.
    static RgbaImage Draw(const PictureDesign& picture, int width, int height,
                          Look look = Look::kStandard, Edge edge = Edge::kMargin);

    // The clear margin around a tile's body, as a part of its short side (rounded to whole
    // pixels when drawn).
    static double MarginShare(Edge edge);

    // The room that no pip of any number reaches on a face-up tile of that size: in pixels along
    // the tile, in from each end of the picture.
    struct Room {
        double fromEnd = 0;
    };
    static Room PipFreeRoom(PictureKind kind, int width, int height, Look look = Look::kStandard,
                            Edge edge = Edge::kMargin);

    // The picture with that file name ("61.ico", "16h.ico", "back.ico"), or nothing when the
    // name names no picture.
    static std::optional<RgbaImage> DrawNamed(std::string_view name, int width, int height,
                                              Look look = Look::kStandard);
};

}  // namespace dominoes::tilegen
