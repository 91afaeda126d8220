#include "HandOrdering.h"

#include <array>
#include <bit>
#include <cstdint>

namespace dominoes {

// The computer's hand is sorted by the tiles' numbers, high pip then low pip, the largest in
// slot 1: 66, 65, ..., 60, 55, ..., 10, and the empty slots after them. The double blank
// (number 0) sorts behind the empty slots and then moves up to the first of them, so it ends
// right after the other tiles. A tile's number orders the tiles as its high pip and then its
// low pip do, which is the order of the bits high * 7 + low, read from the top.
namespace {
// Each tile's bit (high * 7 + low), and the tile of each bit, worked out once.
constexpr std::array<std::uint8_t, Tile::kCount> kBitOf = [] {
    std::array<std::uint8_t, Tile::kCount> bits{};
    for (const Tile tile : Tile::All()) {
        bits[static_cast<std::size_t>(tile.Index())] = static_cast<std::uint8_t>(tile.High() * 7 + tile.Low());
    }
    return bits;
}();
constexpr std::array<Tile, 49> kTileOf = [] {
    std::array<Tile, 49> tiles{};
    for (const Tile tile : Tile::All()) tiles[kBitOf[static_cast<std::size_t>(tile.Index())]] = tile;
    return tiles;
}();
}  // namespace

void HandOrdering::SortHand(HandTiles& hand) {
    std::uint64_t held = 0;
    std::size_t last = 0;
    for (std::size_t k = 1; k <= 28; ++k) {
        if (const std::optional<Tile>& tile = hand[k]) {
            held |= std::uint64_t{1} << kBitOf[static_cast<std::size_t>(tile->Index())];
            last = k;
        }
    }
    std::size_t slot = 1;
    while (held != 0) {
        const int bit = 63 - std::countl_zero(held);
        held &= ~(std::uint64_t{1} << bit);
        hand[slot++] = kTileOf[static_cast<std::size_t>(bit)];
    }
    // The slots after the last tile held were empty already.
    while (slot <= last) hand[slot++].reset();
}

}  // namespace dominoes
