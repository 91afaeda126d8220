#include "SessionView.h"

#include <ostream>

namespace dominoes::fuzz {

namespace {
// A stream without a buffer: every write fails quietly and costs next to nothing.
std::ostream& Discard() {
    static std::ostream discard(nullptr);
    return discard;
}
}  // namespace

SessionView::SessionView() : ScriptView(Discard()) {}

void SessionView::ShowMessage(std::string_view text, std::string_view title) {
    if (title == "Match Is Over") ++matchesWon;
    if (title == "Can't Play, Match Is Over") ++matchesBlocked;
    if (title == "Game Is Over" && state_ != nullptr) {
        const std::size_t version = state_->Checked(Menu::mnuBigSix) ? 1
                                    : state_->Checked(Menu::mnuE2E)  ? 2
                                                                     : 0;
        ++gamesOver[version];
    }
    ScriptView::ShowMessage(text, title);
}

void SessionView::TableWindowLoaded() {
    ++tableLoads;
    ScriptView::TableWindowLoaded();
}

}  // namespace dominoes::fuzz
