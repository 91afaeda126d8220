#pragma once

#include <optional>
#include <vector>

#include "LegalPlay.h"
#include "Placement.h"
#include "Record.h"
#include "TableState.h"
#include "TileName.h"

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
    const Table28<ShortText>& hand = state.Of(seat).Hand;
    // The laid tiles a play can go against, in ledger order, read once.
    std::array<std::uint8_t, 28> entries{};
    std::array<unsigned, 28> pips{};
    int count = 0;
    for (int i = 1; i <= 28; ++i) {
        const unsigned mask = tile::PipSet(state.OpenEnds[i]);
        if (mask == 0 || (seat == Seat::Player && !Choosable(state, i))) continue;
        entries[static_cast<std::size_t>(count)] = static_cast<std::uint8_t>(i);
        pips[static_cast<std::size_t>(count)] = mask;
        ++count;
    }
    for (int k = 1; k <= 28; ++k) {
        const unsigned handPips = tile::PipSet(hand[k]);
        if (handPips == 0) continue;
        for (int j = 0; j < count; ++j) {
            if ((handPips & pips[static_cast<std::size_t>(j)]) == 0) continue;
            const int entry = entries[static_cast<std::size_t>(j)];
            const ShortText& target = state.OpenEnds[entry];
            const auto laying =
                Placement::Find(rules, state.board, state.OpenEnds[1], target, hand[k]);
            if (!laying) continue;
            LegalPlay play;
            play.slot = k;
            play.tile = hand[k];
            play.entry = entry;
            play.target = {record::Column(target), record::Row(target)};
            play.cell = laying->cell;
            play.laid = laying->laid;
            if (!visit(static_cast<const LegalPlay&>(play))) return;
        }
    }
}

}  // namespace dominoes
