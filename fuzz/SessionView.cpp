#include "SessionView.h"

#include <ostream>

#include "Versions.h"

namespace dominoes::fuzz {

namespace {
// A stream without a buffer: every write fails quietly and costs next to nothing.
std::ostream& Discard() {
    static std::ostream discard(nullptr);
    return discard;
}
}  // namespace

SessionView::SessionView() : ScriptView(Discard()) {}

void SessionView::OnMatchEnded(const MatchEnded& event) {
    if (event.winner) ++matchesWon;
    if (event.how == MatchEnded::How::Blocked) ++matchesBlocked;
}

void SessionView::OnGameEnded(const GameEnded& event) {
    ++gamesAtTables[static_cast<std::size_t>(event.seating) - 1];
    if (state_ == nullptr) return;
    ++gamesOver[static_cast<std::size_t>(Versions::IndexOf(state_->options.version))];
}

void SessionView::TableWindowLoaded() {
    ++tableLoads;
    ScriptView::TableWindowLoaded();
}

}  // namespace dominoes::fuzz
