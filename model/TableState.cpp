#include "TableState.h"

namespace dominoes {

int TableState::BoneYardCount() const {
    int n = 0;
    for (int j = 1; j <= 28; ++j) {
        if (BoneYard[static_cast<std::size_t>(j)]) ++n;
    }
    return n;
}

int TableState::TilesHeld(Seat seat) const {
    const HandTiles& hand = Of(seat).Hand;
    int n = 0;
    for (int k = 1; k <= 28; ++k) {
        if (hand[static_cast<std::size_t>(k)]) ++n;
    }
    return n;
}

bool TableState::BoneYardEmpty() const {
    // Draws take the first entry that holds a tile, so while any is left the last ones hold.
    for (int j = 28; j >= 1; --j) {
        if (BoneYard[static_cast<std::size_t>(j)]) return false;
    }
    return true;
}

bool TableState::HoldsTiles(Seat seat) const {
    const HandTiles& hand = Of(seat).Hand;
    for (int k = 1; k <= 28; ++k) {
        if (hand[static_cast<std::size_t>(k)]) return true;
    }
    return false;
}

bool TableState::FaceDown(int k) const {
    return Picking && BoneYard[static_cast<std::size_t>(k)].has_value();
}

void TableState::SeatTable(Seating seating) {
    Players = seating;
    MoreSeats.assign(seating == Seating::Two ? 0 : 2, ExtraSeat{});
    ToMove = Seat::Player;
    NextOpener = Seat::Computer;
}

ExtraSeat& TableState::Extra(Seat seat) {
    // A seat the table does not hold is given room rather than written past the end; the
    // engine never asks for one.
    if (MoreSeats.size() < 2) MoreSeats.resize(2);
    return MoreSeats[seat == Seat::Across ? 0 : 1];
}

const ExtraSeat& TableState::Extra(Seat seat) const {
    static const ExtraSeat kEmpty{};
    if (MoreSeats.size() < 2) return kEmpty;
    return MoreSeats[seat == Seat::Across ? 0 : 1];
}

void SideLacks::Drew(int laid, Version version) {
    // The tile drawn now came after every moment noted so far.
    for (int i = 0; i < count; ++i) {
        Lack& lack = lacks[static_cast<std::size_t>(i)];
        // Stops at 255, because a wrap to 0 would read as no draw since.
        if (lack.drawsSince < 255) ++lack.drawsSince;
    }
    // The 1 is the tile just drawn. Two draws at 5 laid tiles leave one entry: the first ages to
    // 2, then is replaced by one with 1.
    Note(laid, version, 1);
}

void SideLacks::Passed(int laid, Version version) { Note(laid, version, 0); }

void SideLacks::Note(int laid, Version version, int drawsSince) {
    const Lack lack{static_cast<std::uint8_t>(laid), static_cast<std::uint8_t>(drawsSince),
                    version};
    // A later moment on the same board says more: it replaces the earlier one.
    for (int i = 0; i < count; ++i) {
        Lack& same = lacks[static_cast<std::size_t>(i)];
        if (same.laid == lack.laid && same.version == lack.version) {
            same = lack;
            return;
        }
    }
    if (count == kCapacity) {
        // Shifting down drops index 0, the entry added earliest.
        for (int i = 1; i < count; ++i) {
            lacks[static_cast<std::size_t>(i - 1)] = lacks[static_cast<std::size_t>(i)];
        }
        lacks[static_cast<std::size_t>(--count)] = Lack{};
    }
    lacks[static_cast<std::size_t>(count++)] = lack;
}

DealOrder TableState::Order() const {
    DealOrder order{};
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = FaceDownTiles[i + 1];
    return order;
}

}  // namespace dominoes
