/*
 * Works out check marks and the picking prompt from the options passed in, keeping no state.
 * Version entries are matched through the table of versions, skill and hand size entries by a
 * switch.
 */
#include "Menu.h"

#include "Versions.h"

namespace dominoes {

bool IsChecked(const Options& options, Menu entry) {
    if (const std::optional<Version> version = Versions::FromMenu(entry)) {
        return options.version == *version;
    }
    switch (entry) {
        case Menu::mnuBeginner: return options.skill == Skill::Beginner;
        case Menu::mnuExpert: return options.skill == Skill::Expert;
        case Menu::mnuMaster: return options.skill == Skill::Master;
        case Menu::mnu5Doms: return options.handSize == HandSize::Five;
        case Menu::mnu7Doms: return options.handSize == HandSize::Seven;
        case Menu::mnu9Doms: return options.handSize == HandSize::Nine;
        default: return false;
    }
}

TextId PickPrompt(HandSize size) {
    switch (size) {
        case HandSize::Five: return TextId::PickFive;
        case HandSize::Seven: return TextId::PickSeven;
        case HandSize::Nine: return TextId::PickNine;
    }
    // Reached only by a value outside the enumeration, since each named size returns above.
    return TextId::PickFive;
}

}  // namespace dominoes
