#pragma once

#include "ComputerPlay.h"
#include "MatchEnd.h"
#include "Opening.h"
#include "OutcomeLog.h"
#include "ScoreKeeper.h"
#include "TableState.h"

namespace dominoes {

// The click flow's steps at a table of more than two seats (ClickFlow runs the two-seat game's
// own): the opening by the highest double of every hand or by the seat that won the last Big
// Six match, the turns of the computer seats from one seat round to the player's, each seat
// playing as the documented computer does for one side, and the end of a match by an emptied
// hand or a block, scored for every side. Like the parts it changes the table and writes what
// happened; what follows a match's end (the game's end, the next deal) or a deal without a
// double is the click flow's, which each step tells by what it returns.
//
// Play passes to the right (Seats::Next). A match is blocked when every seat has passed in a
// row: each seat's pass stays until its own next play or draw, so every seat's pass flag is up
// exactly when each of the last turns, one a seat, was a pass.
class SeatsFlow {
public:
    enum class Next {
        YourTurn,   // the computer seats have played; the player is to move
        MatchOver,  // the match has ended and been scored: the game is to be settled
        Redeal,     // nobody holds a double: the deal is to be made again
    };

    SeatsFlow(TableState& state, OutcomeLog& log, Opening& opening, ScoreKeeper& score, MatchEnd& matchEnd,
              ComputerPlay& computer)
        : state_(state), log_(log), opening_(opening), score_(score), matchEnd_(matchEnd), computer_(computer) {}

    Next OpenWithHighestDouble();
    // The Big Six opening of the computer seat that won the last match (TableState::NextOpener).
    Next ComputerOpensMatch();
    // After the player's opening tile, play or pass.
    Next AfterPlayerOpening() { return TurnsFrom(Seat::Right); }
    Next AfterPlayerPlay();
    Next AfterPlayerPass();
    // The turns of the computer seats from `from` on, up to the player's or the match's end.
    Next TurnsFrom(Seat from);
    // The end of the game once a match has been credited: its event and box.
    void SayGameOver(const ScoreKeeper::GameResult& result);

    // Whether every seat at the table has passed since its last play or draw.
    bool EveryonePassed() const;

private:
    void ShowOpeningScores();
    void EndOut(Seat out);
    void EndBlocked();

    TableState& state_;
    OutcomeLog& log_;
    Opening& opening_;
    ScoreKeeper& score_;
    MatchEnd& matchEnd_;
    ComputerPlay& computer_;
};

}  // namespace dominoes
