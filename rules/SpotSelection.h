#pragma once

#include <optional>

#include "Board.h"

namespace dominoes {

// The first click of a play: an empty board cell beside a laid tile chooses that tile.
// Neighbours are always probed left, right, above, below. Queries on the board only.
class SpotSelection {
public:
    // The cell can be chosen: it is empty and a laid tile touches it.
    static bool CanChoose(const Board& board, int column, int row);
    // The laid tile a chosen cell stands for: the cell itself when it holds a tile, else its
    // first laid neighbour; column 1, row 1 when it has none.
    static Board::Cell AdjustSpot(const Board& board, int column, int row);
    // A cell whose click chooses the laid tile at `target`: an empty neighbour of it whose
    // first laid neighbour is that tile, tried left, right, above, below. Nothing when every
    // empty neighbour stands for another tile.
    static std::optional<Board::Cell> CellChoosing(const Board& board, Board::Cell target);
};

}  // namespace dominoes
