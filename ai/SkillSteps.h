#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "MasterSearch.h"

namespace dominoes::ai {

// The steps of skill the computer can play at above Expert, each the Master's own search with
// less of it: fewer playouts, fewer of its ways of reading the other side, no blocking. The
// lowest step blocks nothing and reads nothing; the highest is the Master itself. Each step wins
// most games against the step below it (the lowest against Expert); ai/README.md gives the
// measures.
//
// The coach (advice, hints, chances, the match review) never plays at a step: it always weighs
// with CoachSettings(), the strongest Master, whatever step the computer plays.
enum class SkillStep : unsigned char { Adept = 1, Veteran = 2, Champion = 3, Master = 4 };

struct SkillStepInfo {
    SkillStep step;
    int number;             // 1 to kSkillSteps, from the weakest
    std::string_view name;  // the step's name for a menu
};

inline constexpr int kSkillSteps = 4;

// Every step, the weakest first.
const std::array<SkillStepInfo, kSkillSteps>& SkillSteps();
const SkillStepInfo& InfoOf(SkillStep step);
// The step numbered n (1 to kSkillSteps), or the step of a name as InfoOf gives it; nothing for
// any other number or name.
std::optional<SkillStep> StepNumbered(int n);
std::optional<SkillStep> StepNamed(std::string_view name);

// How the computer searches at a step. The Master's step gives SearchSettings{}.
SearchSettings SettingsForStep(SkillStep step);

// How the coach weighs the player's plays: always the strongest Master.
constexpr SearchSettings CoachSettings() { return SearchSettings{}; }

}  // namespace dominoes::ai
