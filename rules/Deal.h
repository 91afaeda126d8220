#pragma once

#include "RandomSource.h"
#include "TableState.h"

namespace dominoes {

// The deal: the shuffle onto 28 face-down positions, the reset of a match, and the face-down
// pick of both hands, the computer taking a random tile after each of the player's picks.
class Deal {
public:
    Deal(TableState& state, RandomSource& random) : state_(state), random_(random) {}

    void ShuffleFaceDownTiles();
    void ResetTable();
    // The player's pick of face-down tile k, then the computer's; true when both hands are
    // complete (picking ends).
    bool PickFaceDownTile(int k);
    // The end of picking: the face-down rows give way to the bone yard.
    void EndPicking();

private:
    bool ComputerPickTile();

    TableState& state_;
    RandomSource& random_;
};

}  // namespace dominoes
