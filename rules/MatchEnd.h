#pragma once

#include <array>

#include "GameEvents.h"
#include "SideScoring.h"
#include "TableState.h"

namespace dominoes {

// The scoring of a match's end: by an emptied hand, or blocked when both sides have passed. At a
// table of more than two seats the same steps score every side (SideScoring), each side's
// scores kept on its lead seat.
class MatchEnd {
public:
    explicit MatchEnd(TableState& state) : state_(state) {}

    // The side that went out scores the pips left in the other hand; where the version counts
    // fives (Big Six) brought to a multiple of five with its count points, and the loser keeps
    // its own count points. The match is credited to the totals.
    MatchEnded ScoreEmptiedHand(Seat out);
    // The computer's tiles turned face up (at a table of more seats, every hand).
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
    // The pips left in each hand of the table, by place in turn order.
    static std::array<int, 4> SeatPips(const TableState& state);
    // Where the winner of a match opens the next one: the seat of the winning side that opens it
    // after a blocked match at a table of more seats (the seat itself; in Partners the partner
    // holding fewer pips, the earlier in turn order on equal pips).
    static Seat BlockedOpener(const TableState& state, int side);

private:
    MatchEnded Event(MatchEnded::How how) const;
    // At a table of more than two seats.
    MatchEnded SeatsEvent(MatchEnded::How how, const SideResult& result) const;
    MatchEnded ScoreSeatOut(Seat out);
    SideResult SeatsBlocked() const;
    MatchEnded CreditSeatsBlocked();
    // Every side's match score from a result.
    void WriteSideScores(const SideResult& result);

    TableState& state_;
};

}  // namespace dominoes
