#pragma once

#include "GameEvents.h"
#include "TableState.h"

namespace dominoes {

// The scoring of a match's end: by an emptied hand, or blocked when both sides have passed.
class MatchEnd {
public:
    explicit MatchEnd(TableState& state) : state_(state) {}

    // The side that went out scores the pips left in the other hand; where the version counts
    // fives (Big Six) brought to a multiple of five with its count points, and the loser keeps
    // its own count points. The match is credited to the totals.
    MatchEnded ScoreEmptiedHand(Seat out);
    // The computer's tiles turned face up.
    void RevealComputerHand();
    // A blocked match, first step: the side with fewer pips scores the difference (where the
    // version counts fives, to a multiple of five with its count points); equal pips score
    // nothing.
    void ScoreBlocked();
    // Second step: the winner's score is credited with the loser's count points (where the
    // version counts fives) or 0; a tie credits nothing. Where the winner of a match opens the
    // next one (Big Six), the winner's opening is due.
    MatchEnded CreditBlocked();

    // The pips left in a hand; blank slots count nothing.
    static int HandPips(const HandTiles& hand);

private:
    MatchEnded Event(MatchEnded::How how) const;

    TableState& state_;
};

}  // namespace dominoes
