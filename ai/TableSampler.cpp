/*
 * Deals hidden tiles by rejection: each try hands them out one by one and gives up when a tile has
 * nowhere to go. The constructor finds how many old lacks must be dropped before a try succeeds
 * and leaves the rules bound at that level. Next then deals under those same rules, so both
 * advance one random sequence and share the last good deal.
 */
#include "TableSampler.h"

#include <algorithm>
#include <bit>

#include "Tiles.h"

namespace dominoes::ai {

TableSampler::TableSampler(TileSet unseen, std::span<const Hidden> others, std::uint64_t seed)
    : random_(seed), others_(others.begin(), others.end()) {
    unseen &= tiles::kAll;
    for (TileSet rest = unseen; rest != 0; rest &= rest - 1) {
        unseen_[static_cast<std::size_t>(unseenCount_++)] = static_cast<std::uint8_t>(std::countr_zero(rest));
    }
    // Hands never hold more than the unseen tiles; the bone yard takes the rest.
    int held = 0;
    for (Hidden& other : others_) {
        // With 10 unseen tiles, hands of 6 and 5 become 6 and 4, and the yard gets none. This
        // keeps the room in hands and yard equal to the number of tiles dealt.
        other.tiles = std::clamp(other.tiles, 0, unseenCount_ - held);
        held += other.tiles;
    }
    yardTiles_ = unseenCount_ - held;
    std::size_t most = 0;
    for (const Hidden& other : others_) most = std::max(most, other.lacks.size());
    // The last level, where dropped_ equals the longest list of lacks, binds nothing, so a try
    // there always finds room for every tile.
    for (dropped_ = 0; dropped_ <= static_cast<int>(most); ++dropped_) {
        Bind(dropped_);
        for (int t = 0; t < kTries; ++t) {
            if (TryDeal(last_)) return;
        }
    }
    dropped_ = static_cast<int>(most);
    Bind(dropped_);
}

void TableSampler::Bind(int dropped) {
    forbidden_ = {};
    limits_.clear();
    for (std::size_t h = 0; h < others_.size(); ++h) {
        const Hidden& other = others_[h];
        for (std::size_t i = static_cast<std::size_t>(dropped); i < other.lacks.size(); ++i) {
            const SeatView::Lack& lack = other.lacks[i];
            // No draws since means none of the fitted tiles can be held. Otherwise at most one per
            // draw can be, and a cap is stored only if it can bind: 3 fitted tiles after 3 draws
            // need none.
            if (lack.drawsSince <= 0) {
                forbidden_[h] |= lack.fitted;
            } else if (std::popcount(lack.fitted) > lack.drawsSince) {
                limits_.push_back({lack.fitted, lack.drawsSince, static_cast<int>(h)});
            }
        }
    }
}

// Goes through the unseen tiles in a random order and gives each to a hand that may take it or
// to the bone yard, in proportion to the room each has left: with nothing ruled out, every deal
// comes up as often.
bool TableSampler::TryDeal(Deal& deal) {
    std::array<std::uint8_t, 28> order = unseen_;
    std::array<int, 4> room{};
    std::array<TileSet, 4> hands{};
    for (std::size_t h = 0; h < others_.size(); ++h) room[h] = others_[h].tiles;
    int yardRoom = yardTiles_;
    TileSet yard = 0;
    const auto allowed = [&](std::size_t h, TileSet bit) {
        if (room[h] <= 0 || (bit & forbidden_[h]) != 0) return false;
        for (const Limit& l : limits_) {
            if (static_cast<std::size_t>(l.hand) == h && (l.fitted & bit) != 0 &&
                std::popcount(hands[h] & l.fitted) >= l.most) {
                return false;
            }
        }
        return true;
    };
    for (int i = 0; i < unseenCount_; ++i) {
        const auto j = static_cast<std::size_t>(i) + random_.Below(static_cast<std::uint32_t>(unseenCount_ - i));
        std::swap(order[static_cast<std::size_t>(i)], order[j]);
        const TileSet bit = tiles::Bit(order[static_cast<std::size_t>(i)]);
        // With yard room 4 and hand weights 3 and 2, the total is 9: picks 0 to 2 go to the first
        // hand, 3 and 4 to the second, 5 to 8 to the yard.
        int total = yardRoom;
        std::array<int, 4> weight{};
        for (std::size_t h = 0; h < others_.size(); ++h) {
            weight[h] = allowed(h, bit) ? room[h] : 0;
            total += weight[h];
        }
        // The yard is full and no hand may take the tile. The caller's deal is still untouched, as
        // it is written only after the loop.
        if (total == 0) return false;
        int pick = static_cast<int>(random_.Below(static_cast<std::uint32_t>(total)));
        std::size_t h = 0;
        for (; h < others_.size() && pick >= weight[h]; ++h) pick -= weight[h];
        if (h < others_.size()) {
            hands[h] |= bit;
            --room[h];
        } else {
            yard |= bit;
            --yardRoom;
        }
    }
    deal = Deal{};
    for (std::size_t h = 0; h < others_.size(); ++h) deal.hands[static_cast<std::size_t>(others_[h].place)] = hands[h];
    // The bone yard's order is random too.
    int n = 0;
    for (TileSet rest = yard; rest != 0; rest &= rest - 1) {
        deal.yard[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(std::countr_zero(rest));
    }
    // The set was read out in ascending bit order, so without this shuffle the low tiles would
    // come first.
    for (int i = n - 1; i > 0; --i) {
        std::swap(deal.yard[static_cast<std::size_t>(i)], deal.yard[random_.Below(static_cast<std::uint32_t>(i + 1))]);
    }
    deal.yardCount = n;
    return true;
}

TableSampler::Deal TableSampler::Next() {
    Deal deal;
    for (int t = 0; t < kTries; ++t) {
        if (TryDeal(deal)) {
            last_ = deal;
            return deal;
        }
    }
    // When every try fails, the last good deal is repeated; the constructor's successful try has
    // already filled it.
    return last_;
}

}  // namespace dominoes::ai
