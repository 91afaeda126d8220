#pragma once

#include <array>

#include "MasterPlayer.h"
#include "SkillPlayers.h"
#include "SkillSteps.h"

namespace dominoes::ai {

// The computer at each skill that searches: a MasterPlayer with the settings of its step
// (SettingsForStep): Adept, Veteran, Champion and the Master itself. What the window and the
// script mode give the game. Each chooses from its seat's view alone, like the Master.
class StepPlayers : public SkillPlayers {
public:
    StepPlayers();

    // The player of a skill that searches; the Master's for any other (never asked).
    SeatStrategy& At(Skill skill) override;
    MasterPlayer& Of(SkillStep step) { return players_[static_cast<std::size_t>(InfoOf(step).number - 1)]; }

    // The step a skill of the menu plays at; none for Beginner and Expert.
    static std::optional<SkillStep> StepOf(Skill skill);

private:
    std::array<MasterPlayer, kSkillSteps> players_;
};

}  // namespace dominoes::ai
