#pragma once

#include <array>

#include "Options.h"

namespace dominoes {

// The end of a match and of a game at a table of more than two seats, on pip counts: the same
// formulas for the engine's table (MatchEnd, ScoreKeeper) and for the Master's simulator. Seats
// are given by their place in turn order (You 0), sides as Seats numbers them (a seat each, or
// in Partners the teams You and Across 0, Right and Left 1).
//
// - A seat empties its hand: its side wins, and R is the sum of the pips left in every opposing
//   hand (in Partners both opponents', never the partner's).
// - Blocked: each side's pips are counted (a team's two hands together). The side with the
//   fewest wins, and its raw score is the sum, over every opposing side, of that side's pips
//   less its own. A tie for the fewest has no winner.
// - The version's rule then applies to R or the raw score as in the two-seat game: where fives
//   are counted (Big Six) the winner scores the nearest multiple of five and its count points (a
//   raw score above 100 alone), and every losing side keeps its count points; elsewhere the
//   winner scores the raw score and the others nothing. A blocked match whose winner would
//   score nothing is won by nobody, and nobody's count points are kept.
struct SideResult {
    std::array<int, 4> score{};  // the match score of each side
    int winner = -1;             // the side that won, -1 for nobody
};

class SideScoring {
public:
    using Pips = std::array<int, 4>;    // pips left in each hand, by place in turn order
    using Counts = std::array<int, 4>;  // count points, by side

    static SideResult WentOut(bool fives, Seating seating, int out, const Pips& pips, const Counts& count);
    static SideResult Blocked(bool fives, Seating seating, const Pips& pips, const Counts& count);
    // Each side's pips: a team's hands together.
    static Pips SidePips(Seating seating, const Pips& pips);

    // The game once a match has been credited: it is over when the highest total passes the
    // limit; that side wins, or nobody when two sides share it (a tie).
    struct GameEnd {
        bool over = false;
        int winner = -1;
    };
    static GameEnd GameOver(const std::array<int, 4>& totals, int sides, int limit);
};

}  // namespace dominoes
