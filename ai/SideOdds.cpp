/*
 * Settles a finished game from the totals, hands two sides straight to GameOdds, and combines more
 * sides from their pairwise chances.
 */
#include "SideOdds.h"

#include <algorithm>

#include "GameOdds.h"
#include "SideScoring.h"
#include "Versions.h"

namespace dominoes::ai {

double SideOdds::WinChance(Version version, HandSize handSize, int limit, const std::array<int, 4>& totals,
                           int sides, int side, int winner) {
    const SideScoring::GameEnd end = SideScoring::GameOver(totals, sides, limit);
    const auto at = [&](int s) { return totals[static_cast<std::size_t>(s)]; };
    if (end.over) {
        if (end.winner >= 0) return end.winner == side ? 1.0 : 0.0;
        int top = 0;
        for (int s = 0; s < sides; ++s) top = std::max(top, at(s));
        int shared = 0;
        for (int s = 0; s < sides; ++s) shared += at(s) == top ? 1 : 0;
        // With no winner, two sides sharing the top total get 0.5 each and the others 0.
        return at(side) == top ? 1.0 / shared : 0.0;
    }
    const bool winnerOpens = Versions::Of(version).opening == VersionInfo::Opening::WinnerChooses;
    const auto opener = [&](int a, int b) {
        // When a third side won the match, neither of this pair opens by choice, so their chance
        // is read for the highest double.
        if (!winnerOpens || winner < 0 || (winner != a && winner != b)) return GameOdds::Opener::HighestDouble;
        return winner == a ? GameOdds::Opener::Own : GameOdds::Opener::Other;
    };
    if (sides == 2) return GameOdds::WinChance(version, handSize, limit, at(side), at(1 - side), opener(side, 1 - side));
    double mine = 0;
    double all = 0;
    for (int a = 0; a < sides; ++a) {
        double weight = 1;
        for (int b = 0; b < sides; ++b) {
            if (b != a) weight *= GameOdds::WinChance(version, handSize, limit, at(a), at(b), opener(a, b));
        }
        all += weight;
        if (a == side) mine = weight;
    }
    // Weights of 0.3, 0.2 and 0.1 give the first side 0.5. If every product is zero, equal shares
    // avoid dividing by zero.
    return all > 0 ? mine / all : 1.0 / sides;
}

}  // namespace dominoes::ai
