#pragma once

#include <array>

#include "Options.h"
#include "ScriptView.h"
#include "TableState.h"

namespace dominoes::fuzz {

// The script mode's view with its output thrown away, counting what a session reached, from
// the game's events: table loads (a new match or a new game), matches won, blocked matches and
// game ends.
class SessionView : public ScriptView {
public:
    SessionView();

    // The table whose version is noted at every game end.
    void Watch(const TableState& state) { state_ = &state; }

    void TableWindowLoaded() override;
    void OnMatchEnded(const MatchEnded& event) override;
    void OnGameEnded(const GameEnded& event) override;

    int tableLoads = 0;
    int matchesWon = 0;
    int matchesBlocked = 0;
    // Game ends by the version checked at that moment, in the order of the table of versions,
    // and by the table they were played at (Seating's numbers less one).
    std::array<int, kVersionCount> gamesOver{};
    std::array<int, 4> gamesAtTables{};

private:
    const TableState* state_ = nullptr;
};

}  // namespace dominoes::fuzz
