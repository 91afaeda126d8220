/*
 * Maps the steps between enum value, number and name through one constant table, and gives each
 * step its search settings. The lower steps differ from each other only in their budgets.
 */
#include "SkillSteps.h"

namespace dominoes::ai {

namespace {
// Entries must stay in ascending number order, because StepNumbered indexes the table with n - 1.
constexpr std::array<SkillStepInfo, kSkillSteps> kSteps = {{
    {SkillStep::Adept, 1, "Adept"},
    {SkillStep::Veteran, 2, "Veteran"},
    {SkillStep::Champion, 3, "Champion"},
    {SkillStep::Master, 4, "Master"},
}};

// The search of the Master before it read, solved or blocked, on a budget of its own.
SearchSettings Plain(int playouts, int minSamples, int maxSamples) {
    SearchSettings s = SearchSettings::Previous();
    s.playouts = playouts;
    s.minSamples = minSamples;
    s.maxSamples = maxSamples;
    return s;
}
}  // namespace

const std::array<SkillStepInfo, kSkillSteps>& SkillSteps() { return kSteps; }

const SkillStepInfo& InfoOf(SkillStep step) {
    for (const SkillStepInfo& info : kSteps) {
        if (info.step == step) return info;
    }
    // A value that matches no entry gets the last one, the Master, so the returned reference is
    // always valid.
    return kSteps.back();
}

std::optional<SkillStep> StepNumbered(int n) {
    if (n < 1 || n > kSkillSteps) return std::nullopt;
    return kSteps[static_cast<std::size_t>(n - 1)].step;
}

std::optional<SkillStep> StepNamed(std::string_view name) {
    for (const SkillStepInfo& info : kSteps) {
        if (info.name == name) return info.step;
    }
    return std::nullopt;
}

SearchSettings SettingsForStep(SkillStep step) {
    switch (step) {
        // A glance: one deal a play.
        case SkillStep::Adept: return Plain(4, 1, 1);
        case SkillStep::Veteran: return Plain(40, 2, 10);
        case SkillStep::Champion: return Plain(400, 7, 100);
        // Master leaves the switch for the default settings, which also catch a value outside the
        // enum.
        case SkillStep::Master: break;
    }
    return SearchSettings{};
}

}  // namespace dominoes::ai
