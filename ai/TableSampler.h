#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "SeatView.h"
#include "SimRandom.h"

namespace dominoes::ai {

// Deals the tiles a seat cannot see at a table of more than two seats: exactly as many into each
// other hand as it holds, the rest into the bone yard in a random order. Every deal keeps each
// seat's lacks (at most `drawsSince` of its tiles among those that fitted when it drew or
// passed); without lacks every deal is as likely as every other. When no deal keeps them within a
// budget of tries, the oldest lacks of every seat are dropped first, as DealSampler drops them.
// Its own generator: the same arguments give the same deals.
class TableSampler {
public:
    struct Deal {
        std::array<TileSet, 4> hands{};  // by place; the deciding seat's is left empty
        std::array<std::uint8_t, 28> yard{};
        int yardCount = 0;
    };
    // One other seat: its place in turn order, how many tiles it holds, its lacks oldest first.
    struct Hidden {
        int place = 0;
        int tiles = 0;
        std::vector<SeatView::Lack> lacks;
    };

    TableSampler(TileSet unseen, std::span<const Hidden> others, std::uint64_t seed);

    Deal Next();
    // How many of each seat's oldest lacks had to be dropped.
    int Dropped() const { return dropped_; }

private:
    static constexpr int kTries = 64;
    struct Limit {
        TileSet fitted;
        int most;
        int hand;  // index in hands_
    };

    void Bind(int dropped);
    bool TryDeal(Deal& deal);

    SimRandom random_;
    std::array<std::uint8_t, 28> unseen_{};
    int unseenCount_ = 0;
    std::vector<Hidden> others_;
    std::array<TileSet, 4> forbidden_{};
    std::vector<Limit> limits_;
    int yardTiles_ = 0;
    int dropped_ = 0;
    Deal last_{};
};

}  // namespace dominoes::ai
