#pragma once

#include "Board.h"
#include "ShortText.h"

namespace dominoes {

// One play a side can make now: the tile of a hand slot laid against a laid tile.
struct LegalPlay {
    int slot = 0;           // hand slot 1..28
    ShortText tile;         // the tile name in that slot ("65.ico")
    int entry = 0;          // ledger entry (OpenEnds index) of the laid tile it goes against
    Board::Cell target{};   // the cell of that laid tile
    Board::Cell cell{};     // the cell where the tile would be laid
    ShortText laid;         // its pips as laid and its kind, as in a record ("567")
    int points = 0;         // count points the play adds at once (Big Six), else 0

    bool operator==(const LegalPlay& other) const {
        return slot == other.slot && tile == other.tile && entry == other.entry &&
               target.column == other.target.column && target.row == other.target.row &&
               cell.column == other.cell.column && cell.row == other.cell.row &&
               laid == other.laid && points == other.points;
    }
};

}  // namespace dominoes
