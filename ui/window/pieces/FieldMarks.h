#pragma once

#include <optional>
#include <vector>

#include "Board.h"
#include "Tile.h"

namespace dominoes {

// What the play field marks besides the tiles: the last tiles laid, the cell the player has
// chosen and the laid tile it stands for, and where a tile of the hand would land. The marks
// are outlines of different weight and line, never colour alone.
struct FieldMarks {
    std::optional<Board::Cell> computerLast;  // a strong frame
    // At a table of more than two seats: the last tiles of the other computer seats, the one
    // above being the latest, each in a lighter frame.
    std::vector<Board::Cell> othersLast;
    std::optional<Board::Cell> playerLast;    // a quiet frame
    std::optional<Board::Cell> chosen;        // the chosen empty cell
    std::optional<Board::Cell> target;        // the laid tile it stands for
    // Where the tile pointed at would land, drawn as the outline of its picture there, with
    // the points it would score (shown when `showPoints`).
    std::optional<Board::Cell> landing;
    std::optional<Face> landingFace;
    int landingPoints = 0;
    bool showPoints = false;
    // While a tile of the hand is dragged: the cells where it would lie, lit up.
    std::vector<Board::Cell> fits;
    // A cell whose tile is not drawn yet: it is still travelling there.
    std::optional<Board::Cell> travelling;

    bool operator==(const FieldMarks&) const = default;
};

}  // namespace dominoes
