#include "Scoring.h"

namespace dominoes::ai {

int Scoring::FivesPoints(int endSum) {
    if (endSum <= 0 || endSum % 5 != 0) return 0;
    if (endSum <= 35) return endSum;
    if (endSum <= 50) return 35;
    return 0;
}

int Scoring::NearestFive(int raw, int countPoints) {
    if (raw > 100) return raw;
    return (raw + 2) / 5 * 5 + countPoints;
}

int Scoring::GameLimit(Version version, HandSize handSize) {
    if (version != Version::BigSix) return 99;
    if (handSize == HandSize::Seven) return 149;
    if (handSize == HandSize::Nine) return 199;
    return 99;
}

MatchResult Scoring::WentOut(Version version, int winner, int loserPips,
                             const std::array<int, 2>& count) {
    MatchResult r;
    const int loser = 1 - winner;
    const bool bigSix = version == Version::BigSix;
    r.winner = winner;
    r.score[static_cast<std::size_t>(winner)] =
        bigSix ? NearestFive(loserPips, count[static_cast<std::size_t>(winner)]) : loserPips;
    r.score[static_cast<std::size_t>(loser)] = bigSix ? count[static_cast<std::size_t>(loser)] : 0;
    return r;
}

MatchResult Scoring::Blocked(Version version, const std::array<int, 2>& pips,
                             const std::array<int, 2>& count) {
    MatchResult r;
    if (pips[0] == pips[1]) return r;
    const int winner = pips[0] < pips[1] ? 0 : 1;
    const int difference = pips[static_cast<std::size_t>(1 - winner)] - pips[static_cast<std::size_t>(winner)];
    const bool bigSix = version == Version::BigSix;
    const int score = bigSix ? NearestFive(difference, count[static_cast<std::size_t>(winner)]) : difference;
    // A Big Six winner that scores nothing wins nothing: the count points of both are dropped.
    if (score == 0) return r;
    r.winner = winner;
    r.score[static_cast<std::size_t>(winner)] = score;
    r.score[static_cast<std::size_t>(1 - winner)] = bigSix ? count[static_cast<std::size_t>(1 - winner)] : 0;
    return r;
}

double Scoring::GameResult(int ownTotal, int otherTotal, int limit) {
    if (ownTotal > otherTotal && ownTotal > limit) return 1.0;
    if (otherTotal > ownTotal && otherTotal > limit) return 0.0;
    if (ownTotal == otherTotal && ownTotal > limit) return 0.5;
    return -1.0;
}

}  // namespace dominoes::ai
