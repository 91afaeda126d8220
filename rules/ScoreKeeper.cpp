/*
 * Keeps the scores of match and game in the shared table state. During play, ComputeEndValues
 * stores the arm ends and CountFives turns them into count points, so the second relies on the
 * first having run since the last tile was laid. After a match, CreditMatch moves the match scores
 * into the totals, which GameOver then compares with the limit of the version and hand size.
 */
#include "ScoreKeeper.h"

#include "FivesCount.h"
#include "SideScoring.h"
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
    // Ends that were never computed are summed as four zeros.
    side.EndSum = FivesCount::Sum(s.EndValues.value_or(FivesCount::Values{0, 0, 0, 0}));
    const int points = FivesCount::FivesPoints(*side.EndSum);
    if (points == 0) return 0;
    // The points go to the seat's side: to its team in Partners.
    s.SideOf(seat).CountPoints += points;
    return points;
}

// Call it once per match: a second call would add the same match scores again.
void ScoreKeeper::CreditMatch() {
    TableState& s = state_;
    s.Player.TotalScore = static_cast<std::int16_t>(s.Player.TotalScore + s.Player.MatchScore);
    s.Computer.TotalScore =
        static_cast<std::int16_t>(s.Computer.TotalScore + s.Computer.MatchScore);
    // Starts at side 2 because Player and Computer are credited above.
    for (int side = 2; side < Seats::Sides(s.Players); ++side) {
        Side& lead = s.Of(Seats::LeadOf(s.Players, side));
        lead.TotalScore = static_cast<std::int16_t>(lead.TotalScore + lead.MatchScore);
    }
    ShowMatchAndTotals();
}

std::array<int, 4> ScoreKeeper::SideTotals(const TableState& state) {
    std::array<int, 4> totals{};
    for (int side = 0; side < Seats::Sides(state.Players); ++side) {
        totals[static_cast<std::size_t>(side)] = state.Of(Seats::LeadOf(state.Players, side)).TotalScore;
    }
    return totals;
}

ScoreKeeper::GameResult ScoreKeeper::GameOver() const {
    if (state_.Players != Seating::Two) {
        const SideScoring::GameEnd end = SideScoring::GameOver(SideTotals(state_), Seats::Sides(state_.Players),
                                                               GameLimit(state_.options));
        if (!end.over) return {};
        // A negative winner stands for a tie.
        if (end.winner < 0) return {true, std::nullopt};
        return {true, Seats::LeadOf(state_.Players, end.winner)};
    }
    const int player = state_.Player.TotalScore;
    const int computer = state_.Computer.TotalScore;
    const int limit = GameLimit(state_.options);
    // Both tests are strict: with a limit of 99, 100 to 95 ends the game but 99 to 95 does not.
    if (computer > player && computer > limit) return {true, Seat::Computer};
    if (player > computer && player > limit) return {true, Seat::Player};
    // Equal totals above the limit are a tie in every version.
    if (player == computer && computer > limit) return {true, std::nullopt};
    return {};
}

// Adding 2 before the whole-number division rounds to the nearest five: a raw 12 gives 14 / 5 * 5
// = 10, and 13 gives 15. The count points are added after rounding.
int ScoreKeeper::NearestFive(int raw, int countPoints) {
    if (raw > 100) return raw;
    return (raw + 2) / 5 * 5 + countPoints;
}

int ScoreKeeper::GameLimit(const Options& options) {
    return Versions::Of(options.version).GameLimit(options.handSize);
}

}  // namespace dominoes
