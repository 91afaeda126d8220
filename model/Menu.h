#pragma once

#include <cstdint>
#include <optional>

#include "Options.h"
#include "Text.h"

namespace dominoes {

// The menu entries, in menu order; the option entries carry check marks. The version entries,
// between mnuExit and mnuBeginner, are those of the table of versions (Versions.h). The skill
// entries run from the weakest to the Master; Adaptive Skill follows them.
enum class Menu : std::uint8_t {
    mnuNew, mnuUndo, mnuExit, mnuClassic, mnuBigSix, mnuE2E, mnuBeginner, mnuExpert, mnuAdept,
    mnuVeteran, mnuChampion, mnuMaster, mnuAdaptive, mnu5Doms, mnu7Doms, mnu9Doms, mnuHelp, kCount
};

// The skill an entry of Skill Level checks; none for any other entry.
std::optional<Skill> SkillOfEntry(Menu entry);

// The check mark of an option entry, read from the options in force (false for the commands).
bool IsChecked(const Options& options, Menu entry);

// The prompt while picking, for a hand size.
TextId PickPrompt(HandSize size);

}  // namespace dominoes
