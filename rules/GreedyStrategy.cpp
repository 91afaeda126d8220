/*
 * Picks or sorts plays by one shared comparison, so the tile chosen is also the first one in the
 * ranking.
 */
#include "GreedyStrategy.h"

#include <algorithm>

namespace dominoes {

// Equal plays compare false both ways, as stable_sort requires. With equal points, 6-2 and 5-3 tie
// at 8 pips, and 62 beats 53.
bool GreedyStrategy::Better(const LegalPlay& a, const LegalPlay& b) {
    if (a.points != b.points) return a.points > b.points;
    const int pipsA = a.tile.Pips();
    const int pipsB = b.tile.Pips();
    if (pipsA != pipsB) return pipsA > pipsB;
    // The tile's number, high pip then low pip: 66 down to 10 and 0.
    return a.tile.High() * 10 + a.tile.Low() > b.tile.High() * 10 + b.tile.Low();
}

std::size_t GreedyStrategy::Choose(const SeatView& view) {
    // An empty list also yields 0, so the caller must have at least one play.
    std::size_t best = 0;
    for (std::size_t i = 1; i < view.plays.size(); ++i) {
        if (Better(view.plays[i], view.plays[best])) best = i;
    }
    return best;
}

std::vector<LegalPlay> GreedyStrategy::Ranked(std::vector<LegalPlay> plays) {
    std::stable_sort(plays.begin(), plays.end(), Better);
    return plays;
}

}  // namespace dominoes
