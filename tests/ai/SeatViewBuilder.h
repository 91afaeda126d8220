#pragma once

#include <cstdint>
#include <vector>

#include "Game.h"
#include "SeatView.h"

namespace dominoes::testing {

// Builds what a seat may know from a real table, for the tests of the Master player, until the
// engine builds seat views itself. It reads only public information: the seat's own hand, the
// ledger, the number of tiles in the other hand and the bone yard, scores and pass flags. A
// table carries no history, so the view has no lacks. The legal plays come from the engine's
// own placement, tried for every hand tile against every laid tile.
class SeatViewBuilder {
public:
    // The view of the computer seat.
    static SeatView ComputerView(Game& game, std::uint64_t seed);

    // Every play the engine's placement accepts for the tiles of `hand` (slots 1..28), against
    // the laid tiles in ledger order. The table is left as it was.
    static std::vector<LegalPlay> EnginePlays(Game& game, const Table28<ShortText>& hand);

    // The options in force as the view states them.
    static Version VersionOf(const TableState& s);
    static HandSize HandSizeOf(const TableState& s);

    // The mask of the tiles in a hand.
    static TileSet TilesOf(const Table28<ShortText>& hand);
};

}  // namespace dominoes::testing
