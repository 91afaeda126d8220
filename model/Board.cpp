#include "Board.h"

#include "TileName.h"

namespace dominoes {

Board::Board() { laid_.reserve(kSize); }

void Board::Clear() {
    for (const Cell& cell : laid_) cells_[Index(cell.column, cell.row)] = 0;
    laid_.clear();
    ResetCursor();
}

void Board::LayPicture(const ShortText& pictureName) {
    const std::uint8_t code = PictureCode(pictureName);
    if (code == 0 || !OnBoard(column_, row_)) return;
    std::uint8_t& cell = cells_[Index(column_, row_)];
    if (cell == 0) laid_.push_back(Cell{column_, row_});
    cell = code;
}

ShortText Board::PictureAt(int column, int row) const {
    return OnBoard(column, row) ? PictureName(Code(column, row)) : ShortText();
}

std::uint8_t Board::PictureCode(const ShortText& name) {
    if (!tile::HoldsTile(name)) return 0;
    const std::string_view suffix = name.view().substr(2);
    int lying = 0;
    if (suffix == "h.ico") {
        lying = 1;
    } else if (suffix != ".ico") {
        return 0;
    }
    return static_cast<std::uint8_t>(1 + (tile::FirstPip(name) * 7 + tile::SecondPip(name)) * 2 +
                                     lying);
}

ShortText Board::PictureName(std::uint8_t code) {
    if (code == 0 || code > 98) return ShortText();
    const int index = (code - 1) / 2;
    const bool lying = (code - 1) % 2 == 1;
    const ShortText upright = tile::UprightName(index / 7, index % 7);
    return lying ? tile::HorizontalName(upright) : upright;
}

}  // namespace dominoes
