#pragma once

#include "PlayVerdict.h"

namespace dominoes::ai {

// The verdicts of a match together: how many plays there were, how many were the Master's
// choice, how many were marked, and the chance given away in all.
struct VerdictSummary {
    int plays = 0;
    int matched = 0;
    int mistakes = 0;
    int blunders = 0;
    double lost = 0;  // chance points

    void Add(const PlayVerdict& verdict);
    // The share of the plays that were the Master's choice, 0 to 1 (1 with no play).
    double Share() const;
};

}  // namespace dominoes::ai
