/*
 * Keeps one MasterPlayer per step and picks it by the skill asked for.
 */
#include "StepPlayers.h"

namespace dominoes::ai {

// The order must follow the step numbers, since Of indexes with number - 1: Veteran, number 2, is
// at index 1.
StepPlayers::StepPlayers()
    : players_{MasterPlayer(SettingsForStep(SkillStep::Adept)), MasterPlayer(SettingsForStep(SkillStep::Veteran)),
               MasterPlayer(SettingsForStep(SkillStep::Champion)), MasterPlayer(SettingsForStep(SkillStep::Master))} {}

std::optional<SkillStep> StepPlayers::StepOf(Skill skill) {
    switch (skill) {
        case Skill::Adept: return SkillStep::Adept;
        case Skill::Veteran: return SkillStep::Veteran;
        case Skill::Champion: return SkillStep::Champion;
        case Skill::Master: return SkillStep::Master;
        case Skill::Beginner:
        case Skill::Expert: break;
    }
    return std::nullopt;
}

// Beginner and Expert have no step and fall back to the Master's player.
SeatStrategy& StepPlayers::At(Skill skill) { return Of(StepOf(skill).value_or(SkillStep::Master)); }

}  // namespace dominoes::ai
