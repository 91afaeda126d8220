#pragma once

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
class PlayClueReader {
public:
    static std::vector<PlayClue> Read(const SeatView& view);
};

}  // namespace dominoes::ai
