#pragma once

#include <cstdio>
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

// "reads plays, solves endgames, blocks in playouts": the steps a search takes, for the header
// of a measurement; "no" before each step it leaves out.
inline std::string StepsOf(const ai::SearchSettings& s) {
    std::string steps = std::to_string(s.playouts) + " playouts, ";
    steps += s.readPlays ? "reads plays" : "no reading of plays";
    steps += s.solveEndgames ? ", solves endgames" : ", no endgame solving";
    steps += s.blockInPlayouts ? ", blocks in playouts" : ", no blocking in playouts";
    steps += s.readOpening ? ", reads the opening" : ", no reading of the opening";
    if (s.treeExploration > 0) {
        char tree[48];
        std::snprintf(tree, sizeof tree, ", a tree of plays (%.2f)", s.treeExploration);
        steps += tree;
    } else {
        steps += ", no tree of plays";
    }
    return steps;
}

}  // namespace dominoes::bench
