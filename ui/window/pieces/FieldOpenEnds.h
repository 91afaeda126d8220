#pragma once

#include <utility>
#include <vector>

#include "Board.h"

namespace dominoes {

struct TableState;

// The laid tiles that could still take a tile, with how many of their sides could: what a
// seeing player reads off the layout when looking for where to play.
class FieldOpenEnds {
public:
    using Counts = std::vector<std::pair<Board::Cell, int>>;

    // Every laid tile with at least one open side, in ledger order.
    static Counts Of(const TableState& state);
};

}  // namespace dominoes
