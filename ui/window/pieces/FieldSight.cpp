/*
 * Computes view origins, measured in cells, and leaves the moving to the caller. ToShow() first
 * asks InView() about each cell and gives no answer if nothing has to move; otherwise it centres a
 * block of cells. ToShowCell() shifts the present origin by the least amount and returns it
 * unchanged when the cell already fits. No state is kept between calls.
 */
#include "FieldSight.h"

#include <algorithm>
#include <tuple>

namespace dominoes {

namespace {
constexpr int kCells = Board::kSize;

// The cells from `cell` out to `margin` cells around it, within the board: first and last.
std::pair<Board::Cell, Board::Cell> Around(Board::Cell cell, int margin) {
    // The margin is cut at the board's edge: column 0 with margin 1 gives columns 0 to 1, so a
    // cell there can still count as in view.
    const int last = kCells - 1;
    return {Board::Cell{std::max(0, cell.column - margin), std::max(0, cell.row - margin)},
            Board::Cell{std::min(last, cell.column + margin), std::min(last, cell.row + margin)}};
}
}  // namespace

bool FieldSight::InView(const FieldGrid& grid, QSize view, Board::Cell cell, int margin) {
    const auto [first, last] = Around(cell, margin);
    // The two corner cells' rectangles, united, cover the whole block between them.
    const QRect area = grid.CellRect(first).united(grid.CellRect(last));
    return QRect(QPoint(0, 0), view).contains(area);
}

std::optional<QPointF> FieldSight::ToShow(const FieldGrid& grid, QSize view, const std::vector<Board::Cell>& cells,
                                          bool wholeCells) {
    std::vector<Board::Cell> shown;
    for (const Board::Cell& cell : cells) {
        if (Board::OnBoard(cell.column, cell.row)) shown.push_back(cell);
    }
    if (shown.empty()) return std::nullopt;
    const bool allInView = std::all_of(shown.begin(), shown.end(),
                                       [&](const Board::Cell& c) { return InView(grid, view, c, 1); });
    if (allInView) return std::nullopt;
    const int columns = grid.WholeColumns(view);
    const int rows = grid.WholeRows(view);
    // The cells with their margins, as one block; when it does not fit, the last cell alone.
    auto [first, last] = Around(shown.front(), 1);
    for (const Board::Cell& cell : shown) {
        const auto [from, to] = Around(cell, 1);
        first = Board::Cell{std::min(first.column, from.column), std::min(first.row, from.row)};
        last = Board::Cell{std::max(last.column, to.column), std::max(last.row, to.row)};
    }
    // Both ends are inclusive, hence the + 1: columns 4 to 7 take four.
    if (last.column - first.column + 1 > columns || last.row - first.row + 1 > rows) {
        std::tie(first, last) = Around(shown.back(), 1);
    }
    // The block comes into the middle of the view.
    if (!wholeCells) {
        // Columns 4 to 7 span the edges 4 to 8, so their middle is 6; with a view 10.5 columns
        // wide the origin becomes 6 - 5.25 = 0.75.
        const QPointF middle((first.column + last.column + 1) / 2.0, (first.row + last.row + 1) / 2.0);
        return middle - QPointF(view.width() / grid.cellWidth, view.height() / grid.cellHeight) / 2;
    }
    const int column = (first.column + last.column + 1) / 2;
    const int row = (first.row + last.row + 1) / 2;
    return QPointF(std::clamp(column - columns / 2, 0, kCells - columns), std::clamp(row - rows / 2, 0, kCells - rows));
}

QPointF FieldSight::ToShowCell(const FieldGrid& grid, QSize view, Board::Cell cell, bool wholeCells) {
    QPointF origin(grid.originColumn, grid.originRow);
    if (!wholeCells) {
        // Between whole cells the view moves by as much as the cell needs, no more.
        const double columns = view.width() / grid.cellWidth;
        const double rows = view.height() / grid.cellHeight;
        // The min pulls the view back to a cell before it, the max pushes it on to a cell past its
        // far edge. With origin 2 and 10.5 columns, cell 12 gives max(2, 13 - 10.5) = 2.5.
        origin.setX(std::max(std::min(origin.x(), static_cast<double>(cell.column)), cell.column + 1 - columns));
        origin.setY(std::max(std::min(origin.y(), static_cast<double>(cell.row)), cell.row + 1 - rows));
        return origin;
    }
    const int columns = grid.WholeColumns(view);
    const int rows = grid.WholeRows(view);
    const int firstColumn = grid.FirstColumn();
    const int firstRow = grid.FirstRow();
    // At most one test per axis changes the origin when the view holds a whole cell: from column 2
    // with 10 columns, cell 12 gives 12 - 10 + 1 = 3, making it the last one shown.
    if (cell.column < firstColumn) origin.setX(cell.column);
    if (cell.column >= firstColumn + columns) origin.setX(cell.column - columns + 1);
    if (cell.row < firstRow) origin.setY(cell.row);
    if (cell.row >= firstRow + rows) origin.setY(cell.row - rows + 1);
    return origin;
}

}  // namespace dominoes
