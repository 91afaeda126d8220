/*
 * Sets the table state up for a new table window and applies option menu clicks to it. Loading
 * puts the options back to their defaults, so a snapshot has to be taken before the load and
 * restored after it. The prompt is kept apart from the options and is worked out from both
 * snapshot and checked size.
 */
#include "TableShell.h"

namespace dominoes {

void TableShell::LoadTableWindow() {
    TableState& s = state_;
    // A new table window: face-down tiles to pick, nothing else up, the design options.
    s.Picking = true;
    s.FieldShown = false;
    s.ScoresShown = false;
    s.MatchScored = false;
    s.CountShown = false;
    s.CountSpacing = CountForm::Unwritten;
    s.ComputerHandShown = false;
    s.options = Options{};
    s.board.Clear();
    deal_.ShuffleFaceDownTiles();
    deal_.ResetTable();
    SetPrompt();
}

void TableShell::TakeSnapshots() { state_.Snapshot = state_.options; }

void TableShell::RestoreCheckMarks() {
    if (state_.Snapshot) state_.options = *state_.Snapshot;
}

// The smallest size found in either place wins: a snapshot of Seven with Nine checked prompts for
// Seven.
void TableShell::SetPrompt() {
    const std::optional<Options>& snapshot = state_.Snapshot;
    const HandSize checked = state_.options.handSize;
    auto either = [&](HandSize size) {
        return (snapshot && snapshot->handSize == size) || checked == size;
    };
    const HandSize prompt = either(HandSize::Five)    ? HandSize::Five
                            : either(HandSize::Seven) ? HandSize::Seven
                                                      : HandSize::Nine;
    state_.Prompt = prompt;
}

void TableShell::SelectVersion(Version version) { state_.options.version = version; }

// With Beginner checked, a click on Beginner itself gives Expert.
void TableShell::SelectSkill(Skill clicked) {
    Options& o = state_.options;
    if (clicked != Skill::Master && o.skill != Skill::Master) {
        o.skill = o.skill == Skill::Beginner ? Skill::Expert : Skill::Beginner;
    } else {
        o.skill = clicked;
    }
}

void TableShell::SelectHandSize(HandSize size) {
    state_.options.handSize = size;
    state_.Prompt = size;
}

void TableShell::FitHandToSeating() {
    const Options& o = state_.options;
    if (Tiles(o.handSize) > Seats::LargestHand(o.seating)) SelectHandSize(HandSize::Seven);
}

// The skill is stored directly because SelectSkill could flip it: choosing Beginner while it is
// checked would give Expert.
void TableShell::Choose(const Options& options) {
    SelectVersion(options.version);
    state_.options.skill = options.skill;
    SelectHandSize(options.handSize);
    SelectSeating(options.seating);
}

}  // namespace dominoes
