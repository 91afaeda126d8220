#pragma once

#include "MasterSearch.h"

namespace dominoes::bench {

// The previous Master's search on the budget of `master`: SearchSettings::Previous() with the
// same playouts, deals and random plays, so that only the Master's new steps tell the two apart.
inline ai::SearchSettings PreviousMaster(const ai::SearchSettings& master) {
    ai::SearchSettings previous = ai::SearchSettings::Previous();
    previous.playouts = master.playouts;
    previous.minSamples = master.minSamples;
    previous.maxSamples = master.maxSamples;
    previous.randomPercent = master.randomPercent;
    return previous;
}

}  // namespace dominoes::bench
