#pragma once

#include "Deal.h"
#include "TableState.h"

namespace dominoes {

// The table window's life as the game sees it: the load of a new table window (a new deal to
// pick, the options back to their design state, the shuffle and the reset), the snapshots
// that carry the options over a rebuild, the prompt, and the option menus.
class TableShell {
public:
    TableShell(TableState& state, Deal& deal) : state_(state), deal_(deal) {}

    void LoadTableWindow();
    void TakeSnapshots();
    void RestoreCheckMarks();
    void SetPrompt();

    // Version entries: the clicked entry is checked, the others unchecked; a click on the
    // checked entry changes nothing. Versions::FromMenu tells the version of an entry.
    void SelectVersion(Version version);
    // Skill entries. While Master is not checked, Beginner and Expert invert both marks,
    // whichever is clicked; otherwise the clicked entry is checked alone.
    void SelectSkill(Skill clicked);
    // Draw entries: the entry is checked and the prompt set for its hand size.
    void SelectHandSize(HandSize size);
    // Players entries: the entry is checked; the table in play is unchanged until the next New.
    void SelectSeating(Seating seating) { state_.options.seating = seating; }
    // At a New that seats four: four seats share the set seven tiles each, so a hand of nine
    // checked gives way to seven (as by a click on its entry).
    void FitHandToSeating();
    // All three groups at once, as by a click on each entry to be checked.
    void Choose(const Options& options);

private:
    TableState& state_;
    Deal& deal_;
};

}  // namespace dominoes
