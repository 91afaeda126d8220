/*
 * Keeps a copy of the board as last shown and tells what changed since. Mirror() builds the new
 * state beside the old, compares the two and then stores the new one, so a second call with the
 * same board and open ends reports nothing. Layout() reads the stored state, so Mirror() has to
 * run before it.
 */
#include "FieldCells.h"

#include <algorithm>

namespace dominoes {

std::vector<Board::Cell> FieldCells::Mirror(const Board& board, const FieldOpenEnds::Counts& openEnds) {
    // Cells are filled in laying order; any cell the board no longer lists is emptied.
    std::array<std::optional<Face>, kCells * kCells> faces{};
    for (const Board::Cell& cell : board.LaidCells()) {
        if (Board::OnBoard(cell.column, cell.row)) faces[Index(cell.column, cell.row)] = board.FaceAt(cell.column, cell.row);
    }
    std::array<std::uint8_t, kCells * kCells> open{};
    for (const auto& [cell, sides] : openEnds) {
        // Open ends are taken just for a laid tile, which keeps OpenSidesAt() at 0 for empty
        // cells.
        if (Board::OnBoard(cell.column, cell.row) && faces[Index(cell.column, cell.row)]) {
            open[Index(cell.column, cell.row)] = static_cast<std::uint8_t>(sides);
        }
    }
    // The tiles laid anew first, in laying order, then every other cell that changed.
    std::vector<Board::Cell> changed;
    std::array<bool, kCells * kCells> told{};
    for (const Board::Cell& cell : board.LaidCells()) {
        if (!Board::OnBoard(cell.column, cell.row)) continue;
        const std::size_t i = Index(cell.column, cell.row);
        // A cell marked here is skipped in the sweep below, which picks up tiles taken away and
        // tiles whose open sides alone changed.
        if (faces[i] != faces_[i] && !told[i]) {
            told[i] = true;
            changed.push_back(cell);
        }
    }
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            const std::size_t i = Index(column, row);
            if (!told[i] && (faces[i] != faces_[i] || open[i] != openSides_[i])) changed.push_back({column, row});
        }
    }
    faces_ = faces;
    openSides_ = open;
    lastLaid_.reset();
    if (!board.LaidCells().empty()) lastLaid_ = board.LaidCells().back();
    return changed;
}

FieldFit::Layout FieldCells::Layout(std::vector<Board::Cell> last) const {
    FieldFit::Layout layout;
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            if (!FaceAt(column, row)) continue;
            layout.cells.push_back({column, row});
            layout.laid.push_back({column, row});
            if (OpenSidesAt(column, row) == 0) continue;
            // The empty cells beside an open end are where the next tiles go.
            for (const auto& [dc, dr] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                // An empty cell beside two open ends is added twice; FieldFit::Fitted() takes just
                // the outermost columns and rows, so that changes nothing there.
                if (Board::OnBoard(column + dc, row + dr) && !FaceAt(column + dc, row + dr)) {
                    layout.cells.push_back({column + dc, row + dr});
                }
            }
        }
    }
    layout.last = std::move(last);
    return layout;
}

std::optional<Face> FieldCells::FaceAt(int column, int row) const {
    // Checked before Index(), which would turn column -1 of row 1 into the last cell of row 0.
    if (!Board::OnBoard(column, row)) return std::nullopt;
    return faces_[Index(column, row)];
}

int FieldCells::OpenSidesAt(int column, int row) const {
    if (!Board::OnBoard(column, row)) return 0;
    return openSides_[Index(column, row)];
}

}  // namespace dominoes
