/*
 * Finds the plays open to a seat by narrowing step by step: the open pips of the laid tiles give
 * the targets, a held tile must share a pip with a target, and Placement::Find then decides
 * whether and how it lies. Targets serve any seat and can be reused between searches.
 * ComputerSearch does the same work lazily for a seat that draws, keeping what it learned about
 * the laid tiles from one First to the next. Both hold only as long as the board, the ledger and
 * the version stay as they were.
 */
#include "LegalPlays.h"

#include <bit>

#include "FivesCount.h"
#include "SpotSelection.h"
#include "Versions.h"

namespace dominoes {

bool LegalPlays::PlayerMayPlay(const TableState& state) {
    return state.GamePhase == Phase::Playing && state.FieldShown && !state.Picking;
}

// The entry must hold a laid tile, as it is read unchecked; TargetsFrom asks only about entries
// with open pips. Two conditions must hold: the lookup by cell leads back to this very entry, and
// some cell chooses it.
bool LegalPlays::Choosable(const TableState& state, int entry) {
    const Board::Cell target = state.OpenEnds[static_cast<std::size_t>(entry)]->cell;
    // A click chooses the first record whose key names the adjusted cell.
    return Ledger::EntryAt(state.OpenEnds, target.column, target.row) == entry &&
           SpotSelection::CellChoosing(state.board, target).has_value();
}

LegalPlays::Targets LegalPlays::TargetsOf(const TableState& state, Seat seat) {
    // Asked before the open pips of the whole ledger are worked out, which would be wasted when
    // the player may not play.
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
        // Targets are packed from index 0 while the ledger is walked upwards, so they stay in
        // ledger order, and 28 entries at most fit the arrays.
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
    // Returning false stops the walk at the first play; if the visitor is never called, the result
    // stays empty.
    ForEachOn(state, seat, targets, [&first](const LegalPlay& play) {
        first = play;
        return false;
    });
    return first;
}

// Keeps references to the state and the hand, so both must outlive the search. The laid tiles are
// copied once here, but the hand is read anew by each First, which is how drawn tiles are seen.
LegalPlays::ComputerSearch::ComputerSearch(const TableState& state, Seat seat)
    : state_(state), hand_(state.Of(seat).Hand) {
    // Worked out in locals and kept at the end, not written back at every laid tile.
    std::array<std::uint32_t, 7> showing{};
    std::size_t n = 0;
    for (int i = 1; i <= 28; ++i) {
        const std::optional<LaidTile>& laid = state.OpenEnds[static_cast<std::size_t>(i)];
        if (!laid) continue;
        entries_[n] = static_cast<std::uint8_t>(i);
        // Bit n stands for entries_[n], not for ledger entry n. With entries 1, 2 and 4 laid,
        // their bits are 0, 1 and 2, and open_ starts as binary 111. A double sets the same bit
        // twice, which does no harm.
        showing[laid->face.first] |= std::uint32_t{1} << n;
        showing[laid->face.second] |= std::uint32_t{1} << n;
        ++n;
    }
    openPips_.fill(kUnknown);
    showing_ = showing;
    count_ = static_cast<int>(n);
    open_ = n == 0 ? 0 : (std::uint32_t{1} << n) - 1;
}

std::optional<LegalPlay> LegalPlays::ComputerSearch::First() {
    const TableState& s = state_;
    const RuleTable rules = Placement::RulesFor(s.options.version);
    const HandTiles& hand = hand_;
    int lastSlot = 0;
    std::uint32_t lastSharing = 0;
    // Cleared first, so that a return with a play leaves LastSharingAPip to search for itself
    // instead of reading an older walk.
    walked_ = false;
    for (int k = 1; k <= 28; ++k) {
        const std::optional<Tile>& held = hand[static_cast<std::size_t>(k)];
        if (!held) continue;
        const unsigned handPips = held->PipSet();
        // A laid tile's open pips are among the pips it shows: only those showing one of the
        // held tile's pips are tried, in ledger order.
        const std::uint32_t sharing = showing_[held->High()] | showing_[held->Low()];
        // Noted before open_ is applied: the last sharing pair also counts laid tiles that can no
        // longer take a tile.
        if (sharing != 0) {
            lastSlot = k;
            lastSharing = sharing;
        }
        // Takes the lowest bit first and then clears it, which keeps ledger order: binary 1010
        // gives j = 1, then j = 3.
        for (std::uint32_t tried = sharing & open_; tried != 0; tried &= tried - 1) {
            const auto j = static_cast<std::size_t>(std::countr_zero(tried));
            const LaidTile& target = *s.OpenEnds[entries_[j]];
            if (openPips_[j] == kUnknown) {
                openPips_[j] = static_cast<std::uint8_t>(Placement::OpenPips(rules, s.board, s.OpenEnds[1], target));
                // This drops the laid tile for the hand tiles still to come and for later calls of
                // First; for the present one the test below skips it.
                if (openPips_[j] == 0) open_ &= ~(std::uint32_t{1} << j);
            }
            if ((handPips & openPips_[j]) == 0) continue;
            const auto laying = Placement::Find(rules, s.board, s.OpenEnds[1], target, *held);
            if (!laying) continue;
            LegalPlay play;
            play.slot = k;
            play.tile = *held;
            play.entry = entries_[j];
            play.target = target.cell;
            play.cell = laying->cell;
            play.laid = laying->face;
            return play;
        }
    }
    walked_ = true;
    lastSharingSlot_ = lastSlot;
    lastSharing_ = lastSharing;
    return std::nullopt;
}

std::optional<LegalPlays::ComputerSearch::Pair> LegalPlays::ComputerSearch::LastSharingAPip() const {
    if (walked_) {
        if (lastSharingSlot_ == 0) return std::nullopt;
        // The highest set bit is the last entry in ledger order: for binary 110 there are 29
        // leading zeros, and 31 - 29 gives index 2. The mask is not zero here, because it is saved
        // together with a slot.
        return Pair{lastSharingSlot_, entries_[static_cast<std::size_t>(31 - std::countl_zero(lastSharing_))]};
    }
    unsigned laidPips = 0;
    for (std::size_t pip = 0; pip < showing_.size(); ++pip) {
        if (showing_[pip] != 0) laidPips |= 1u << pip;
    }
    const HandTiles& hand = hand_;
    // Walks the slots downwards, so the first match is the last slot in search order. The pip test
    // also ensures that the mask below has a bit set, without which the index would be -1.
    for (int k = 28; k >= 1; --k) {
        const std::optional<Tile>& held = hand[static_cast<std::size_t>(k)];
        if (!held || (held->PipSet() & laidPips) == 0) continue;
        // The laid tiles showing one of its pips, one bit each in ledger order: the last of them.
        const std::uint32_t sharing = showing_[held->High()] | showing_[held->Low()];
        return Pair{k, entries_[static_cast<std::size_t>(31 - std::countl_zero(sharing))]};
    }
    return std::nullopt;
}

int LegalPlays::PointsOf(const TableState& state, const LegalPlay& play) {
    if (!Versions::Of(state.options.version).countsFives) return 0;
    // The tile is handed over beside the board and ledger, which stay unchanged, so the ends are
    // counted as if it had been laid.
    const LaidTile laid{play.laid, play.cell, play.target};
    return FivesCount::FivesPoints(
        FivesCount::Sum(FivesCount::EndValuesWith(state.board, state.OpenEnds, laid)));
}

std::vector<LegalPlay> LegalPlays::All(const TableState& state, Seat seat) {
    std::vector<LegalPlay> plays;
    ForEach(state, seat, [&](const LegalPlay& play) {
        plays.push_back(play);
        // The points go into the stored copy, since the visitor gets the play as const and with
        // its points still 0.
        plays.back().points = PointsOf(state, play);
        return true;
    });
    return plays;
}

}  // namespace dominoes
