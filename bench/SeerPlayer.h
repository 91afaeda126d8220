#pragma once

#include "DealSampler.h"
#include "MasterSearch.h"
#include "SeatView.h"
#include "SimRandom.h"
#include "TableState.h"

namespace dominoes::bench {

// A measuring stick for the arena, never a player of the game: the Master's search given the
// true deal instead of sampled ones. At each choice it reads the other hand and the bone yard,
// in the order the tiles will be drawn, from the table it watches, and weighs every play on
// that one deal (MasterSearch::WeighOn). What it wins against the Master is the most that
// better guessing of the hidden tiles could win.
// Seeing the other hand alone, it deals the bone yard's tiles anew in a random order for each
// deal it weighs on: the most that reading the other side perfectly could give.
class SeerPlayer : public SeatStrategy {
public:
    enum class Sees : unsigned char { Everything, HandOnly };
    SeerPlayer(const TableState& table, ai::SearchSettings settings, Sees sees = Sees::Everything)
        : table_(table), settings_(settings), sees_(sees) {}

    std::size_t Choose(const SeatView& view) override;

    const ai::SearchSettings& Settings() const { return settings_; }

    // The tiles `seat` cannot see, as they really lie: the other side's hand, and the bone yard
    // with the next tile to be drawn first (the lowest entry still holding one, as DrawPile
    // takes them).
    static ai::DealSampler::Deal TrueDeal(const TableState& table, Seat seat);
    // The same deal with the bone yard's tiles in a new random order: what the hand-only seer
    // plays on.
    static ai::DealSampler::Deal Reshuffled(const ai::DealSampler::Deal& deal, ai::SimRandom& random);
    Sees Seeing() const { return sees_; }

private:
    const TableState& table_;
    ai::SearchSettings settings_;
    Sees sees_;
};

}  // namespace dominoes::bench
