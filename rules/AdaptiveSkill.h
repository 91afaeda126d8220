#pragma once

#include <optional>

#include "Outcome.h"
#include "TableState.h"

namespace dominoes {

// Adaptive Skill: with its mark checked, the computer moves a rung up the ladder (SkillLadder)
// after the player wins two matches in a row and a rung down after two losses, so that the
// player wins about half of the matches. A tie ends a run of either kind; so does a match that
// ends without the mark. At either end of the ladder the computer stays, and the count starts
// again after every step. The run is TableState::AdaptiveRun.
class AdaptiveSkill {
public:
    // A match has ended with `winner` (none: a tie). The step made, if any; the skill in force
    // has moved with it.
    static std::optional<Outcome::SkillStepped> AfterMatch(TableState& state, std::optional<Seat> winner);
    // A skill chosen by hand, or the mark clicked: the count starts again.
    static void StartAgain(TableState& state) { state.AdaptiveRun = 0; }
};

}  // namespace dominoes
