/*
 * Converts between board cells and view pixels. A cell's distance from the origin times the cell
 * size gives its pixels, and dividing by that size leads back to the cell.
 */
#include "FieldGrid.h"

#include <algorithm>
#include <cmath>

namespace dominoes {

// The 1e-9 absorbs rounding error in the origin: 2.9999999999 counts as column 3, not 2.
int FieldGrid::FirstColumn() const { return std::max(0, static_cast<int>(std::floor(originColumn + 1e-9))); }

int FieldGrid::FirstRow() const { return std::max(0, static_cast<int>(std::floor(originRow + 1e-9))); }

QRect FieldGrid::CellRect(int column, int row) const {
    const double x0 = (column - originColumn) * cellWidth;
    const double y0 = (row - originRow) * cellHeight;
    const int left = static_cast<int>(std::lround(x0));
    const int top = static_cast<int>(std::lround(y0));
    // Rounding the far edge itself, not the width, makes it match the next cell's near edge. At
    // width 32.5 from origin 0, column 0 spans 0 to 33 and column 1 spans 33 to 65.
    const int right = static_cast<int>(std::lround(x0 + cellWidth));
    const int bottom = static_cast<int>(std::lround(y0 + cellHeight));
    return QRect(left, top, right - left, bottom - top);
}

std::optional<Board::Cell> FieldGrid::CellAt(const QPoint& point) const {
    const int column = static_cast<int>(std::floor(originColumn + point.x() / cellWidth + 1e-9));
    const int row = static_cast<int>(std::floor(originRow + point.y() / cellHeight + 1e-9));
    if (!Board::OnBoard(column, row)) return std::nullopt;
    return Board::Cell{column, row};
}

int FieldGrid::WholeColumns(const QSize& view) const {
    return std::max(1, static_cast<int>(view.width() / cellWidth));
}

int FieldGrid::WholeRows(const QSize& view) const {
    return std::max(1, static_cast<int>(view.height() / cellHeight));
}

int FieldGrid::LastColumn(const QSize& view) const {
    return std::min(Board::kSize - 1, static_cast<int>(std::floor(originColumn + view.width() / cellWidth)));
}

int FieldGrid::LastRow(const QSize& view) const {
    return std::min(Board::kSize - 1, static_cast<int>(std::floor(originRow + view.height() / cellHeight)));
}

}  // namespace dominoes
