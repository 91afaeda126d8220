#pragma once

#include "RandomSource.h"
#include "TableState.h"

namespace dominoes {

// The deal: the shuffle onto 28 face-down positions, the reset of a match, and the face-down
// pick of both hands, the computer taking a random tile after each of the player's picks. At a
// table of more seats each other seat takes one after each of the player's, in turn order.
class Deal {
public:
    Deal(TableState& state, RandomSource& random) : state_(state), random_(random) {}

    void ShuffleFaceDownTiles();
    void ResetTable();
    // The player's pick of face-down tile k, then the computer's (every other seat's); true when
    // the hands are complete (picking ends).
    bool PickFaceDownTile(int k);
    // The end of picking: the face-down rows give way to the bone yard.
    void EndPicking();

private:
    bool ComputerPickTile();
    // A random face-down tile into the first free slot of a hand among 1..9; the slot, or 0.
    int PickFor(HandTiles& hand);
    // Whether a hand whose slot `slot` was just filled completes the deal.
    bool HandComplete(int slot) const;

    TableState& state_;
    RandomSource& random_;
};

}  // namespace dominoes
