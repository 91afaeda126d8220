#include "ClassicLayout.h"

#include "Tiles.h"

namespace dominoes::ai {

void ClassicLayout::Read(const LaidBoard& ledger) {
    rows_ = ledger.Rows();
    std::array<OpenEnd, LaidBoard::kMaxEnds> open{};
    const int n = ledger.OpenEnds(open);
    count_ = 0;
    for (int i = 0; i < n; ++i) {
        if (count_ < kMaxEnds) ends_[count_++] = open[static_cast<std::size_t>(i)];
    }
    Recount();
}

void ClassicLayout::Append(std::uint8_t pip, std::uint8_t target, int side, int column, int row) {
    if (count_ >= kMaxEnds) return;
    ends_[count_++] = End{pip, target, static_cast<std::uint8_t>(side),
                          static_cast<std::int8_t>(column), static_cast<std::int8_t>(row)};
}

void ClassicLayout::Recount() {
    std::uint8_t pips = 0;
    for (int i = 0; i < count_; ++i) pips |= static_cast<std::uint8_t>(1u << ends_[static_cast<std::size_t>(i)].pip);
    openPips_ = pips;
}

int ClassicLayout::Play(int tile, int end) {
    const End at = ends_[static_cast<std::size_t>(end)];
    rows_[static_cast<std::size_t>(at.row)] |= std::uint64_t{1} << at.column;
    // Every end whose cell the new tile takes is gone; the others keep their order.
    int kept = 0;
    for (int i = 0; i < count_; ++i) {
        const End& e = ends_[static_cast<std::size_t>(i)];
        if (e.column == at.column && e.row == at.row) continue;
        ends_[static_cast<std::size_t>(kept++)] = e;
    }
    count_ = static_cast<std::uint8_t>(kept);
    const auto self = static_cast<std::uint8_t>(tile);
    if (tiles::IsDouble(tile)) {
        // A double lies across the line and takes tiles on its three free sides.
        const int back = at.side ^ 1;
        for (int side = 0; side < 4; ++side) {
            if (side == back) continue;
            const int c = at.column + kSideColumn[static_cast<std::size_t>(side)];
            const int r = at.row + kSideRow[static_cast<std::size_t>(side)];
            if (!Taken(c, r)) Append(at.pip, self, side, c, r);
        }
    } else {
        // Any other tile goes on the way it was laid, showing its other pip.
        const int c = at.column + kSideColumn[at.side];
        const int r = at.row + kSideRow[at.side];
        if (!Taken(c, r)) {
            Append(static_cast<std::uint8_t>(tiles::OtherPip(tile, at.pip)), self, at.side, c, r);
        }
    }
    Recount();
    return 0;
}

}  // namespace dominoes::ai
