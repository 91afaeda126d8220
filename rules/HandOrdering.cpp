#include "HandOrdering.h"

#include "TileName.h"

namespace dominoes {

namespace {
// An empty slot's key: no tile has the number 1 (the one-blank is "10.ico", key 10).
constexpr int kEmptyKey = 1;
}  // namespace

void HandOrdering::SortComputerHand(TableState& state) {
    Table28<ShortText>& hand = state.Computer.Hand;
    // Counting pass over the keys: the largest goes to slot 1, the smallest to slot 28.
    std::array<std::uint8_t, 67> count{};
    for (int k = 1; k <= 28; ++k) {
        const int key = hand[k] == kBlank ? kEmptyKey : tile::Number(hand[k]);
        if (key >= 0 && key <= 66) ++count[static_cast<std::size_t>(key)];
    }
    int slot = 1;
    for (int key = 66; key >= 0; --key) {
        for (int n = count[static_cast<std::size_t>(key)]; n > 0; --n) {
            hand[slot++] = key == kEmptyKey ? kBlank : tile::UprightName(key / 10, key % 10);
        }
    }
    while (slot <= 28) hand[slot++] = kBlank;
    // The double blank sorts behind the empty slots; it moves up to the first empty slot.
    if (hand[28] == "00.ico") {
        for (int k = 1; k <= 27; ++k) {
            if (hand[k] == kBlank) {
                hand[k] = hand[28];
                hand[28] = kBlank;
                break;
            }
        }
    }
}

}  // namespace dominoes
