#include "GreedyStrategy.h"

#include <algorithm>

#include "TileName.h"

namespace dominoes {

bool GreedyStrategy::Better(const LegalPlay& a, const LegalPlay& b) {
    if (a.points != b.points) return a.points > b.points;
    const int pipsA = tile::Pips(a.tile);
    const int pipsB = tile::Pips(b.tile);
    if (pipsA != pipsB) return pipsA > pipsB;
    return tile::Number(a.tile) > tile::Number(b.tile);
}

std::size_t GreedyStrategy::Choose(const SeatView& view) {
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
