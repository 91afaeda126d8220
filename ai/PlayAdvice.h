#pragma once

#include <vector>

#include "LegalPlay.h"
#include "MasterPlayer.h"
#include "TableState.h"

namespace dominoes::ai {

// The Master's opinion of the plays a seat may make now: each of its legal plays with the seat's
// chance to win the game if it makes that play, worked out from the seat's view alone (its own
// hand, the board, the counts, the scores, the draws and passes it has seen), never from the
// other hand or the order of the bone yard. Asking reads the table and changes nothing; the same
// position gives the same chances whatever was asked before.
class PlayAdvice {
public:
    struct Entry {
        LegalPlay play;
        double win = 0;  // from 0 to 1
    };

    // In the order the engine lists the plays (slot, then ledger entry); empty when the seat
    // has no play.
    static std::vector<Entry> For(const TableState& state, Seat seat, const MasterPlayer& master);
    // The coach's advice: always the strongest Master's (CoachSettings), whatever step of
    // skill the computer plays at.
    static std::vector<Entry> For(const TableState& state, Seat seat);
};

}  // namespace dominoes::ai
