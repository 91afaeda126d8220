#pragma once

#include <string>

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

// "reads plays, solves endgames": the steps a search takes, for the header of a measurement.
inline std::string StepsOf(const ai::SearchSettings& s) {
    if (!s.readPlays && !s.solveEndgames) return "neither reads plays nor solves endgames";
    if (!s.readPlays) return "solves endgames, does not read plays";
    if (!s.solveEndgames) return "reads plays, does not solve endgames";
    return "reads plays, solves endgames";
}

}  // namespace dominoes::bench
