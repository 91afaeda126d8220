#include "HandOrdering.h"

#include "Game.h"
#include "TileName.h"

namespace dominoes {

namespace {
// An empty slot's key: no tile has the number 1 (the one-blank is "10.ico", key 10).
constexpr std::int16_t kEmptyKey = 1;
}  // namespace

void HandOrdering::SortComputerHand() {
    TableState& s = game_.state;
    Controls& c = s.controls;
    for (int k = 1; k <= 28; ++k) {
        s.HandKeys[k] = s.ComputerHand[k] == kBlank
                            ? kEmptyKey
                            : static_cast<std::int16_t>(tile::Number(s.ComputerHand[k]));
    }
    // Counting pass: the smallest key goes to the last entry, the largest to the first.
    std::array<std::uint8_t, 67> count{};
    for (int j = 1; j <= 28; ++j) {
        const int key = s.HandKeys[j];
        if (key >= 0 && key <= 66) ++count[static_cast<std::size_t>(key)];
    }
    int pos = 28;
    for (int v = 0; v <= 66 && pos >= 1; ++v) {
        for (int n = count[static_cast<std::size_t>(v)]; n > 0; --n) {
            s.SortedKeys[pos--] = static_cast<std::int16_t>(v);
        }
    }
    s.HandKeys.fill(0);
    for (int k = 1; k <= 28; ++k) {
        const int key = s.SortedKeys[k];
        s.ComputerHand[k] = key == kEmptyKey ? kBlank : tile::UprightName(key / 10, key % 10);
    }
    // The double blank sorts behind the empty slots; it moves up to the first empty slot.
    if (s.ComputerHand[28] == "00.ico") {
        for (int k = 1; k <= 27; ++k) {
            if (s.ComputerHand[k] == kBlank) {
                s.ComputerHand[k] = s.ComputerHand[28];
                s.ComputerHand[28] = kBlank;
                break;
            }
        }
    }
    for (int k = 1; k <= 28; ++k) {
        if (s.ComputerHand[k] == kBlank) {
            c.Hide(ControlId::PicC(k));
            c.SetComputerPicture(k, ShortText());
        } else {
            c.SetComputerPicture(k, "back.ico");
            c.Show(ControlId::PicC(k));
        }
    }
}

}  // namespace dominoes
