#pragma once

namespace dominoes::tilegen {

// What one picture shows: a tile standing upright (first pip in the top half), a tile lying
// (first pip in the left half), or the face-down side of a tile.
enum class PictureKind { kUpright, kLying, kBack };

struct PictureDesign {
    PictureKind kind = PictureKind::kBack;
    int first = 0;   // pips in the top or left half, 0..6
    int second = 0;  // pips in the bottom or right half, 0..6

    friend bool operator==(const PictureDesign&, const PictureDesign&) = default;
};

}  // namespace dominoes::tilegen
