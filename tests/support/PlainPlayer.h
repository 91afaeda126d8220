#pragma once

#include "Game.h"

namespace dominoes::testing {

// The player's next move on the engine, as a plain player makes it: a pick while picking, the
// first tile of the hand for the player's Big Six opening, the first legal play (a click on a
// free cell that chooses its laid tile, then the hand tile), else a draw, else a pass. Returns
// false when no control could be clicked.
class PlainPlayer {
public:
    static bool Move(Game& game);
};

}  // namespace dominoes::testing
