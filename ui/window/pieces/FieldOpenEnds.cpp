/*
 * Walks the entries of state.OpenEnds and keeps the tiles for which Placement counts an open side.
 */
#include "FieldOpenEnds.h"

#include "Placement.h"
#include "TableState.h"

namespace dominoes {

FieldOpenEnds::Counts FieldOpenEnds::Of(const TableState& state) {
    Counts counts;
    const RuleTable rules = Placement::RulesFor(state.options.version);
    for (std::size_t i = 1; i < state.OpenEnds.size(); ++i) {
        const std::optional<LaidTile>& laid = state.OpenEnds[i];
        if (!laid) continue;
        // Entry 1 goes along for each tile; the loop bound guarantees that it exists here.
        const int open = Placement::OpenSides(rules, state.board, state.OpenEnds[1], *laid);
        if (open > 0) counts.emplace_back(laid->cell, open);
    }
    return counts;
}

}  // namespace dominoes
