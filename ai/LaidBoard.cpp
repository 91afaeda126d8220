/*
 * Keeps the laid tiles in linked forms: the list tiles_, byEntry_ from ledger entry to list index,
 * and rows_ with one bit per taken cell. Put alone writes them, which keeps them in step; the
 * constructor and Add only choose the entry. OpenEnds walks the entries and combines the taken
 * cells with the version's side rules to find where a tile can go.
 */
#include "LaidBoard.h"

#include "OpenSides.h"
#include "Tiles.h"
#include "Versions.h"

namespace dominoes::ai {

// The sides in the order of the placement rows' sides.
static_assert(kLeft == static_cast<int>(PlacementRule::Side::Left) &&
              kRight == static_cast<int>(PlacementRule::Side::Right) &&
              kAbove == static_cast<int>(PlacementRule::Side::Above) &&
              kBelow == static_cast<int>(PlacementRule::Side::Below));

LaidBoard::LaidBoard(const Ledger::Entries& entries, Version version) : version_(version) {
    for (int i = 1; i <= 28; ++i) {
        if (const auto& laid = entries[static_cast<std::size_t>(i)]) {
            Put(laid->face, laid->cell.column, laid->cell.row, i);
        }
    }
}

void LaidBoard::Put(Face face, int column, int row, int entry) {
    // A tile off the board or beyond the 28th is dropped silently, and its entry stays free.
    if (!OnBoard(column, row) || count_ >= tiles_.size()) return;
    LaidTile t;
    t.first = face.first;
    t.second = face.second;
    t.tile = static_cast<std::uint8_t>(face.Of().Index());
    t.lying = face.lying;
    t.column = static_cast<std::int8_t>(column);
    t.row = static_cast<std::int8_t>(row);
    t.entry = static_cast<std::uint8_t>(entry);
    byEntry_[static_cast<std::size_t>(entry)] = static_cast<std::int8_t>(count_);
    tiles_[count_++] = t;
    rows_[static_cast<std::size_t>(row)] |= std::uint64_t{1} << column;
    laid_ |= tiles::Bit(t.tile);
}

void LaidBoard::Add(Face face, int column, int row) {
    const bool reserveSpinner = Versions::Of(version_).spinner && !face.IsDouble();
    // In a version with a spinner, 3-5 laid first takes entry 2, the double 4-4 then takes entry
    // 1, and a later 6-6 finds both taken and gets entry 3. With no entry left the tile is not
    // laid.
    for (int i = reserveSpinner ? 2 : 1; i <= 28; ++i) {
        if (byEntry_[static_cast<std::size_t>(i)] < 0) {
            Put(face, column, row, i);
            return;
        }
    }
}

const LaidTile* LaidBoard::At(int column, int row) const {
    if (!Occupied(column, row)) return nullptr;
    // The first entry whose cell it is, as the engine reads a cell.
    const LaidTile* found = nullptr;
    // The list need not be in entry order, since Add can fill entry 1 late, so the whole list is
    // searched.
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
    // The pointer leads into tiles_, so it must not outlive this board.
    return i < 0 ? nullptr : &tiles_[static_cast<std::size_t>(i)];
}

bool LaidBoard::Accepts(const LaidTile& t, int side) const {
    const int c = t.column + kSideColumn[static_cast<std::size_t>(side)];
    const int r = t.row + kSideRow[static_cast<std::size_t>(side)];
    return OpenSides::Of(version_).Takes(t.lying, t.IsDouble(), t.entry == 1, side, c, r);
}

int LaidBoard::OpenEnds(std::span<OpenEnd> out) const {
    const OpenSides& sides = OpenSides::Of(version_);
    std::size_t n = 0;
    // LaidBoard order: the order the engine tries the laid tiles in.
    for (int entry = 1; entry <= 28; ++entry) {
        const LaidTile* t = Entry(entry);
        if (t == nullptr) continue;
        for (int side = 0; side < 4; ++side) {
            const int c = t->column + kSideColumn[static_cast<std::size_t>(side)];
            const int r = t->row + kSideRow[static_cast<std::size_t>(side)];
            if (!OnBoard(c, r) || Occupied(c, r) ||
                !sides.Takes(t->lying, t->IsDouble(), t->entry == 1, side, c, r)) {
                continue;
            }
            // A full `out` ends the search early; the ends found first, those of the lowest
            // entries, are kept.
            if (n == out.size()) return static_cast<int>(n);
            OpenEnd& e = out[n++];
            // A tile laid as 2-5 offers 2 on its left or upper side and 5 on its right or lower
            // side.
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
