#pragma once

#include "DrawPile.h"
#include "OutcomeLog.h"
#include "PlayBookkeeping.h"
#include "TableState.h"

namespace dominoes {

// The player's side of a turn: the click on a cell that chooses a laid tile, the hand tile laid
// against it, a draw from the bone yard and a pass. Each changes the table and writes what the
// player is shown (the refusals' boxes, the events); what follows (the computer's answer, the
// end of the match) is the click flow's.
class PlayerPlay {
public:
    PlayerPlay(TableState& state, OutcomeLog& log, DrawPile& drawPile, PlayBookkeeping& books)
        : state_(state), log_(log), drawPile_(drawPile), books_(books) {}

    // A click on a cell: it chooses the laid tile beside it, or is refused.
    void ClickCell(int column, int row);
    // The tile of hand slot k laid against the laid tile the chosen cell chose; false, with
    // the box that says why, when it is not laid.
    bool LayFromHand(int k);
    // A tile from the bone yard into the player's hand, when one is left.
    void Draw();
    // The player passes.
    void Pass();

private:
    TableState& state_;
    OutcomeLog& log_;
    DrawPile& drawPile_;
    PlayBookkeeping& books_;
};

}  // namespace dominoes
