#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

#include "Board.h"

namespace dominoes {

// Where the cells of the play field are drawn: the point of the board (in cells, fractions
// too) at the top left corner of the view, and the size of a cell in pixels. Cells are laid
// edge to edge, rounded to whole pixels so that neighbours always meet.
struct FieldGrid {
    double originColumn = 0;
    double originRow = 0;
    double cellWidth = 32.0;
    double cellHeight = 32.0;

    // The cell in the top left corner, even in part.
    int FirstColumn() const;
    int FirstRow() const;

    // The rectangle of a cell in view coordinates.
    QRect CellRect(int column, int row) const;
    QRect CellRect(Board::Cell cell) const { return CellRect(cell.column, cell.row); }
    // The cell a point of the view falls on, if it falls on the board.
    std::optional<Board::Cell> CellAt(const QPoint& point) const;
    // How many whole columns and rows a view of this size shows (at least one).
    int WholeColumns(const QSize& view) const;
    int WholeRows(const QSize& view) const;
    // The last column and row a view of this size shows, even in part (within the board).
    int LastColumn(const QSize& view) const;
    int LastRow(const QSize& view) const;

    bool operator==(const FieldGrid&) const = default;
};

}  // namespace dominoes
