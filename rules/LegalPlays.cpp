/*
 * Answers questions about legal plays on top of the ForEach search, without changing the table.
 * First stops that search at once, while All runs it to the end and fills in the points.
 */
#include "LegalPlays.h"

#include "FivesCount.h"
#include "SpotSelection.h"
#include "Versions.h"

namespace dominoes {

bool LegalPlays::PlayerMayPlay(const TableState& state) {
    return state.GamePhase == Phase::Playing && state.FieldShown && !state.Picking;
}

// The entry must hold a laid tile, since it is dereferenced unchecked; ForEach skips empty entries
// before asking.
bool LegalPlays::Choosable(const TableState& state, int entry) {
    const Board::Cell target = state.OpenEnds[static_cast<std::size_t>(entry)]->cell;
    // A click chooses the first record whose key names the adjusted cell.
    return Ledger::EntryAt(state.OpenEnds, target.column, target.row) == entry &&
           SpotSelection::CellChoosing(state.board, target).has_value();
}

std::optional<LegalPlay> LegalPlays::First(const TableState& state, Seat seat) {
    std::optional<LegalPlay> first;
    ForEach(state, seat, [&first](const LegalPlay& play) {
        first = play;
        // Returning false ends the search, so points stay 0 in this result.
        return false;
    });
    return first;
}

int LegalPlays::PointsOf(const TableState& state, const LegalPlay& play) {
    if (!Versions::Of(state.options.version).countsFives) return 0;
    // The tile is described as if already laid and passed along with the unchanged board and
    // ledger.
    const LaidTile laid{play.laid, play.cell, play.target};
    return FivesCount::FivesPoints(
        FivesCount::Sum(FivesCount::EndValuesWith(state.board, state.OpenEnds, laid)));
}

std::vector<LegalPlay> LegalPlays::All(const TableState& state, Seat seat) {
    std::vector<LegalPlay> plays;
    ForEach(state, seat, [&](const LegalPlay& play) {
        plays.push_back(play);
        plays.back().points = PointsOf(state, play);
        return true;
    });
    return plays;
}

}  // namespace dominoes
