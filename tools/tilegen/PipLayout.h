#pragma once

#include <vector>

namespace dominoes::tilegen {

// Where the pips of one half of a tile go, in the classic patterns: 1 in the centre, 2 and 3
// on a diagonal, 4 in the corners, 5 in the corners and the centre, 6 in two lines of three
// running along the tile. Positions are in the half's own unit square: `across` runs across
// the tile (left to right on an upright tile), `along` runs along its length (top to bottom on
// an upright tile). The same positions serve both halves and both orientations.
class PipLayout {
  public:
    struct Point {
        double across;
        double along;
    };

    // The near and far rows and columns of the pattern; the centre is at 0.5.
    static constexpr double kNear = 0.2;
    static constexpr double kFar = 0.8;

    // The pip centres for `pips` (0..6); none for 0 or for a number outside 0..6.
    static std::vector<Point> For(int pips);
};

}  // namespace dominoes::tilegen
