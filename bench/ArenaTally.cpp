/*
 * Keeps running totals for two sides, A and B, and prints them as a table. A finished game updates
 * both sides at once, each under the seat it held, and hands back A's points, which a caller can
 * sum over two games and pass on to the pair counts. Tallies gathered separately can be merged,
 * since what is stored is sums, counts and raw times; shares, medians and intervals are worked out
 * only when printing.
 */
#include "ArenaTally.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "WilsonInterval.h"

namespace dominoes::bench {

double ArenaTally::Add(bool aIsComputer, const GameEnded& end, const ArenaGame::Times& times) {
    double aPoints = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        Side& side = sides_[i];
        // Index 0 is A and 1 is B, so exactly one of them gets the computer's seat: with
        // aIsComputer false, A gives true == false, the player, and B gives false == false, the
        // computer.
        const bool computer = (i == 0) == aIsComputer;
        const Seat seat = computer ? Seat::Computer : Seat::Player;
        const int own = computer ? end.computerTotal : end.playerTotal;
        const int other = computer ? end.playerTotal : end.computerTotal;
        const std::size_t s = computer ? 1 : 0;
        ++side.games[s];
        if (!end.winner) {
            ++side.tied;
            side.points[s] += 0.5;
        } else if (*end.winner == seat) {
            ++side.won;
            side.points[s] += 1;
        } else {
            ++side.lost;
        }
        // Own total less the other's, so one game moves the two sides' margins by opposite
        // amounts.
        side.margin += own - other;
        side.times.Add(computer ? times.computer : times.player);
        if (i == 0) aPoints = !end.winner ? 0.5 : *end.winner == seat ? 1.0 : 0.0;
    }
    return aPoints;
}

void ArenaTally::AddPair(double aPoints) {
    // Points come in halves, so doubling gives the index: 1.5 points go to pairs_[3]. The clamp
    // keeps the index inside the array.
    const auto halves = static_cast<long>(std::lround(2 * aPoints));
    ++pairs_[static_cast<std::size_t>(std::clamp(halves, 0L, 4L))];
}

void ArenaTally::Add(const ArenaTally& other) {
    for (std::size_t i = 0; i < 2; ++i) {
        Side& side = sides_[i];
        const Side& more = other.sides_[i];
        for (std::size_t s = 0; s < 2; ++s) {
            side.points[s] += more.points[s];
            side.games[s] += more.games[s];
        }
        side.won += more.won;
        side.lost += more.lost;
        side.tied += more.tied;
        side.margin += more.margin;
        // Appends the single times, so a later median covers the decisions of both tallies.
        side.times.Add(more.times);
    }
    unfinished_ += other.unfinished_;
    for (std::size_t k = 0; k < pairs_.size(); ++k) pairs_[k] += other.pairs_[k];
}

std::array<double, 2> ArenaTally::MeanInterval(double sum, double squares, double n) {
    // The variance divides by n - 1, so one share or none gives the whole range.
    if (n <= 1) return {0, 1};
    const double mean = sum / n;
    // Shares 0.5 and 1 give sum 1.5, squares 1.25 and variance 0.125, so the interval is 0.75 ±
    // 0.49, cut to 0.26 .. 1. Rounding could push equal shares just below zero, which the square
    // root can't take.
    const double variance = std::max(0.0, (squares - n * mean * mean) / (n - 1));
    const double half = 1.96 * std::sqrt(variance / n);
    return {std::max(0.0, mean - half), std::min(1.0, mean + half)};
}

void ArenaTally::Row(std::FILE* out, std::string_view name, const Side& side) const {
    const int games = side.games[0] + side.games[1];
    const double points = side.points[0] + side.points[1];
    const double share = games > 0 ? points / games : 0;
    const auto interval = WilsonInterval(share, games);
    auto shareOf = [&](std::size_t s) {
        return side.games[s] > 0 ? 100 * side.points[s] / side.games[s] : 0.0;
    };
    // A string_view need not end in a null character, which %s requires, hence the string copy.
    std::fprintf(out, "%-9s %6d %6d %5d %6.1f%%  %5.1f%% .. %5.1f%%  %8.1f%% %9.1f%% %+9.1f %10zu %9.2f %9.2f\n",
                 std::string(name).c_str(), side.won, side.lost, side.tied, 100 * share,
                 100 * interval[0], 100 * interval[1], shareOf(0), shareOf(1),
                 games > 0 ? static_cast<double>(side.margin) / games : 0.0, side.times.Count(),
                 side.times.Median(), side.times.Worst());
}

void ArenaTally::Print(std::FILE* out, std::string_view nameA, std::string_view nameB) const {
    std::fprintf(out, "%-9s %6s %6s %5s %7s  %16s  %9s %10s %9s %10s %9s %9s\n", "side", "won",
                 "lost", "tied", "share", "95% interval", "as player", "as computer",
                 "margin", "decisions", "median ms", "worst ms");
    Row(out, nameA, sides_[0]);
    Row(out, nameB, sides_[1]);
    int pairs = 0;
    double sum = 0;
    double squares = 0;
    for (std::size_t k = 0; k < pairs_.size(); ++k) {
        // Index k counts half points out of four, so k = 3 is a share of 0.75.
        const double share = static_cast<double>(k) / 4;  // A's share of the pair's two games
        pairs += pairs_[k];
        sum += pairs_[k] * share;
        squares += pairs_[k] * share * share;
    }
    if (pairs > 0) {
        const auto interval = MeanInterval(sum, squares, pairs);
        std::fprintf(out,
                     "pairs: %d; %s ahead in %d, even in %d, behind in %d; "
                     "%s's share over the pairs %.1f%%, 95%% interval %.1f%% .. %.1f%%\n",
                     pairs, std::string(nameA).c_str(), pairs_[4] + pairs_[3], pairs_[2],
                     pairs_[0] + pairs_[1], std::string(nameA).c_str(), 100 * sum / pairs,
                     100 * interval[0], 100 * interval[1]);
    }
    if (unfinished_ > 0) std::fprintf(out, "unfinished games (left out): %d\n", unfinished_);
}

}  // namespace dominoes::bench
