#include "HandOrdering.h"

namespace dominoes {

namespace {
// A tile's key is its number, high pip then low pip (66, 65, ..., 10, 0 for the double
// blank); an empty slot's key is 1, which no tile has.
constexpr int kEmptyKey = 1;

int KeyOf(const std::optional<Tile>& tile) {
    return tile ? tile->High() * 10 + tile->Low() : kEmptyKey;
}
}  // namespace

void HandOrdering::SortComputerHand(TableState& state) {
    HandTiles& hand = state.Computer.Hand;
    // Counting pass over the keys: the largest goes to slot 1, the smallest to slot 28.
    std::array<std::uint8_t, 67> count{};
    for (int k = 1; k <= 28; ++k) ++count[static_cast<std::size_t>(KeyOf(hand[static_cast<std::size_t>(k)]))];
    std::size_t slot = 1;
    for (int key = 66; key >= 0; --key) {
        for (int n = count[static_cast<std::size_t>(key)]; n > 0; --n) {
            hand[slot++] = key == kEmptyKey ? std::nullopt : std::optional<Tile>(Tile::Of(key / 10, key % 10));
        }
    }
    while (slot <= 28) hand[slot++].reset();
    // The double blank sorts behind the empty slots; it moves up to the first empty slot.
    if (hand[28] == Tile::Of(0, 0)) {
        for (std::size_t k = 1; k <= 27; ++k) {
            if (!hand[k]) {
                hand[k] = hand[28];
                hand[28].reset();
                break;
            }
        }
    }
}

}  // namespace dominoes
