#pragma once

#include "ComputerPlayer.h"
#include "Deal.h"
#include "DrawPile.h"
#include "FivesCount.h"
#include "GameScore.h"
#include "GameShell.h"
#include "HandOrdering.h"
#include "MatchEnd.h"
#include "Opening.h"
#include "Placement.h"
#include "PlayerTurn.h"
#include "RandomSource.h"
#include "SpotSelection.h"
#include "TableState.h"
#include "TableView.h"

namespace dominoes {

// The game engine: the table state and the rules that act on it. Every click of the table
// window enters here; the whole answer (the computer's turn, a match end, the next deal) runs
// inside the call, and the view hears of it through TableView.
class Game {
public:
    Game(TableView& view, RandomSource random);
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

    const TableState& State() const { return state; }

    // The rule parts work on these directly.
    TableState state;
    TableView& view;
    RandomSource random;

    Deal deal{*this};
    Opening opening{*this};
    SpotSelection spots{*this};
    Placement placement{*this};
    PlayerTurn playerTurn{*this};
    DrawPile drawPile{*this};
    ComputerPlayer computer{*this};
    HandOrdering handOrdering{*this};
    FivesCount fives{*this};
    MatchEnd matchEnd{*this};
    GameScore score{*this};
    GameShell shell{*this};
};

}  // namespace dominoes
