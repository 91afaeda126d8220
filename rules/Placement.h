#pragma once

#include <array>
#include <optional>

#include "Board.h"
#include "Ledger.h"
#include "Options.h"
#include "PlacementRule.h"
#include "LaidTile.h"

namespace dominoes {

// Where a tile goes against a laid tile: on the first side of the laid tile, in the order left,
// right, above, below, whose neighbour cell is empty and for which a row of the rule table
// holds. A query: it reads the board and changes nothing.
class Placement {
public:
    struct Laying {
        Board::Cell cell;  // the cell that receives the tile
        Face face;         // how it lies there
    };

    // The placement rows of a version (its entry in the table of versions).
    static RuleTable RulesFor(Version version);

    // `target` is the laid tile, `spinner` the tile in ledger entry 1 (the spinner, in a
    // version with one). Nothing when no side takes the tile.
    // The pips a tile must show to go against `target` at all: those of the sides whose
    // neighbour cell is free and for which some row holds for the laid tile (the first pip
    // left and above, the second right and below). A tile showing none of them fits nowhere.
    static unsigned OpenPips(RuleTable rules, const Board& board,
                             const std::optional<LaidTile>& spinner, const LaidTile& target);

    // The open pips of every laid tile of a ledger at once, by its entry (0 for a free entry),
    // the tile in entry 1 taken for the spinner.
    using LedgerPips = std::array<unsigned, 29>;
    static LedgerPips OpenPipsOfLedger(RuleTable rules, const Board& board, const Ledger::Entries& ledger);

    // How many sides of `target` could take a tile now, by the same test: its open ends.
    static int OpenSides(RuleTable rules, const Board& board,
                         const std::optional<LaidTile>& spinner, const LaidTile& target);

    static std::optional<Laying> Find(RuleTable rules, const Board& board,
                                      const std::optional<LaidTile>& spinner,
                                      const LaidTile& target, Tile tile);
};

}  // namespace dominoes
