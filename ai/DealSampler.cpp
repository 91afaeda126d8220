/*
 * Makes random guesses at the hidden hand and the yard order. The constructor lists the unseen
 * tiles, turns the lacks into forbidden tiles and count limits, and relaxes them until one deal
 * succeeds, which it keeps in last_. Next then draws new deals under the same limits. Every try
 * moves random_ on, so results depend on the order of calls as well as on the seed.
 */
#include "DealSampler.h"

#include <bit>

#include "Tiles.h"

namespace dominoes::ai {

DealSampler::DealSampler(TileSet unseen, int otherTiles, std::span<const SeatView::Lack> lacks,
                         std::uint64_t seed)
    : random_(seed) {
    unseen &= tiles::kAll;
    for (TileSet rest = unseen; rest != 0; rest &= rest - 1) {
        unseen_[static_cast<std::size_t>(unseenCount_++)] = static_cast<std::uint8_t>(std::countr_zero(rest));
    }
    // Clamped to the unseen count, so that with every lack dropped TryDeal can always fill the
    // hand.
    otherTiles_ = otherTiles < 0 ? 0 : (otherTiles > unseenCount_ ? unseenCount_ : otherTiles);
    const int lackCount = static_cast<int>(lacks.size() < limits_.size() ? lacks.size() : limits_.size());
    // Drop the oldest lacks until a deal that keeps the others turns up.
    for (dropped_ = 0; dropped_ <= lackCount; ++dropped_) {
        forbidden_ = 0;
        limitCount_ = 0;
        for (int i = dropped_; i < lackCount; ++i) {
            const SeatView::Lack& lack = lacks[static_cast<std::size_t>(i)];
            const TileSet fitted = lack.fitted & unseen;
            if (lack.drawsSince <= 0) {
                forbidden_ |= fitted;
            } else if (std::popcount(fitted) > lack.drawsSince) {
                // A side that held none of these tiles then can now hold at most as many as it has
                // drawn since. With 3 fitted tiles and 1 draw the limit is 1; with 1 fitted tile
                // and 1 draw it could never be exceeded, so it is not stored.
                limits_[static_cast<std::size_t>(limitCount_++)] = {fitted, lack.drawsSince};
            }
        }
        for (int t = 0; t < kTries; ++t) {
            if (TryDeal(last_)) return;
        }
    }
    // Unreachable in practice: with every lack dropped any deal will do.
    dropped_ = lackCount;
}

bool DealSampler::Keeps(TileSet hand) const {
    for (int i = 0; i < limitCount_; ++i) {
        const Limit& l = limits_[static_cast<std::size_t>(i)];
        if (std::popcount(hand & l.fitted) > l.most) return false;
    }
    return true;
}

// Goes through the unseen tiles in a random order and takes each one into the other hand while
// the lacks allow it and the hand is not full.
bool DealSampler::TryDeal(Deal& deal) {
    std::array<std::uint8_t, 28> order = unseen_;
    TileSet hand = 0;
    int held = 0;
    for (int i = 0; i < unseenCount_ && held < otherTiles_; ++i) {
        const auto j = static_cast<std::size_t>(i) + random_.Below(static_cast<std::uint32_t>(unseenCount_ - i));
        std::swap(order[static_cast<std::size_t>(i)], order[j]);
        const TileSet bit = tiles::Bit(order[static_cast<std::size_t>(i)]);
        // A refused tile needs no second look in this try: the hand only grows, so it would be
        // refused again. It goes to the yard.
        if ((bit & forbidden_) != 0 || !Keeps(hand | bit)) continue;
        hand |= bit;
        ++held;
    }
    // A hand that falls short returns before `deal` is written.
    if (held < otherTiles_) return false;
    deal.otherHand = hand;
    TileSet yard = 0;
    for (int i = 0; i < unseenCount_; ++i) yard |= tiles::Bit(unseen_[static_cast<std::size_t>(i)]);
    ShuffleYard(deal, yard & ~hand);
    return true;
}

void DealSampler::ShuffleYard(Deal& deal, TileSet yard) {
    int n = 0;
    for (TileSet rest = yard; rest != 0; rest &= rest - 1) {
        deal.yard[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(std::countr_zero(rest));
    }
    for (int i = n - 1; i > 0; --i) {
        const auto j = random_.Below(static_cast<std::uint32_t>(i + 1));
        std::swap(deal.yard[static_cast<std::size_t>(i)], deal.yard[j]);
    }
    deal.yardCount = n;
}

DealSampler::Deal DealSampler::Next() {
    Deal deal;
    for (int t = 0; t < kTries; ++t) {
        if (TryDeal(deal)) {
            last_ = deal;
            return deal;
        }
    }
    // No try succeeded, so the previous deal is repeated.
    return last_;
}

}  // namespace dominoes::ai
