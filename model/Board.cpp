/*
 * Keeps the list of laid cells in step with the cell codes, so that clearing costs by tiles laid
 * and not by board size.
 */
#include "Board.h"


namespace dominoes {

Board::Board() { laid_.reserve(kSize); }

void Board::Clear() {
    // Visiting the laid cells is enough because Lay lists every cell it fills.
    for (const Cell& cell : laid_) cells_[Index(cell.column, cell.row)] = 0;
    laid_.clear();
    westEnd_ = kCentre;
    eastEnd_ = kCentre;
    ResetCursor();
}

void Board::Lay(Face face) {
    if (face.first > 6 || face.second > 6 || !OnBoard(column_, row_)) return;
    std::uint8_t& cell = cells_[Index(column_, row_)];
    // Laying over a filled cell changes its face but adds no second entry.
    if (cell == 0) laid_.push_back(Cell{column_, row_});
    cell = Code(face);
}

namespace {
// The face of every code, read instead of worked out.
constexpr std::array<std::optional<Face>, 256> kFaces = [] {
    std::array<std::optional<Face>, 256> faces{};
    for (int code = 0; code < 256; ++code) faces[static_cast<std::size_t>(code)] = Board::FaceOf(static_cast<std::uint8_t>(code));
    return faces;
}();
}  // namespace

std::optional<Face> Board::FaceAt(int column, int row) const {
    if (!OnBoard(column, row)) return std::nullopt;
    return kFaces[Code(column, row)];
}

}  // namespace dominoes
