#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "SeatView.h"
#include "Tile.h"

// Tile tables for the simulator: tile ids 0..27 in the set's fixed order (Tile::Index: six-six
// is 0, five-five 1, ..., the double blank 6, six-five 7, ..., one-blank 27), as in SeatView's
// TileSet.
namespace dominoes::ai::tiles {

inline constexpr int kCount = 28;
inline constexpr std::uint8_t kNoPip = 7;  // an end that takes nothing

constexpr TileSet Bit(int tile) { return TileSet{1} << tile; }
constexpr int High(int tile) { return Tile::FromIndex(tile).High(); }
constexpr int Low(int tile) { return Tile::FromIndex(tile).Low(); }
constexpr bool IsDouble(int tile) { return tile < 7; }
constexpr int PipTotal(int tile) { return High(tile) + Low(tile); }
// The pip of a tile other than `pip` (the same pip for a double).
constexpr int OtherPip(int tile, int pip) { return High(tile) == pip ? Low(tile) : High(tile); }
// The tile number the Expert ordering sorts by (66, 65, ..., 10, 0).
constexpr int Number(int tile) { return High(tile) * 10 + Low(tile); }

// The id of the tile with pips a and b, in either order.
constexpr int Id(int a, int b) { return Tile::Of(a, b).Index(); }

// Tiles showing a pip, one mask per pip.
inline constexpr std::array<TileSet, 7> kWithPip = [] {
    std::array<TileSet, 7> m{};
    for (int t = 0; t < kCount; ++t) {
        m[static_cast<std::size_t>(High(t))] |= Bit(t);
        m[static_cast<std::size_t>(Low(t))] |= Bit(t);
    }
    return m;
}();

// Tiles showing any pip of a pip mask (bit p for pip p), for the 128 masks.
inline constexpr std::array<TileSet, 128> kTouching = [] {
    std::array<TileSet, 128> m{};
    for (std::size_t mask = 0; mask < 128; ++mask) {
        for (std::size_t p = 0; p < 7; ++p) {
            if ((mask >> p) & 1u) m[mask] |= kWithPip[p];
        }
    }
    return m;
}();

inline constexpr TileSet kAll = (TileSet{1} << kCount) - 1;

constexpr int Count(TileSet set) { return std::popcount(set); }

// The pips left in a hand.
constexpr int HandPips(TileSet set) {
    int pips = 0;
    while (set != 0) {
        pips += PipTotal(std::countr_zero(set));
        set &= set - 1;
    }
    return pips;
}

// Seats as array indexes: 0 the player, 1 the computer.
constexpr int SeatIndex(Seat seat) { return seat == Seat::Player ? 0 : 1; }
inline constexpr int kPlayer = 0;
inline constexpr int kComputer = 1;

}  // namespace dominoes::ai::tiles
