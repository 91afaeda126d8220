#pragma once

#include <optional>

#include "DrawPile.h"
#include "LegalPlay.h"
#include "LegalPlays.h"
#include "OutcomeLog.h"
#include "PlayBookkeeping.h"
#include "SeatView.h"
#include "SkillPlayers.h"
#include "TableState.h"

namespace dominoes {

// The computer's side of a turn: it searches its hand for a tile that fits (by the skill in
// force), draws from the bone yard while nothing fits, and lays the tile found or passes. It
// changes the table and writes the draws, the play or the pass and the box of a pass; what
// follows a play (the end of the match when the hand is empty) is the click flow's.
class ComputerPlay {
public:
    ComputerPlay(TableState& state, OutcomeLog& log, DrawPile& drawPile, PlayBookkeeping& books,
                 SkillPlayers& players)
        : state_(state), log_(log), drawPile_(drawPile), books_(books), players_(players) {}

    // The whole turn up to the tile laid or the pass; true when a tile was laid.
    bool Turn();
    // One tile from the bone yard into the computer's hand; false when none was left.
    bool Draw();

private:
    // The computer's choice among its legal plays, by the skill in force (the player of its step
    // at a skill that searches); `search` is the search of the turn, whose laid tiles its draws
    // do not change.
    std::optional<LegalPlay> Choose(LegalPlays::ComputerSearch& search);
    // What the computer's search leaves behind when it finds nothing: the last tile and laid
    // tile it tried, the last record it looked at.
    void LeaveSearchTrace(const LegalPlays::ComputerSearch& search);
    void Lay(const LegalPlay& play);

    TableState& state_;
    OutcomeLog& log_;
    DrawPile& drawPile_;
    PlayBookkeeping& books_;
    SkillPlayers& players_;
};

}  // namespace dominoes
