#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "SeatView.h"
#include "SimRandom.h"

namespace dominoes::ai {

// Deals the tiles a seat cannot see: exactly `otherTiles` of them into the other hand, the rest
// into the bone yard in a random order. Every deal keeps the other side's lacks (at most
// `drawsSince` of its tiles among those that fitted when it drew or passed). When no such deal
// turns up within a budget of tries, the oldest lacks are dropped first: a side may draw or pass
// while holding a tile that fits, so a lack is a strong hint, not a certainty. Seen tiles are
// never dealt. Its own generator: the same arguments give the same deals.
class DealSampler {
public:
    struct Deal {
        TileSet otherHand = 0;
        std::array<std::uint8_t, 28> yard{};
        int yardCount = 0;
    };

    // `lacks` oldest first.
    DealSampler(TileSet unseen, int otherTiles, std::span<const SeatView::Lack> lacks,
                std::uint64_t seed);

    Deal Next();
    // How many of the oldest lacks had to be dropped.
    int Dropped() const { return dropped_; }

private:
    static constexpr int kTries = 64;
    struct Limit {
        TileSet fitted;
        int most;
    };

    bool TryDeal(Deal& deal);
    bool Keeps(TileSet hand) const;
    void ShuffleYard(Deal& deal, TileSet yard);

    SimRandom random_;
    std::array<std::uint8_t, 28> unseen_{};
    int unseenCount_ = 0;
    int otherTiles_ = 0;
    TileSet forbidden_ = 0;  // tiles the other hand cannot hold: lacks with no draw since
    std::array<Limit, SeatView::kMaxLacks> limits_{};
    int limitCount_ = 0;
    int dropped_ = 0;
    Deal last_{};
};

}  // namespace dominoes::ai
