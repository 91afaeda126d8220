#include "LegalPlays.h"

#include "FivesCount.h"
#include "SpotSelection.h"
#include "Versions.h"

namespace dominoes {

bool LegalPlays::PlayerMayPlay(const TableState& state) {
    return state.GamePhase == Phase::Playing && state.FieldShown && !state.Picking;
}

bool LegalPlays::Choosable(const TableState& state, int entry) {
    const Board::Cell target = state.OpenEnds[static_cast<std::size_t>(entry)]->cell;
    // A click chooses the first record whose key names the adjusted cell.
    return Ledger::EntryAt(state.OpenEnds, target.column, target.row) == entry &&
           SpotSelection::CellChoosing(state.board, target).has_value();
}

LegalPlays::Targets LegalPlays::TargetsOf(const TableState& state, Seat seat) {
    if (seat == Seat::Player && !PlayerMayPlay(state)) return Targets{};
    return TargetsFrom(state, seat,
                       Placement::OpenPipsOfLedger(Placement::RulesFor(state.options.version), state.board,
                                                   state.OpenEnds));
}

LegalPlays::Targets LegalPlays::TargetsFrom(const TableState& state, Seat seat,
                                            const Placement::LedgerPips& open) {
    Targets targets;
    if (seat == Seat::Player && !PlayerMayPlay(state)) return targets;
    for (int i = 1; i <= 28; ++i) {
        // Only a free side that a row lets take a tile can, and only one of the pip it shows.
        const unsigned mask = open[static_cast<std::size_t>(i)];
        if (mask == 0 || (seat == Seat::Player && !Choosable(state, i))) continue;
        const auto n = static_cast<std::size_t>(targets.count++);
        targets.entries[n] = static_cast<std::uint8_t>(i);
        targets.pips[n] = mask;
    }
    return targets;
}

std::optional<LegalPlay> LegalPlays::First(const TableState& state, Seat seat) {
    return First(state, seat, TargetsOf(state, seat));
}

std::optional<LegalPlay> LegalPlays::First(const TableState& state, Seat seat, const Targets& targets) {
    std::optional<LegalPlay> first;
    ForEachOn(state, seat, targets, [&first](const LegalPlay& play) {
        first = play;
        return false;
    });
    return first;
}

int LegalPlays::PointsOf(const TableState& state, const LegalPlay& play) {
    if (!Versions::Of(state.options.version).countsFives) return 0;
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
