#include "LaidBoard.h"

#include "Record.h"
#include "TileName.h"
#include "Tiles.h"

namespace dominoes::ai {

LaidBoard::LaidBoard(const std::array<ShortText, 29>& entries) {
    for (int i = 1; i <= 28; ++i) Put(entries[static_cast<std::size_t>(i)], i);
}

void LaidBoard::Put(const ShortText& record, int entry) {
    if (!tile::HoldsTile(record) || record.size() < 7) return;
    const int column = record::Column(record);
    const int row = record::Row(record);
    if (!OnBoard(column, row) || count_ >= tiles_.size()) return;
    LaidTile t;
    t.first = static_cast<std::uint8_t>(tile::FirstPip(record));
    t.second = static_cast<std::uint8_t>(tile::SecondPip(record));
    t.tile = static_cast<std::uint8_t>(tiles::Id(t.first, t.second));
    t.lying = record::Kind(record) == record::kLying;
    t.column = static_cast<std::int8_t>(column);
    t.row = static_cast<std::int8_t>(row);
    t.entry = static_cast<std::uint8_t>(entry);
    byEntry_[static_cast<std::size_t>(entry)] = static_cast<std::int8_t>(count_);
    tiles_[count_++] = t;
    rows_[static_cast<std::size_t>(row)] |= std::uint64_t{1} << column;
    laid_ |= tiles::Bit(t.tile);
}

void LaidBoard::Add(const ShortText& laid, int column, int row, Version version) {
    const bool reserveSpinner = version == Version::BigSix && !tile::IsDouble(laid);
    for (int i = reserveSpinner ? 2 : 1; i <= 28; ++i) {
        if (byEntry_[static_cast<std::size_t>(i)] < 0) {
            Put(record::Make(laid, column, row), i);
            return;
        }
    }
}

const LaidTile* LaidBoard::At(int column, int row) const {
    if (!Occupied(column, row)) return nullptr;
    // The first entry whose cell it is, as the engine reads a cell.
    const LaidTile* found = nullptr;
    for (std::size_t i = 0; i < count_; ++i) {
        const LaidTile& t = tiles_[i];
        if (t.column == column && t.row == row && (found == nullptr || t.entry < found->entry)) {
            found = &t;
        }
    }
    return found;
}

const LaidTile* LaidBoard::Entry(int entry) const {
    if (entry < 1 || entry > 28) return nullptr;
    const int i = byEntry_[static_cast<std::size_t>(entry)];
    return i < 0 ? nullptr : &tiles_[static_cast<std::size_t>(i)];
}

bool LaidBoard::Accepts(Version version, const LaidTile& t, int side) const {
    const bool alongRow = side == kLeft || side == kRight;
    const bool dbl = t.IsDouble();
    const int c = t.column + kSideColumn[static_cast<std::size_t>(side)];
    const int r = t.row + kSideRow[static_cast<std::size_t>(side)];
    switch (version) {
        case Version::Classic:
            // Doubles branch four ways; other tiles go on along their length.
            return dbl || alongRow == t.lying;
        case Version::BigSix: {
            // Only the spinner branches four ways; a double laid across a line goes on along it.
            const LaidTile* spinner = Entry(1);
            const bool isSpinner = spinner != nullptr && spinner->entry == t.entry;
            if (alongRow) return t.lying != dbl;
            return t.lying == dbl || isSpinner;
        }
        case Version::EndToEnd:
            // The fixed track: left along row 28, up column 20, right along row 26; right along
            // row 28, down column 36, left along row 30. Only the receiving cell decides.
            switch (side) {
                case kLeft: return (r == 28 && c >= 20) || (r == 30 && c <= 35);
                case kRight: return (r == 28 && c <= 36) || (r == 26 && c >= 21);
                case kAbove: return c == 20 && (r == 27 || r == 26);
                default: return c == 36 && (r == 29 || r == 30);
            }
    }
    return false;
}

int LaidBoard::OpenEnds(Version version, std::span<OpenEnd> out) const {
    std::size_t n = 0;
    // LaidBoard order: the order the engine tries the laid tiles in.
    for (int entry = 1; entry <= 28; ++entry) {
        const LaidTile* t = Entry(entry);
        if (t == nullptr) continue;
        for (int side = 0; side < 4; ++side) {
            const int c = t->column + kSideColumn[static_cast<std::size_t>(side)];
            const int r = t->row + kSideRow[static_cast<std::size_t>(side)];
            if (!OnBoard(c, r) || Occupied(c, r) || !Accepts(version, *t, side)) continue;
            if (n == out.size()) return static_cast<int>(n);
            OpenEnd& e = out[n++];
            e.pip = side == kLeft || side == kAbove ? t->first : t->second;
            e.target = t->tile;
            e.side = static_cast<std::uint8_t>(side);
            e.column = static_cast<std::int8_t>(c);
            e.row = static_cast<std::int8_t>(r);
        }
    }
    return static_cast<int>(n);
}

}  // namespace dominoes::ai
