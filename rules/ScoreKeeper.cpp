/*
 * Keeps count points and totals in the shared table state. A fives count reads the end values
 * stored by the step before it, and the game-over test reads totals that crediting a match has
 * raised.
 */
#include "ScoreKeeper.h"

#include "FivesCount.h"
#include "Versions.h"

namespace dominoes {

void ScoreKeeper::ShowScoreLabels() {
    // The match column starts at the match scores, 0 while the match is played, and then
    // follows the count points.
    state_.ScoresShown = true;
    state_.MatchScored = false;
}

void ScoreKeeper::ShowMatchAndTotals() { state_.MatchScored = true; }

void ScoreKeeper::ComputeEndValues() {
    state_.EndValues = FivesCount::EndValues(state_.board, state_.OpenEnds);
}

int ScoreKeeper::CountFives(Seat seat) {
    TableState& s = state_;
    Side& side = s.Of(seat);
    // Works on the stored values, so they must be computed after the play first; with none stored,
    // four zeros are summed.
    side.EndSum = FivesCount::Sum(s.EndValues.value_or(FivesCount::Values{0, 0, 0, 0}));
    const int points = FivesCount::FivesPoints(*side.EndSum);
    if (points == 0) return 0;
    side.CountPoints += points;
    return points;
}

// Adds on each call, so a match must be credited only once.
void ScoreKeeper::CreditMatch() {
    TableState& s = state_;
    s.Player.TotalScore = static_cast<std::int16_t>(s.Player.TotalScore + s.Player.MatchScore);
    s.Computer.TotalScore =
        static_cast<std::int16_t>(s.Computer.TotalScore + s.Computer.MatchScore);
    ShowMatchAndTotals();
}

ScoreKeeper::GameResult ScoreKeeper::GameOver() const {
    const int player = state_.Player.TotalScore;
    const int computer = state_.Computer.TotalScore;
    const int limit = GameLimit(state_.options);
    // The limit itself does not end the game: at a limit of 99, a total of 99 plays on and 100 can
    // win.
    if (computer > player && computer > limit) return {true, Seat::Computer};
    if (player > computer && player > limit) return {true, Seat::Player};
    // Equal totals above the limit are a tie in every version.
    if (player == computer && computer > limit) return {true, std::nullopt};
    return {};
}

int ScoreKeeper::NearestFive(int raw, int countPoints) {
    if (raw > 100) return raw;
    // Adding 2 before the integer division rounds to the nearest five: 12 gives 10 and 13 gives
    // 15. The count points are added unrounded.
    return (raw + 2) / 5 * 5 + countPoints;
}

int ScoreKeeper::GameLimit(const Options& options) {
    return Versions::Of(options.version).GameLimit(options.handSize);
}

}  // namespace dominoes
