#pragma once

#include <QPointF>
#include <QSize>
#include <optional>
#include <vector>

#include "Board.h"
#include "FieldGrid.h"

namespace dominoes {

// Where the play field's view must go so that cells come into sight, worked out from where the
// cells are drawn now (a grid) and the size of the view. In whole cells, as the documented
// field scrolls, or between them, as the field fitted to the layout does.
class FieldSight {
public:
    // Whether a cell, and `margin` cells around it (within the board), are wholly in view.
    static bool InView(const FieldGrid& grid, QSize view, Board::Cell cell, int margin = 0);
    // Where the view goes so that every cell, with a margin of one cell, is in view: the block
    // of them all in the middle of the view where it fits, else the last cell's; none when they
    // are in view already.
    static std::optional<QPointF> ToShow(const FieldGrid& grid, QSize view, const std::vector<Board::Cell>& cells,
                                         bool wholeCells);
    // Where the view goes, moving as little as it can, so that a cell is wholly in view.
    static QPointF ToShowCell(const FieldGrid& grid, QSize view, Board::Cell cell, bool wholeCells);
};

}  // namespace dominoes
