#pragma once

#include <vector>

#include "LegalPlay.h"
#include "SeatView.h"

namespace dominoes {

// The greedy scorer: the play that scores most at once, then the heaviest tile (most pips,
// then the higher tile number), then the first listed. The same order ranks hints.
class GreedyStrategy : public SeatStrategy {
public:
    std::size_t Choose(const SeatView& view) override;

    // True when `a` ranks before `b`.
    static bool Better(const LegalPlay& a, const LegalPlay& b);
    // The plays best first; equal plays keep their order.
    static std::vector<LegalPlay> Ranked(std::vector<LegalPlay> plays);
};

}  // namespace dominoes
