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
    // A game that ended, with A on the computer's seat or on the player's.
    void Add(bool aIsComputer, const GameEnded& end, const ArenaGame::Times& times);
    void Unfinished() { ++unfinished_; }
    void Add(const ArenaTally& other);

    // One row for each side: won, lost, tied, the share of games won (ties half) with its 95%
    // interval (Wilson), the share as player and as computer, the mean final margin (own total
    // less the other's), and the count, median and worst time of its decisions.
    void Print(std::FILE* out, std::string_view nameA, std::string_view nameB) const;

    // The Wilson score interval of a share `p` of `n` games, at 95%.
    static std::array<double, 2> Wilson(double p, double n);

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
    int unfinished_ = 0;
};

}  // namespace dominoes::bench
