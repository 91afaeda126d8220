#pragma once

#include <array>

#include "Options.h"

namespace dominoes::ai {

// The chance of one side to win a game at a table of more than two seats, from every side's
// total once a match has been credited. When the match ends the game (a total past the limit)
// the chance is 1 for the winner, 0 for the others, and a tie shares it among the sides on top;
// otherwise it is read from the two-seat chances (GameOdds) of each pair of sides: a side's
// weight is the product of its chances against each other side, and the chances are the weights
// made to add up to one. With two sides (Partners) this is the two-seat chance itself. Where the
// winner of a match opens the next (Big Six) the chance knows who opens.
class SideOdds {
public:
    // `winner`: the side that won the match just credited (it opens next where the winner
    // chooses), -1 for none.
    static double WinChance(Version version, HandSize handSize, int limit, const std::array<int, 4>& totals,
                            int sides, int side, int winner);
};

}  // namespace dominoes::ai
