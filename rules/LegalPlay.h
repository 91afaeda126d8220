#pragma once

#include "Board.h"
#include "Tile.h"

namespace dominoes {

// One play a side can make now: the tile of a hand slot laid against a laid tile.
struct LegalPlay {
    int slot = 0;           // hand slot 1..28
    Tile tile;              // the tile in that slot
    int entry = 0;          // ledger entry (OpenEnds index) of the laid tile it goes against
    Board::Cell target{};   // the cell of that laid tile
    Board::Cell cell{};     // the cell where the tile would be laid
    Face laid;              // how it would lie there
    int points = 0;         // count points the play adds at once (Big Six), else 0

    bool operator==(const LegalPlay& other) const {
        return slot == other.slot && tile == other.tile && entry == other.entry &&
               target.column == other.target.column && target.row == other.target.row &&
               cell.column == other.cell.column && cell.row == other.cell.row &&
               laid == other.laid && points == other.points;
    }
};

}  // namespace dominoes
