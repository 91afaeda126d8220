/*
 * Counts match results and moves the skill after two alike in a row, keeping the run in the table
 * state between calls.
 */
#include "AdaptiveSkill.h"

#include "SkillLadder.h"

namespace dominoes {

std::optional<Outcome::SkillStepped> AdaptiveSkill::AfterMatch(TableState& s, std::optional<Seat> winner) {
    if (!s.options.adaptive || !winner) {
        s.AdaptiveRun = 0;
        return std::nullopt;
    }
    const int result = *winner == Seat::Player ? 1 : -1;
    // A win after a loss turns -1 into 1: a new run, no step yet.
    if (s.AdaptiveRun != result) {
        s.AdaptiveRun = result;
        return std::nullopt;
    }
    // The second in a row.
    s.AdaptiveRun = 0;
    const Skill from = s.options.skill;
    const Skill to = result > 0 ? SkillLadder::Up(from) : SkillLadder::Down(from);
    if (to == from) return std::nullopt;
    s.options.skill = to;
    return Outcome::SkillStepped{from, to};
}

}  // namespace dominoes
