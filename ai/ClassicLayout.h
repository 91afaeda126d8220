#pragma once

#include <array>
#include <cstdint>

#include "LaidBoard.h"

namespace dominoes::ai {

// The open ends of a Classic layout for the simulator: every laid double branches four ways,
// every other tile goes on along its length. It keeps the taken cells, so an end whose cell
// another line has reached is gone, exactly as the placement finds it. The ends of one laid tile
// stay together in placement order (left, right, above, below): a tile goes to the first of
// them that matches, as the engine lays it. The layout of shape Branching (VersionInfo): its
// ends are read under the rows of the ledger's version; its plays follow the Classic rows.
class ClassicLayout {
public:
    static constexpr bool kCountsFives = false;
    static constexpr int kMaxEnds = 40;

    void Read(const LaidBoard& ledger);

    // Bit p set when some end takes pip p.
    std::uint8_t OpenPips() const { return openPips_; }
    int EndCount() const { return count_; }
    int EndPip(int end) const { return ends_[static_cast<std::size_t>(end)].pip; }
    // The end is where a tile with its pip goes when played against that laid tile: the first
    // of the laid tile's ends with that pip.
    bool Leads(int end) const {
        if (end == 0) return true;
        const End& a = ends_[static_cast<std::size_t>(end - 1)];
        const End& b = ends_[static_cast<std::size_t>(end)];
        return a.target != b.target || a.pip != b.pip;
    }
    int EndTarget(int end) const { return ends_[static_cast<std::size_t>(end)].target; }
    int EndColumn(int end) const { return ends_[static_cast<std::size_t>(end)].column; }
    int EndRow(int end) const { return ends_[static_cast<std::size_t>(end)].row; }
    int EndSide(int end) const { return ends_[static_cast<std::size_t>(end)].side; }

    // What a play adds to the layout, for the endgame solver's keys: the tile, the cell it takes,
    // the side it goes on from and the pip it meets. The layout after a set of plays is the same
    // in any order (an end stays open exactly while its cell is free), so the exclusive-or of
    // these numbers over the plays since some layout names the layout reached from it.
    std::uint32_t PlayCode(int tile, int end) const {
        const End& e = ends_[static_cast<std::size_t>(end)];
        return static_cast<std::uint32_t>(tile) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(e.column)) << 5 |
               static_cast<std::uint32_t>(static_cast<std::uint8_t>(e.row)) << 13 |
               static_cast<std::uint32_t>(e.side) << 21 | static_cast<std::uint32_t>(e.pip) << 24;
    }

    // Lays a tile at an end that takes one of its pips; returns the fives points (none here).
    int Play(int tile, int end);
    int PointsIf(int, int) const { return 0; }

private:
    using End = OpenEnd;

    bool Taken(int column, int row) const {
        return !LaidBoard::OnBoard(column, row) ||
               ((rows_[static_cast<std::size_t>(row)] >> column) & 1u) != 0;
    }
    void Append(std::uint8_t pip, std::uint8_t target, int side, int column, int row);
    void Recount();

    std::array<std::uint64_t, LaidBoard::kSize> rows_{};
    std::array<End, kMaxEnds> ends_{};
    std::uint8_t count_ = 0;
    std::uint8_t openPips_ = 0;
};

}  // namespace dominoes::ai
