/*
 * Maps between an empty cell that is clicked and the laid tile it stands for. One shared neighbour
 * order decides which tile wins when a cell touches several.
 */
#include "SpotSelection.h"

namespace dominoes {

namespace {
constexpr int kNeighbourSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
}  // namespace

bool SpotSelection::CanChoose(const Board& board, int column, int row) {
    if (!Board::OnBoard(column, row) || board.IsOccupied(column, row)) return false;
    for (const auto& step : kNeighbourSteps) {
        if (board.IsOccupied(column + step[0], row + step[1])) return true;
    }
    return false;
}

Board::Cell SpotSelection::AdjustSpot(const Board& board, int column, int row) {
    if (board.IsOccupied(column, row)) return {column, row};
    for (const auto& step : kNeighbourSteps) {
        if (board.IsOccupied(column + step[0], row + step[1])) {
            return {column + step[0], row + step[1]};
        }
    }
    // Not reached for a cell that CanChoose accepts, since that one has a laid neighbour.
    return {1, 1};
}

std::optional<Board::Cell> SpotSelection::CellChoosing(const Board& board, Board::Cell target) {
    for (const auto& step : kNeighbourSteps) {
        const int c = target.column + step[0];
        const int r = target.row + step[1];
        if (!CanChoose(board, c, r)) continue;
        // With tiles at columns 3 and 5 of a row, empty column 4 stands for column 3, so it is
        // passed over for a target at 5.
        if (AdjustSpot(board, c, r) == target) return Board::Cell{c, r};
    }
    return std::nullopt;
}

}  // namespace dominoes
