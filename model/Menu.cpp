/*
 * Links menu entries with option values, so that check marks and the picking prompt follow from
 * the options and no separate state is kept.
 */
#include "Menu.h"

#include "Versions.h"

namespace dominoes {

bool IsChecked(const Options& options, Menu entry) {
    // A version or skill entry returns its answer even when unchecked, so the switch below sees
    // only the other entries.
    if (const std::optional<Version> version = Versions::FromMenu(entry)) {
        return options.version == *version;
    }
    if (const std::optional<Skill> skill = SkillOfEntry(entry)) return options.skill == *skill;
    switch (entry) {
        case Menu::mnuAdaptive: return options.adaptive;
        case Menu::mnu5Doms: return options.handSize == HandSize::Five;
        case Menu::mnu7Doms: return options.handSize == HandSize::Seven;
        case Menu::mnu9Doms: return options.handSize == HandSize::Nine;
        default: return false;
    }
}

// Spelled out case by case because the numbers don't follow the menu: mnuMaster is the sixth skill
// entry, yet Skill::Master is 3.
std::optional<Skill> SkillOfEntry(Menu entry) {
    switch (entry) {
        case Menu::mnuBeginner: return Skill::Beginner;
        case Menu::mnuExpert: return Skill::Expert;
        case Menu::mnuAdept: return Skill::Adept;
        case Menu::mnuVeteran: return Skill::Veteran;
        case Menu::mnuChampion: return Skill::Champion;
        case Menu::mnuMaster: return Skill::Master;
        default: return std::nullopt;
    }
}

TextId PickPrompt(HandSize size) {
    switch (size) {
        case HandSize::Five: return TextId::PickFive;
        case HandSize::Seven: return TextId::PickSeven;
        case HandSize::Nine: return TextId::PickNine;
    }
    return TextId::PickFive;
}

}  // namespace dominoes
