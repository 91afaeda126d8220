/*
 * Maps an arena side to and from its option name through one shared table, so both directions
 * agree, and to the skill menu entry the engine needs to play it.
 */
#include "ArenaSide.h"

#include <array>
#include <utility>

namespace dominoes::bench {

namespace {
constexpr std::array<std::pair<ArenaSide, std::string_view>, 4> kNames = {{
    {ArenaSide::Beginner, "beginner"},
    {ArenaSide::Expert, "expert"},
    {ArenaSide::Master, "master"},
    {ArenaSide::Greedy, "greedy"},
}};
}  // namespace

std::string_view NameOf(ArenaSide side) {
    for (const auto& [s, name] : kNames) {
        if (s == side) return name;
    }
    return "?";
}

// Matches the whole name exactly, case included, so "Expert" gives nothing.
std::optional<ArenaSide> SideNamed(std::string_view name) {
    for (const auto& [s, n] : kNames) {
        if (n == name) return s;
    }
    return std::nullopt;
}

Menu SkillMenuOf(ArenaSide side) {
    switch (side) {
        case ArenaSide::Beginner: return Menu::mnuBeginner;
        case ArenaSide::Expert: return Menu::mnuExpert;
        case ArenaSide::Master:
        case ArenaSide::Greedy: return Menu::mnuMaster;
    }
    // Reached only by a value outside the enum; each listed side has returned above.
    return Menu::mnuBeginner;
}

bool ChoosesThroughStrategy(ArenaSide side) {
    return side == ArenaSide::Master || side == ArenaSide::Greedy;
}

}  // namespace dominoes::bench
