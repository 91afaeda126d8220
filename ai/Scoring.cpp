/*
 * Scores the end of a match from pips and count points, and tells whether the totals then decide
 * the game. WentOut and Blocked build the MatchResult; GameResult takes totals to which its scores
 * have already been added.
 */
#include "Scoring.h"

#include "ScoreKeeper.h"
#include "Versions.h"

namespace dominoes::ai {

namespace {
// The versions that count fives, known to the compiler: scored at the end of every playout.
constexpr std::uint32_t kCountFives = Versions::BitsWhere([](const VersionInfo& v) { return v.countsFives; });
}  // namespace

int Scoring::GameLimit(Version version, HandSize handSize) {
    Options options;
    options.version = version;
    options.handSize = handSize;
    return ScoreKeeper::GameLimit(options);
}

MatchResult Scoring::WentOut(Version version, int winner, int loserPips,
                             const std::array<int, 2>& count) {
    MatchResult r;
    const int loser = 1 - winner;
    const bool fives = Versions::Has(kCountFives, version);
    r.winner = winner;
    r.score[static_cast<std::size_t>(winner)] =
        fives ? ScoreKeeper::NearestFive(loserPips, count[static_cast<std::size_t>(winner)]) : loserPips;
    // Where fives count, the loser keeps its count points; elsewhere only the winner scores.
    r.score[static_cast<std::size_t>(loser)] = fives ? count[static_cast<std::size_t>(loser)] : 0;
    return r;
}

MatchResult Scoring::Blocked(Version version, const std::array<int, 2>& pips,
                             const std::array<int, 2>& count) {
    MatchResult r;
    // Equal pips leave the default result: winner -1 and no score for either seat, count points
    // included.
    if (pips[0] == pips[1]) return r;
    const int winner = pips[0] < pips[1] ? 0 : 1;
    // Pips of 12 and 20 make seat 0 the winner with a difference of 8.
    const int difference = pips[static_cast<std::size_t>(1 - winner)] - pips[static_cast<std::size_t>(winner)];
    const bool fives = Versions::Has(kCountFives, version);
    const int score = fives ? ScoreKeeper::NearestFive(difference, count[static_cast<std::size_t>(winner)]) : difference;
    // A Big Six winner that scores nothing wins nothing: the count points of both are dropped.
    if (score == 0) return r;
    r.winner = winner;
    r.score[static_cast<std::size_t>(winner)] = score;
    r.score[static_cast<std::size_t>(1 - winner)] = fives ? count[static_cast<std::size_t>(1 - winner)] : 0;
    return r;
}

// The limit itself does not end a game: with limit 99, 99 to 80 gives -1, 100 to 80 gives 1 and
// 100 to 100 gives 0.5. When both are past it, the higher total wins.
double Scoring::GameResult(int ownTotal, int otherTotal, int limit) {
    if (ownTotal > otherTotal && ownTotal > limit) return 1.0;
    if (otherTotal > ownTotal && otherTotal > limit) return 0.0;
    if (ownTotal == otherTotal && ownTotal > limit) return 0.5;
    return -1.0;
}

}  // namespace dominoes::ai
