#pragma once

#include "DealSampler.h"
#include "MasterSearch.h"
#include "SeatView.h"
#include "TableState.h"

namespace dominoes::bench {

// A measuring stick for the arena, never a player of the game: the Master's search given the
// true deal instead of sampled ones. At each choice it reads the other hand and the bone yard,
// in the order the tiles will be drawn, from the table it watches, and weighs every play on
// that one deal (MasterSearch::WeighOn). What it wins against the Master is the most that
// better guessing of the hidden tiles could win.
class SeerPlayer : public SeatStrategy {
public:
    SeerPlayer(const TableState& table, ai::SearchSettings settings)
        : table_(table), settings_(settings) {}

    std::size_t Choose(const SeatView& view) override;

    const ai::SearchSettings& Settings() const { return settings_; }

    // The tiles `seat` cannot see, as they really lie: the other side's hand, and the bone yard
    // with the next tile to be drawn first (the lowest entry still holding one, as DrawPile
    // takes them).
    static ai::DealSampler::Deal TrueDeal(const TableState& table, Seat seat);

private:
    const TableState& table_;
    ai::SearchSettings settings_;
};

}  // namespace dominoes::bench
