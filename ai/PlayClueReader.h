#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "PlayClue.h"
#include "SeatView.h"

namespace dominoes::ai {

// Reads the other side's plays out of a seat's view: one clue for each tile the other side
// laid after the match's opening tile, oldest first. Each clue is read on the board as it was
// just before that play (the ledger's tiles less the tiles laid from that play on, in the
// history's cells), under the version then in force and through that version's layout class:
// the tiles that fitted then (some end took them) besides the one laid, and not already on the
// board; the tiles the side laid later that fitted then, with no draw of its own in between
// (so it held them then); its draws since; and, where the fives are counted, the most points
// each fitting tile, the laid one included, would have scored at an end that took it. A Laid
// move whose cell holds no tile of the ledger gives no clue.
//
// The opening tells something too. A match opened by the highest double shows that neither hand
// held a higher one (OpeningLack); a Big Six match opened by the other side with a tile of its
// own choice is read as a play like the others, on an empty board where every tile would have
// done (the first clue, with `withOpening`).
class PlayClueReader {
public:
    static std::vector<PlayClue> Read(const SeatView& view, bool withOpening = true) {
        return ReadOf(view, Other(view.seat), withOpening);
    }
    // The plays of any other seat (at a table of more seats, each is read alone).
    static std::vector<PlayClue> ReadOf(const SeatView& view, Seat of, bool withOpening = true);

    // How the match opened, as the view shows it: its opening tile, the seat that laid it, and
    // whether that seat chose it (Big Six after a won match) rather than laid its highest
    // double. Nothing when the record begins after the opening.
    struct Opening {
        int tile = -1;
        Seat seat = Seat::Player;
        Version version = Version::Classic;  // in force when it was laid
        bool chosen = false;
    };
    static std::optional<Opening> OpeningOf(const SeatView& view);

    // The lack a highest-double opening shows: the other side held none of the higher doubles
    // (none from one-one up when the double blank opened), but for the tiles it drew since.
    // Nothing for a chosen opening, or when it says nothing.
    static std::optional<SeatView::Lack> OpeningLack(const SeatView& view) {
        return OpeningLackOf(view, Other(view.seat), view.otherTiles);
    }
    // The same for any other seat, which holds `tiles` tiles now.
    static std::optional<SeatView::Lack> OpeningLackOf(const SeatView& view, Seat of, int tiles);

    // The fives points of each tile alone on the board as a match's opening tile.
    static std::array<std::uint8_t, 28> OpeningPoints(Version version);
};

}  // namespace dominoes::ai
