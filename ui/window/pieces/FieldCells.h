#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "Board.h"
#include "FieldFit.h"
#include "FieldOpenEnds.h"
#include "Tile.h"

namespace dominoes {

// What the cells of the play field hold, as the board last shown: each laid tile as it lies, how
// many of its sides could take a tile now, and the last tile laid.
class FieldCells {
public:
    static constexpr int kCells = Board::kSize;

    // Takes the board as it stands, with the open ends of its laid tiles when known. The cells
    // whose tile or open sides changed, in board order.
    std::vector<Board::Cell> Mirror(const Board& board, const FieldOpenEnds::Counts& openEnds);

    // The tile in a cell; none for an empty cell or one off the board.
    std::optional<Face> FaceAt(int column, int row) const;
    std::optional<Face> FaceAt(Board::Cell cell) const { return FaceAt(cell.column, cell.row); }
    // How many sides of the tile in a cell could take a tile now (0 for an empty cell).
    int OpenSidesAt(int column, int row) const;
    std::optional<Board::Cell> LastLaid() const { return lastLaid_; }
    // What the view keeps in sight: the laid tiles, the empty cells beside the open ends, and
    // the last tiles laid as given.
    FieldFit::Layout Layout(std::vector<Board::Cell> last) const;

private:
    static std::size_t Index(int column, int row) {
        return static_cast<std::size_t>(row) * kCells + static_cast<std::size_t>(column);
    }

    std::array<std::optional<Face>, kCells * kCells> faces_{};
    std::array<std::uint8_t, kCells * kCells> openSides_{};
    std::optional<Board::Cell> lastLaid_;
};

}  // namespace dominoes
