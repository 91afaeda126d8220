/*
 * Turns a side of the arena into what a game needs: its name, its skill menu entry, its search
 * settings and its strategy object. Names go both ways through one table. The strategy factory
 * first resolves the settings for the side, then picks the player class that runs on them, so
 * sides of the same class differ only in their settings. Nothing here keeps state between calls.
 */
#include "ArenaSide.h"

#include <array>
#include <utility>

#include "GreedyStrategy.h"
#include "MasterPlayer.h"
#include "MasterYardsticks.h"
#include "SeerPlayer.h"
#include "SkillSteps.h"

namespace dominoes::bench {

namespace {
// The size is written out: with fewer entries than 10, the rest would be zero-filled, pairing
// Beginner with an empty name.
constexpr std::array<std::pair<ArenaSide, std::string_view>, 10> kNames = {{
    {ArenaSide::Beginner, "beginner"},
    {ArenaSide::Expert, "expert"},
    {ArenaSide::Master, "master"},
    {ArenaSide::Greedy, "greedy"},
    {ArenaSide::Previous, "previous"},
    {ArenaSide::Seer, "seer"},
    {ArenaSide::HandSeer, "handseer"},
    {ArenaSide::Adept, "adept"},
    {ArenaSide::Veteran, "veteran"},
    {ArenaSide::Champion, "champion"},
}};
}  // namespace

std::string_view NameOf(ArenaSide side) {
    for (const auto& [s, name] : kNames) {
        if (s == side) return name;
    }
    // The names are string literals, so callers can hand data() to printf's %s; a name built
    // another way might lack the final zero.
    return "?";
}

// The match is exact and case-sensitive: "master" gives Master, "Master" gives nothing.
std::optional<ArenaSide> SideNamed(std::string_view name) {
    for (const auto& [s, n] : kNames) {
        if (n == name) return s;
    }
    return std::nullopt;
}

std::string_view SideNames() {
    // Written apart from kNames, so a new side has to be added in both places.
    return "beginner, expert, master, greedy, previous, seer, handseer, adept, veteran, champion";
}

Menu SkillMenuOf(ArenaSide side) {
    switch (side) {
        case ArenaSide::Beginner: return Menu::mnuBeginner;
        case ArenaSide::Expert: return Menu::mnuExpert;
        case ArenaSide::Master:
        case ArenaSide::Greedy:
        case ArenaSide::Previous:
        case ArenaSide::Seer:
        case ArenaSide::HandSeer:
        case ArenaSide::Adept:
        case ArenaSide::Veteran:
        case ArenaSide::Champion: return Menu::mnuMaster;
    }
    return Menu::mnuBeginner;
}

bool ChoosesThroughStrategy(ArenaSide side) {
    // Phrased as an exclusion, so a newly added side counts as choosing through a strategy.
    return side != ArenaSide::Beginner && side != ArenaSide::Expert;
}

ai::SearchSettings SearchSettingsOf(ArenaSide side, const ai::SearchSettings& master) {
    return SearchSettingsOf(side, master, master);
}

ai::SearchSettings SearchSettingsOf(ArenaSide side, const ai::SearchSettings& master,
                                    const ai::SearchSettings& yardstick) {
    switch (side) {
        case ArenaSide::Previous: return PreviousMaster(yardstick);
        case ArenaSide::Adept: return ai::SettingsForStep(ai::SkillStep::Adept);
        case ArenaSide::Veteran: return ai::SettingsForStep(ai::SkillStep::Veteran);
        case ArenaSide::Champion: return ai::SettingsForStep(ai::SkillStep::Champion);
        // Also reached by Beginner, Expert and Greedy, whose settings StrategyFor then ignores.
        default: return master;
    }
}

std::unique_ptr<SeatStrategy> StrategyFor(ArenaSide side, const ai::SearchSettings& master,
                                          const TableState& table) {
    return StrategyFor(side, master, master, table);
}

std::unique_ptr<SeatStrategy> StrategyFor(ArenaSide side, const ai::SearchSettings& master,
                                          const ai::SearchSettings& yardstick, const TableState& table) {
    const ai::SearchSettings settings = SearchSettingsOf(side, master, yardstick);
    switch (side) {
        case ArenaSide::Master:
        case ArenaSide::Previous:
        case ArenaSide::Adept:
        case ArenaSide::Veteran:
        case ArenaSide::Champion: return std::make_unique<ai::MasterPlayer>(settings);
        case ArenaSide::Seer: return std::make_unique<SeerPlayer>(table, settings);
        case ArenaSide::HandSeer: return std::make_unique<SeerPlayer>(table, settings, SeerPlayer::Sees::HandOnly);
        case ArenaSide::Beginner:
        case ArenaSide::Expert:
        case ArenaSide::Greedy: break;
    }
    return std::make_unique<GreedyStrategy>();
}

}  // namespace dominoes::bench
