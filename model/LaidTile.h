#pragma once

#include <optional>

#include "Board.h"
#include "Tile.h"

namespace dominoes {

// A tile on the board as the ledger keeps it: how it lies, its cell, and the cell of the laid
// tile it was laid against (none for the first tile of a match).
struct LaidTile {
    Face face;
    Board::Cell cell{};
    std::optional<Board::Cell> against;

    constexpr Tile Of() const { return face.Of(); }
    bool operator==(const LaidTile&) const = default;
};

}  // namespace dominoes
