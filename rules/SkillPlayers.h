#pragma once

#include "Options.h"
#include "SeatView.h"

namespace dominoes {

// Who chooses the computer's plays at the skills that search (SkillLadder::Searches: Adept,
// Veteran, Champion and the Master). The window and the script mode give the Master's search at
// each step (ai::StepPlayers); a tool that puts a player of its own in the computer's seat gives
// one strategy, which every skill that searches then asks (OneStrategy).
class SkillPlayers {
public:
    virtual ~SkillPlayers() = default;
    virtual SeatStrategy& At(Skill skill) = 0;
};

// One strategy for every skill that searches.
class OneStrategy : public SkillPlayers {
public:
    explicit OneStrategy(SeatStrategy& strategy) : strategy_(strategy) {}
    SeatStrategy& At(Skill /*skill*/) override { return strategy_; }

private:
    SeatStrategy& strategy_;
};

}  // namespace dominoes
