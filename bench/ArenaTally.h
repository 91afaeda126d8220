#pragma once

#include <array>
#include <cstdio>
#include <string_view>

#include "ArenaGame.h"

namespace dominoes::bench {

// The arena's count for two sides, A and B, over games in which each sat in both seats: games
// won, lost and tied by each, by seat, the final margins, and the times of each side's
// decisions; printed as one table.
class ArenaTally {
public:
    // A game that ended, with A on the computer's seat or on the player's; A's points from it
    // (1 won, 0.5 tied, 0 lost).
    double Add(bool aIsComputer, const GameEnded& end, const ArenaGame::Times& times);
    // A's points from both games of a pair (0 to 2), when both ended.
    void AddPair(double aPoints);
    void Unfinished() { ++unfinished_; }
    void Add(const ArenaTally& other);

    // One row for each side: won, lost, tied, the share of games won (ties half) with its 95%
    // interval (Wilson), the share as player and as computer, the mean final margin (own total
    // less the other's), and the count, median and worst time of its decisions. Then the pairs:
    // in how many A scored more than B over both games, as much, less, and A's mean share over
    // the pairs with its 95% interval (the pairs' own spread: a deal that favours a side counts for both
    // seats, so this interval is the narrower one when the deal weighs heavily).
    void Print(std::FILE* out, std::string_view nameA, std::string_view nameB) const;

    // The 95% interval of a mean share from the sum and sum of squares of `n` shares (normal).
    static std::array<double, 2> MeanInterval(double sum, double squares, double n);

private:
    struct Side {
        std::array<double, 2> points{};  // games won (ties half), as player [0], as computer [1]
        std::array<int, 2> games{};
        int won = 0;
        int lost = 0;
        int tied = 0;
        long long margin = 0;
        DecisionTimes times;
    };
    void Row(std::FILE* out, std::string_view name, const Side& side) const;

    std::array<Side, 2> sides_;  // A, B
    // Pairs by A's points from them: 0, 0.5, 1, 1.5, 2.
    std::array<int, 5> pairs_{};
    int unfinished_ = 0;
};

}  // namespace dominoes::bench
