#pragma once

#include <array>

#include "Options.h"

namespace dominoes::ai {

// The end of a match as the simulator scores it: the match score of each seat (index 0 the
// player, 1 the computer) and the seat that won it, -1 when nobody did (a blocked match with
// equal pips, or a Big Six block whose winner scores 0). Both scores go to the game totals.
struct MatchResult {
    std::array<int, 2> score{};
    int winner = -1;
};

// The ends of a match and of a game as the simulator scores them, on tile sets and pip counts
// instead of the table. The formulas themselves are the engine's: the fives points
// (FivesCount::FivesPoints), the Big Six rounding (ScoreKeeper::NearestFive) and the game limit
// (ScoreKeeper::GameLimit).
class Scoring {
public:
    // The highest total that does not yet end the game, as the engine sets it.
    static int GameLimit(Version version, HandSize handSize);

    // One seat laid its last tile; the other holds `loserPips`. `count` are the Big Six count
    // points by seat.
    static MatchResult WentOut(Version version, int winner, int loserPips,
                               const std::array<int, 2>& count);
    // Both sides passed: the side with fewer pips wins the difference.
    static MatchResult Blocked(Version version, const std::array<int, 2>& pips,
                               const std::array<int, 2>& count);

    // The game's result for a side after a match has been credited: 1 won, 0 lost, 0.5 tied;
    // a negative number while the game goes on.
    static double GameResult(int ownTotal, int otherTotal, int limit);
};

}  // namespace dominoes::ai
