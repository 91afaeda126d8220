#pragma once

#include "Board.h"
#include "OutcomeLog.h"
#include "ScoreKeeper.h"
#include "TableState.h"
#include "Tile.h"

namespace dominoes {

// What follows every tile laid in play, by either side, once it lies on the board: its entry
// in the ledger, its move in the record of public moves, the Big Six count of the ends, the
// player's pass forgotten, and the event.
class PlayBookkeeping {
public:
    PlayBookkeeping(TableState& state, ScoreKeeper& score, OutcomeLog& log)
        : state_(state), score_(score), log_(log) {}

    // `seat` laid `tile` from `slot` as `laid`, in the cell at the cursor, against the laid
    // tile in `against`.
    void AfterPlay(Seat seat, int slot, Tile tile, Face laid, Board::Cell against);

private:
    TableState& state_;
    ScoreKeeper& score_;
    OutcomeLog& log_;
};

}  // namespace dominoes
