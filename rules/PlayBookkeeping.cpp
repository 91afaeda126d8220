/*
 * Runs the steps that follow a laid tile in a fixed order, the ledger first, so that the count of
 * fives reads ends that already include the new tile.
 */
#include "PlayBookkeeping.h"

#include "Ledger.h"
#include "Versions.h"

namespace dominoes {

void PlayBookkeeping::AfterPlay(Seat seat, int slot, Tile tile, Face laid, Board::Cell against) {
    TableState& s = state_;
    // The caller must leave the cursor on the laid tile, because its cell is read from there.
    const Board::Cell cell{s.board.Column(), s.board.Row()};
    const VersionInfo& rules = Versions::Of(s.options.version);
    Ledger::Add(s.OpenEnds, LaidTile{laid, cell, against}, rules.spinner);
    s.History.Laid(seat, s.options.version, cell);
    int points = 0;
    if (rules.countsFives) {
        s.Of(seat).EndSum = 0;
        points = score_.CountAfterPlay(seat);
    }
    if (seat == Seat::Player) s.Player.Passed = false;
    log_.Event(TileLaid{seat, slot, tile, laid, cell, points, false});
}

}  // namespace dominoes
