#pragma once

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
    // Visits the plays in the order the computer searches: hand slots 1..28, and for each the
    // ledger entries 1..28. `visit(const LegalPlay&)` returns false to stop. Points are left 0.
    template <typename Visit>
    static void ForEach(const TableState& state, Seat seat, Visit&& visit);

    // The first play in that order.
    static std::optional<LegalPlay> First(const TableState& state, Seat seat);
    // Every play, in that order, with its points.
    static std::vector<LegalPlay> All(const TableState& state, Seat seat);
    // The count points a play would add at once: the fives after it where the version counts
    // them (Big Six), else 0.
    static int PointsOf(const TableState& state, const LegalPlay& play);
    // Whether the player can make plays now (a match in play, the play field shown).
    static bool PlayerMayPlay(const TableState& state);

private:
    // Whether a click on a free cell can choose the laid tile of ledger entry i.
    static bool Choosable(const TableState& state, int entry);
};

template <typename Visit>
void LegalPlays::ForEach(const TableState& state, Seat seat, Visit&& visit) {
    if (seat == Seat::Player && !PlayerMayPlay(state)) return;
    const RuleTable rules = Placement::RulesFor(state.options.version);
    const HandTiles& hand = state.Of(seat).Hand;
    // The laid tiles a play can go against, in ledger order, read once.
    std::array<std::uint8_t, 28> entries{};
    std::array<unsigned, 28> pips{};
    int count = 0;
    for (int i = 1; i <= 28; ++i) {
        const std::optional<LaidTile>& laid = state.OpenEnds[static_cast<std::size_t>(i)];
        if (!laid || (seat == Seat::Player && !Choosable(state, i))) continue;
        // Only a free side that a row lets take a tile can, and only one of the pip it shows.
        const unsigned mask = Placement::OpenPips(rules, state.board, state.OpenEnds[1], *laid);
        if (mask == 0) continue;
        entries[static_cast<std::size_t>(count)] = static_cast<std::uint8_t>(i);
        pips[static_cast<std::size_t>(count)] = mask;
        ++count;
    }
    for (int k = 1; k <= 28; ++k) {
        const std::optional<Tile>& held = hand[static_cast<std::size_t>(k)];
        if (!held) continue;
        const unsigned handPips = held->PipSet();
        for (int j = 0; j < count; ++j) {
            if ((handPips & pips[static_cast<std::size_t>(j)]) == 0) continue;
            const int entry = entries[static_cast<std::size_t>(j)];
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
