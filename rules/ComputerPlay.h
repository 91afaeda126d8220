#pragma once

#include <array>
#include <optional>

#include "DrawPile.h"
#include "LegalPlay.h"
#include "LegalPlays.h"
#include "OutcomeLog.h"
#include "PlayBookkeeping.h"
#include "SeatView.h"
#include "TableState.h"

namespace dominoes {

// The computer's side of a turn: it searches its hand for a tile that fits (by the skill in
// force), draws from the bone yard while nothing fits, and lays the tile found or passes. It
// changes the table and writes the draws, the play or the pass and the box of a pass; what
// follows a play (the end of the match when the hand is empty) is the click flow's. At a table
// of more seats every seat but the player's plays so, each seeing only its own seat.
class ComputerPlay {
public:
    ComputerPlay(TableState& state, OutcomeLog& log, DrawPile& drawPile, PlayBookkeeping& books,
                 SeatStrategy& master)
        : state_(state), log_(log), drawPile_(drawPile), books_(books), master_(master) {}

    // The whole turn of a computer seat up to the tile laid or the pass; true when a tile was
    // laid.
    bool Turn(Seat seat = Seat::Computer);
    // One tile from the bone yard into a computer seat's hand; false when none was left.
    bool Draw(Seat seat = Seat::Computer);

    // For tools that seat players of their own (the arena): a computer seat that plays at a
    // skill of its own, choosing through `strategy` where that skill is the Master; none puts
    // it back under the skill in force and the game's Master.
    struct SeatPlayer {
        Skill skill = Skill::Master;
        SeatStrategy* strategy = nullptr;
    };
    void PlaySeatWith(Seat seat, std::optional<SeatPlayer> player) {
        players_[static_cast<std::size_t>(seat)] = player;
    }
    // The skill a seat plays at now, and the strategy it chooses through at the Master's.
    Skill SkillOf(Seat seat) const;
    SeatStrategy& StrategyOf(Seat seat) const;

private:
    // The seat's choice among its legal plays, by its skill; `search` is the search of the
    // turn, whose laid tiles its draws do not change.
    std::optional<LegalPlay> Choose(Seat seat, LegalPlays::ComputerSearch& search);
    // What the seat's search leaves behind when it finds nothing: the last tile and laid tile
    // it tried, the last record it looked at.
    void LeaveSearchTrace(Seat seat, const LegalPlays::ComputerSearch& search);
    void Lay(Seat seat, const LegalPlay& play);

    TableState& state_;
    OutcomeLog& log_;
    DrawPile& drawPile_;
    PlayBookkeeping& books_;
    SeatStrategy& master_;
    std::array<std::optional<SeatPlayer>, 4> players_{};
};

}  // namespace dominoes
