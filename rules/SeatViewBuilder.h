#pragma once

#include "SeatView.h"
#include "TableState.h"

namespace dominoes {

// Builds the view a seat chooses from, out of the table, keeping only what a person in that
// seat can know (at a table of more seats, of every other seat: its count of tiles, its draws and
// passes, its plays in the record of moves; a partner's hand is hidden like the others'): its own hand, the board, the number of tiles the other side and the bone
// yard hold, the scores and pass flags, what the other side's draws and passes have shown, and
// the match's public moves (which seat laid which tile where, drew or passed, in order).
// Nothing of the other hand's tiles nor of the bone yard's order goes into it, and nothing of
// the game's random source either: the view's seed is worked out from the view itself.
class SeatViewBuilder {
public:
    // The view for choosing a play: `plays` are the seat's legal plays.
    static SeatView Build(const TableState& state, Seat seat);
    // The view for choosing the opening tile of a Big Six match: `plays` lay each tile of the
    // hand on the centre cell.
    static SeatView Opening(const TableState& state, Seat seat);

    // The tiles that would have fitted for `seat` when the board held its first `laid` tiles,
    // under `version` (for the player, against the laid tiles a click could choose).
    static TileSet FittingTiles(const TableState& state, int laid, Version version, Seat seat);

private:
    static SeatView Common(const TableState& state, Seat seat);
    // The other side's lacks (the two-seat table); every other seat and side (a table of more).
    static void AddLacks(const TableState& state, Seat seat, SeatView& v);
    static void AddSeats(const TableState& state, Seat seat, SeatView& v);
};

}  // namespace dominoes
