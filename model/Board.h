#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "Tile.h"

namespace dominoes {

// The play field: 56 x 56 cells, each empty or holding one laid tile face, and one shared cursor.
// Every test and write of a cell goes through the cursor. A cell outside columns and rows
// 0 to 55 holds no tile and can receive none.
class Board {
public:
    static constexpr int kSize = 56;
    static constexpr int kCellWidthTwips = 480;
    static constexpr int kCellHeightTwips = 475;
    // The first tile of a match is laid in the centre cell, column 28, row 28.
    static constexpr int kCentre = 28;
    struct Cell {
        int column;
        int row;
        bool operator==(const Cell&) const = default;
    };

    // Back to the design state of a new table window: every cell empty, cursor at rest.
    void Clear();

    void ResetCursor() { MoveTo(1, 1); }
    void MoveTo(int column, int row) {
        column_ = static_cast<std::int16_t>(column);
        row_ = static_cast<std::int16_t>(row);
    }
    void SetColumn(int column) { column_ = static_cast<std::int16_t>(column); }
    void SetRow(int row) { row_ = static_cast<std::int16_t>(row); }
    int Column() const { return column_; }
    int Row() const { return row_; }

    // The cell at the cursor is on the board and holds no tile: it can receive one.
    bool CellIsEmpty() const { return OnBoard(column_, row_) && Code(column_, row_) == 0; }
    // The cell at the cursor shows a tile. Off the board nothing is laid.
    bool CellIsOccupied() const { return OnBoard(column_, row_) && Code(column_, row_) != 0; }
    // Lays a tile face in the cell at the cursor; off the board nothing is laid.
    void Lay(Face face);

    static bool OnBoard(int column, int row) {
        return column >= 0 && column < kSize && row >= 0 && row < kSize;
    }
    bool IsOccupied(int column, int row) const {
        return OnBoard(column, row) && Code(column, row) != 0;
    }
    // Of the neighbour cells named by `sides` (bit 0 left, 1 right, 2 above, 3 below), those
    // on the board that hold no tile, by the same bits.
    unsigned FreeNeighbours(int column, int row, unsigned sides) const {
        unsigned free = 0;
        if ((sides & 1u) != 0 && CellIsFree(column - 1, row)) free |= 1u;
        if ((sides & 2u) != 0 && CellIsFree(column + 1, row)) free |= 2u;
        if ((sides & 4u) != 0 && CellIsFree(column, row - 1)) free |= 4u;
        if ((sides & 8u) != 0 && CellIsFree(column, row + 1)) free |= 8u;
        return free;
    }
    // The face laid in a cell, or none.
    std::optional<Face> FaceAt(int column, int row) const;
    Board();

    // The filled cells in the order they were laid.
    const std::vector<Cell>& LaidCells() const { return laid_; }
    // The runs of filled cells along the centre row that start beside the centre cell: the
    // last column of the one going left from column 27 and of the one going right from column
    // 29, each the centre's own column while its first cell is empty. Laying a tile costs
    // nothing for them: a run only grows, so each is walked on from where it was last found.
    int WestEnd() const {
        while (westEnd_ > 0 && Code(westEnd_ - 1, kCentre) != 0) --westEnd_;
        return westEnd_;
    }
    int EastEnd() const {
        while (eastEnd_ < kSize - 1 && Code(eastEnd_ + 1, kCentre) != 0) ++eastEnd_;
        return eastEnd_;
    }

    // Faces map to codes 1..98: the first pip, the second pip and whether it lies; 0 is none.
    static constexpr std::uint8_t Code(Face face) {
        return static_cast<std::uint8_t>(1 + (face.first * 7 + face.second) * 2 + (face.lying ? 1 : 0));
    }
    static constexpr std::optional<Face> FaceOf(std::uint8_t code) {
        if (code == 0 || code > 98) return std::nullopt;
        const int index = (code - 1) / 2;
        return Face{static_cast<std::uint8_t>(index / 7), static_cast<std::uint8_t>(index % 7),
                    (code - 1) % 2 == 1};
    }

    // The ends of the centre runs follow from the cells, wherever they were last found.
    bool operator==(const Board& other) const {
        return cells_ == other.cells_ && laid_ == other.laid_ && column_ == other.column_ && row_ == other.row_;
    }

private:
    std::uint8_t Code(int column, int row) const { return cells_[Index(column, row)]; }
    bool CellIsFree(int column, int row) const { return OnBoard(column, row) && Code(column, row) == 0; }
    static std::size_t Index(int column, int row) {
        return static_cast<std::size_t>(row) * kSize + static_cast<std::size_t>(column);
    }

    std::array<std::uint8_t, kSize * kSize> cells_{};
    std::vector<Cell> laid_;
    mutable std::int8_t westEnd_ = kCentre;
    mutable std::int8_t eastEnd_ = kCentre;
    std::int16_t column_ = 1;
    std::int16_t row_ = 1;
};

}  // namespace dominoes
