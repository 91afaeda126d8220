#include "TableShell.h"

namespace dominoes {

void TableShell::LoadTableWindow() {
    TableState& s = state_;
    s.controls.ResetToDesign();
    s.options = Options{};
    s.board.Clear();
    deal_.ShuffleFaceDownTiles();
    deal_.ResetTable();
    SetPrompt();
    s.controls.Show(Control::lblC);
    s.controls.Show(Control::lblP);
}

void TableShell::TakeSnapshots() { state_.Snapshot = state_.options; }

void TableShell::RestoreCheckMarks() {
    if (state_.Snapshot) state_.options = *state_.Snapshot;
}

void TableShell::SetPrompt() {
    const std::optional<Options>& snapshot = state_.Snapshot;
    const HandSize checked = state_.options.handSize;
    auto either = [&](HandSize size) {
        return (snapshot && snapshot->handSize == size) || checked == size;
    };
    const HandSize prompt = either(HandSize::Five)    ? HandSize::Five
                            : either(HandSize::Seven) ? HandSize::Seven
                                                      : HandSize::Nine;
    state_.controls.SetCaption(Caption::lblPick5, PickPrompt(prompt));
}

void TableShell::SelectVersion(Version version) { state_.options.version = version; }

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
    state_.controls.SetCaption(Caption::lblPick5, PickPrompt(size));
}

void TableShell::Choose(const Options& options) {
    SelectVersion(options.version);
    state_.options.skill = options.skill;
    SelectHandSize(options.handSize);
}

}  // namespace dominoes
