#pragma once

#include "TableState.h"

namespace dominoes {

// The Expert ordering: the computer's tiles in slots 1, 2, 3 ... highest number first (66, 65,
// ..., 60, 55, ..., 10, 00), the empty slots after them.
class HandOrdering {
public:
    static void SortComputerHand(TableState& state) { SortHand(state.Computer.Hand); }
    // The same ordering of any hand (a computer seat's at a table of more seats).
    static void SortHand(HandTiles& hand);
};

}  // namespace dominoes
