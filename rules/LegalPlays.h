#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "LegalPlay.h"
#include "Placement.h"
#include "TableState.h"

namespace dominoes {

// The plays a side can make now, under the version in force. A query: it reads the table and
// changes nothing (not the cursor, not a flag, not a control).
//
// The computer may lay a tile against any laid tile. The player chooses the laid tile by a
// click on a free cell beside it, so only the laid tiles that some free cell chooses count,
// and only while a match is in play: picking is over, the play field is shown and GamePhase
// is 1 (the player's Big Six opening is made by a hand click, not by a play).
class LegalPlays {
public:
    // The laid tiles a play of a side can go against now, in ledger order, each with the pips a
    // tile must show to go there (Placement::OpenPips). They change only when the board, the
    // ledger or the version in force does: a side that draws searches the same ones again.
    struct Targets {
        std::array<std::uint8_t, 28> entries{};
        std::array<unsigned, 28> pips{};
        int count = 0;
    };
    static Targets TargetsOf(const TableState& state, Seat seat);

    // Visits the plays in the order the computer searches: hand slots 1..28, and for each the
    // ledger entries 1..28. `visit(const LegalPlay&)` returns false to stop. Points are left 0.
    template <typename Visit>
    static void ForEach(const TableState& state, Seat seat, Visit&& visit) {
        ForEachOn(state, seat, TargetsOf(state, seat), visit);
    }
    // The same on the targets worked out for the table as it stands.
    template <typename Visit>
    static void ForEachOn(const TableState& state, Seat seat, const Targets& targets, Visit&& visit);

    // The first play in that order.
    static std::optional<LegalPlay> First(const TableState& state, Seat seat);
    static std::optional<LegalPlay> First(const TableState& state, Seat seat, const Targets& targets);

    // The computer's search for its first play, made again after each draw: the laid tiles are
    // read once, and the open pips of each are worked out only when a tile that shares a pip
    // with it is tried, once for the whole turn (the board does not change while it draws).
    class ComputerSearch {
    public:
        // The search of a computer seat: the computer's, or at a table of more seats any seat
        // but the player's.
        explicit ComputerSearch(const TableState& state, Seat seat = Seat::Computer);
        // The seat's first play now, as First(state, seat) finds it.
        std::optional<LegalPlay> First();
        // The last pair of a hand slot and a ledger entry whose tiles share a pip, in the order
        // of the search (slots, then entries); none when no tile held shares one with a laid tile.
        // A First that found nothing has walked every slot and kept it; asked before the hand
        // changes again (the turn draws only after asking), it is read from there.
        struct Pair {
            int slot = 0;
            int entry = 0;
        };
        std::optional<Pair> LastSharingAPip() const;

    private:
        static constexpr std::uint8_t kUnknown = 0xff;
        const TableState& state_;
        const HandTiles& hand_;
        // Every laid tile, in ledger order, with its open pips (kUnknown until worked out); for
        // each pip, the laid tiles that show it, one bit each in that order; and the laid tiles
        // that may still take a tile (none of whose open pips were found to be none).
        std::array<std::uint8_t, 28> entries_{};
        std::array<std::uint8_t, 28> openPips_{};
        std::array<std::uint32_t, 7> showing_{};
        std::uint32_t open_ = 0;
        int count_ = 0;
        // What the last First that found nothing walked past: the last held slot sharing a pip
        // with a laid tile (0 for none) and those laid tiles, one bit each.
        bool walked_ = false;
        int lastSharingSlot_ = 0;
        std::uint32_t lastSharing_ = 0;
    };
    // Every play, in that order, with its points.
    static std::vector<LegalPlay> All(const TableState& state, Seat seat);
    // The count points a play would add at once: the fives after it where the version counts
    // them (Big Six), else 0.
    static int PointsOf(const TableState& state, const LegalPlay& play);
    // Whether the player can make plays now (a match in play, the play field shown).
    static bool PlayerMayPlay(const TableState& state);

private:
    // The targets among the ledger's tiles, from their open pips.
    static Targets TargetsFrom(const TableState& state, Seat seat, const Placement::LedgerPips& open);
    // Whether a click on a free cell can choose the laid tile of ledger entry i.
    static bool Choosable(const TableState& state, int entry);
};

template <typename Visit>
void LegalPlays::ForEachOn(const TableState& state, Seat seat, const Targets& targets, Visit&& visit) {
    if (targets.count == 0) return;
    const RuleTable rules = Placement::RulesFor(state.options.version);
    const HandTiles& hand = state.Of(seat).Hand;
    for (int k = 1; k <= 28; ++k) {
        const std::optional<Tile>& held = hand[static_cast<std::size_t>(k)];
        if (!held) continue;
        const unsigned handPips = held->PipSet();
        for (int j = 0; j < targets.count; ++j) {
            if ((handPips & targets.pips[static_cast<std::size_t>(j)]) == 0) continue;
            const int entry = targets.entries[static_cast<std::size_t>(j)];
            const LaidTile& target = *state.OpenEnds[static_cast<std::size_t>(entry)];
            const auto laying = Placement::Find(rules, state.board, state.OpenEnds[1], target, *held);
            if (!laying) continue;
            LegalPlay play;
            play.slot = k;
            play.tile = *held;
            play.entry = entry;
            play.target = target.cell;
            play.cell = laying->cell;
            play.laid = laying->face;
            if (!visit(static_cast<const LegalPlay&>(play))) return;
        }
    }
}

}  // namespace dominoes
