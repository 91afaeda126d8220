#pragma once

#include <QString>
#include <optional>

#include "Board.h"
#include "GameEvents.h"
#include "Tile.h"


namespace dominoes {

struct TableState;

// Where a tile was laid, told as a player sees it: beside the tile it was laid against ("to the
// right of 4-1"), rather than by its cell.
class PlaceWords {
public:
    // The laid tile a tile in `cell` went against, from the ledger of `state`, and how that one
    // lies; none for the first tile of a match or a cell the ledger does not hold.
    struct Against {
        Board::Cell cell;
        Face face;
    };
    static std::optional<Against> AgainstOf(const TableState& state, Board::Cell cell);
    // "to the right of 4-1", "above 3-3": the side of `against` that `cell` lies on, with the
    // tile against it named as `againstName` ("4-1", "the four one"). Empty where the cells do
    // not touch.
    static QString Beside(Board::Cell cell, Board::Cell against, const QString& againstName);
    // A tile laid, with where it went on the table `state`: "6-5 to the right of 4-1" (the tile
    // alone where nothing tells what it went against).
    static QString Laid(const TileLaid& laid, const TableState& state);
};

}  // namespace dominoes
