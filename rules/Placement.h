#pragma once

#include <optional>

#include "Board.h"
#include "Options.h"
#include "PlacementRule.h"
#include "ShortText.h"

namespace dominoes {

// Where a tile goes against a laid tile: on the first side of the laid tile, in the order left,
// right, above, below, whose neighbour cell is empty and for which a row of the rule table
// holds. A query: it reads the board and changes nothing.
class Placement {
public:
    struct Laying {
        Board::Cell cell;   // the cell that receives the tile
        ShortText laid;     // its pips as laid and its kind ("567")
        ShortText picture;  // the picture drawn there ("56h.ico")
    };

    // The placement rows of a version (its entry in the table of versions).
    static RuleTable RulesFor(Version version);

    // `target` is the record of the laid tile, `tile` a tile name ("65.ico"), `spinner` the
    // record in ledger entry 1 (the spinner of Big Six). Nothing when no side takes the tile.
    static std::optional<Laying> Find(RuleTable rules, const Board& board,
                                      const ShortText& spinner, const ShortText& target,
                                      const ShortText& tile);
};

}  // namespace dominoes
