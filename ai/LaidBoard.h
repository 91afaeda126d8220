#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Options.h"
#include "SeatView.h"
#include "Ledger.h"

namespace dominoes::ai {

// The four sides of a laid tile in the order the placement tries them.
enum Side : std::uint8_t { kLeft = 0, kRight = 1, kAbove = 2, kBelow = 3 };
inline constexpr std::array<int, 4> kSideColumn = {-1, 1, 0, 0};
inline constexpr std::array<int, 4> kSideRow = {0, 0, -1, 1};

// A laid tile as its record tells it: the tile, its pips as laid (left or top first), its kind,
// its cell and its ledger entry.
struct LaidTile {
    std::uint8_t tile = 0;
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    bool lying = false;
    std::int8_t column = 0;
    std::int8_t row = 0;
    std::uint8_t entry = 0;

    bool IsDouble() const { return first == second; }
};

// A side of a laid tile that takes a tile now: the pip to match, the laid tile (its tile id),
// the side, and the empty cell that would receive the tile.
struct OpenEnd {
    std::uint8_t pip = 0;
    std::uint8_t target = 0;
    std::uint8_t side = 0;
    std::int8_t column = 0;
    std::int8_t row = 0;
};

// The board of a version as the ledger of laid tiles shows it: which cells are taken, which
// record lies in a cell, which tile is the spinner (ledger entry 1, in a version with one), and
// the open ends that the version's placement rows leave (OpenSides). Read from the
// seven-character records alone; the picture board is never needed.
class LaidBoard {
public:
    static constexpr int kSize = 56;
    static constexpr int kCentre = 28;
    static constexpr int kMaxEnds = 64;

    explicit LaidBoard(Version version) : version_(version) {}
    LaidBoard(const Ledger::Entries& entries, Version version);

    // Lays a tile as the engine records it, lying as `face` says in the cell. It goes to the
    // first free entry; in a version with a spinner a tile that is not a double starts the
    // search at entry 2, which stays for the first double.
    void Add(Face face, int column, int row);

    static bool OnBoard(int column, int row) {
        return column >= 0 && column < kSize && row >= 0 && row < kSize;
    }
    bool Occupied(int column, int row) const {
        return OnBoard(column, row) && ((rows_[static_cast<std::size_t>(row)] >> column) & 1u) != 0;
    }
    // The tile laid in a cell, or nullptr.
    const LaidTile* At(int column, int row) const;
    // The tile of a ledger entry 1..28, or nullptr for a free entry.
    const LaidTile* Entry(int entry) const;
    std::span<const LaidTile> Tiles() const { return {tiles_.data(), count_}; }
    TileSet Laid() const { return laid_; }
    const std::array<std::uint64_t, kSize>& Rows() const { return rows_; }

    // Whether the placement rows let a laid tile take a tile on a side, the neighbour cell
    // being empty (the pips are matched later).
    bool Accepts(const LaidTile& tile, int side) const;
    // The open ends, laid tiles in ledger order and each one's sides in placement order.
    // Returns how many were written.
    int OpenEnds(std::span<OpenEnd> out) const;

private:
    Version version_;
    std::array<LaidTile, 28> tiles_{};
    std::size_t count_ = 0;
    std::array<std::int8_t, 29> byEntry_ = MakeFreeEntries();
    std::array<std::uint64_t, kSize> rows_{};
    TileSet laid_ = 0;

    static std::array<std::int8_t, 29> MakeFreeEntries() {
        std::array<std::int8_t, 29> e{};
        e.fill(-1);
        return e;
    }
    void Put(Face face, int column, int row, int entry);
};

}  // namespace dominoes::ai
