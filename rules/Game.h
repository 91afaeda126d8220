#pragma once

#include <vector>

#include "ClickFlow.h"
#include "LegalPlay.h"
#include "RandomSource.h"
#include "SeatView.h"
#include "TableState.h"
#include "TableView.h"

namespace dominoes {

// The whole game at one moment: the table and the random source.
struct Position {
    TableState table;
    RandomSource random;
    bool operator==(const Position&) const = default;
};

// The game engine: the table state, the random source and the click flow. Every click of the
// table window enters here; the whole answer (the computer's turn, a match end, the next deal)
// runs inside the call, and the view hears of it through TableView. The window version and
// the script mode run the same code for the same click.
class Game {
public:
    // `master` chooses the computer's plays while the Master skill is checked.
    Game(TableView& view, RandomSource random, SeatStrategy& master);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The creation of the table window at start-up: shuffle and reset, then the picking state.
    void Start();

    // A click reaches its control only while the control is shown (menu entries always are).
    // Each Click returns false, changing nothing, when the control cannot be clicked.
    bool CanClick(int controlId) const;
    bool ClickFaceDownTile(int k);
    bool ClickPlayerTile(int k);
    bool ClickComputerTile(int k);
    bool ClickCell(int column, int row);
    bool ClickDrawPile();
    bool ClickPass();
    void ClickMenu(Menu entry);

    // Queries; none of them changes anything.
    const TableState& State() const { return state_; }
    const RandomSource& Random() const { return random_; }
    // True while the hands are being picked.
    bool Picking() const;
    // The legal plays of a side now, with their points, in slot then ledger order.
    std::vector<LegalPlay> LegalPlaysOf(Seat seat) const;

    // The game as it stands, and the game put back exactly as it stood at such a moment.
    Position Save() const { return Position{state_, random_}; }
    void Restore(const Position& position);

    // For tests and tools that arrange a position by hand and run a step of the flow on it.
    TableState& Arrange() { return state_; }
    ClickFlow& Steps() { return flow_; }

private:
    TableState state_;
    RandomSource random_;
    ClickFlow flow_;
};

}  // namespace dominoes
