#pragma once

#include <array>
#include <cstdint>

namespace dominoes {

// One of the 28 tiles of a double-six set. Its index 0..27 is its place in the set's fixed
// order: the doubles from six-six down to the double blank, then six-five, six-four, ...,
// six-blank, five-four, ..., one-blank. A set of tiles is a mask with bit n for tile n.
class Tile {
public:
    static constexpr int kCount = 28;

    // Six-six, the first tile of the order.
    constexpr Tile() = default;
    static constexpr Tile FromIndex(int index) { return Tile(static_cast<std::uint8_t>(index)); }
    // The tile with pips a and b (0..6), in either order.
    static constexpr Tile Of(int a, int b) {
        const int high = a > b ? a : b;
        const int low = a > b ? b : a;
        if (high == low) return FromIndex(6 - high);
        // The tiles with high pip h start after the doubles and the tiles of every higher pip.
        int first = 7;
        for (int h = 6; h > high; --h) first += h;
        return FromIndex(first + high - 1 - low);
    }
    // The tiles in their order, one per index.
    static constexpr std::array<Tile, kCount> All() {
        std::array<Tile, kCount> all{};
        for (int i = 0; i < kCount; ++i) all[static_cast<std::size_t>(i)] = FromIndex(i);
        return all;
    }

    constexpr int Index() const { return index_; }
    constexpr int High() const { return kPips[index_].high; }
    constexpr int Low() const { return kPips[index_].low; }
    constexpr bool IsDouble() const { return index_ < 7; }
    constexpr int Pips() const { return High() + Low(); }
    // The pips it shows, one bit per pip value.
    constexpr unsigned PipSet() const { return (1u << High()) | (1u << Low()); }
    constexpr std::uint32_t Bit() const { return std::uint32_t{1} << index_; }

    constexpr bool operator==(const Tile&) const = default;

private:
    constexpr explicit Tile(std::uint8_t index) : index_(index) {}

    struct PipPair {
        std::uint8_t high;
        std::uint8_t low;
    };
    static constexpr std::array<PipPair, kCount> kPips = [] {
        std::array<PipPair, kCount> pips{};
        std::size_t n = 0;
        for (int d = 6; d >= 0; --d) pips[n++] = {static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(d)};
        for (int h = 6; h >= 1; --h) {
            for (int l = h - 1; l >= 0; --l) pips[n++] = {static_cast<std::uint8_t>(h), static_cast<std::uint8_t>(l)};
        }
        return pips;
    }();

    std::uint8_t index_ = 0;
};

// A tile as it lies on the board: its pips in the order laid (left then right, or top then
// bottom), lying across the row or standing upright.
struct Face {
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    bool lying = false;

    // A tile standing with its high pip first, as a hand shows it.
    static constexpr Face Upright(Tile tile) {
        return {static_cast<std::uint8_t>(tile.High()), static_cast<std::uint8_t>(tile.Low()), false};
    }
    static constexpr Face Lying(Tile tile) {
        return {static_cast<std::uint8_t>(tile.High()), static_cast<std::uint8_t>(tile.Low()), true};
    }
    constexpr Tile Of() const { return Tile::Of(first, second); }
    constexpr bool IsDouble() const { return first == second; }
    constexpr unsigned PipSet() const { return (1u << first) | (1u << second); }

    constexpr bool operator==(const Face&) const = default;
};

}  // namespace dominoes
