/*
 * Folds verdicts one at a time into running totals, from which the share is worked out when asked.
 */
#include "VerdictSummary.h"

namespace dominoes::ai {

void VerdictSummary::Add(const PlayVerdict& verdict) {
    ++plays;
    if (verdict.Matched()) ++matched;
    switch (verdict.Marked()) {
        case PlayVerdict::Mark::Mistake: ++mistakes; break;
        case PlayVerdict::Mark::Blunder: ++blunders; break;
        case PlayVerdict::Mark::None: break;
    }
    lost += verdict.Lost();
}

double VerdictSummary::Share() const {
    // The cast comes before the division: 3 of 4 must give 0.75, not 0.
    return plays == 0 ? 1.0 : static_cast<double>(matched) / plays;
}

}  // namespace dominoes::ai
