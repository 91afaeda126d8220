#include "FieldGrid.h"

#include <algorithm>
#include <cmath>

namespace dominoes {

QRect FieldGrid::CellRect(int column, int row) const {
    const double x0 = (column - firstColumn) * cellWidth;
    const double y0 = (row - firstRow) * cellHeight;
    const int left = static_cast<int>(std::lround(x0));
    const int top = static_cast<int>(std::lround(y0));
    const int right = static_cast<int>(std::lround(x0 + cellWidth));
    const int bottom = static_cast<int>(std::lround(y0 + cellHeight));
    return QRect(left, top, right - left, bottom - top);
}

std::optional<Board::Cell> FieldGrid::CellAt(const QPoint& point) const {
    const int column = firstColumn + static_cast<int>(std::floor(point.x() / cellWidth));
    const int row = firstRow + static_cast<int>(std::floor(point.y() / cellHeight));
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
    return std::min(Board::kSize - 1, firstColumn + static_cast<int>(view.width() / cellWidth) + 1);
}

int FieldGrid::LastRow(const QSize& view) const {
    return std::min(Board::kSize - 1, firstRow + static_cast<int>(view.height() / cellHeight) + 1);
}

}  // namespace dominoes
