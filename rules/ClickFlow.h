#pragma once

#include <memory>
#include <optional>

#include "ComputerPlay.h"
#include "Deal.h"
#include "DrawPile.h"
#include "MatchEnd.h"
#include "Opening.h"
#include "Outcome.h"
#include "OutcomeLog.h"
#include "PlayBookkeeping.h"
#include "PlayerPlay.h"
#include "RandomSource.h"
#include "ScoreKeeper.h"
#include "SeatView.h"
#include "SeatsFlow.h"
#include "TableShell.h"
#include "TableState.h"
#include "VersionInfo.h"

namespace dominoes {

// The one place where the answer to a click is sequenced. Each entry runs the parts in the
// order the rules give (the deal, the openings, a play and the computer's answer, draws and
// passes, the end of a match and of a game, the next deal) and writes down what came of it:
// the message boxes due, the game's events, the table window's rebuilds (OutcomeLog). Nobody
// outside hears of it before the step is over. The parts only change the table and say what
// happened; none of them calls another part's step. The turns are parts too: the player's
// (PlayerPlay) and the computer's (ComputerPlay) lay, draw and pass, and this flow says what
// comes after.
//
// At a table of more than two seats the same entries run the same parts, the computer seats'
// turns and the scoring of every side sequenced by SeatsFlow.
//
// The entries do not check that a control can be clicked: Game does that first.
class ClickFlow {
public:
    ClickFlow(TableState& state, RandomSource& random, SeatStrategy& master);
    ClickFlow(const ClickFlow&) = delete;
    ClickFlow& operator=(const ClickFlow&) = delete;

    // The creation of the table window at start-up: shuffle and reset, then the picking state.
    void Start();
    // How many tables have been dealt (loaded) since the start.
    int Deals() const { return deals_; }
    // What the steps run since the last call came to, in order; the record starts afresh.
    Outcome TakeOutcome() { return log_.Take(); }
    bool HasOutcome() const { return !log_.Empty(); }
    // An outcome told and done with: its room is used again for the next one.
    void Recycle(Outcome&& done) { log_.Recycle(std::move(done)); }
    // A step of the outcome that the game itself adds (a move taken back).
    void Note(Outcome::Step step) { log_.Add(std::move(step)); }
    // Whether each message box and new table keeps a copy of the table as it stood then (the
    // window shows it behind the box); off, the outcome holds none.
    void KeepTables(bool keep) { log_.KeepTables(keep); }
    // Whether each event (a tile laid, a draw, a pass, a match end) keeps a copy of the table
    // as it stood just after it; off, the outcome holds no frames.
    void KeepFrames(bool keep) { log_.KeepFrames(keep); }
    bool KeepsFrames() const { return log_.KeepsFrames(); }

    // The clicks of the table window's controls and menus.
    void PickFaceDownTile(int k);
    void ClickHandSlot(int k);
    void ClickComputerTile(int k);
    void ClickCell(int column, int row);
    void PlayerDraw();
    void PlayerPass();
    void MenuClick(Menu entry);
    // An entry of Options, Players: the table the next New seats.
    void ChoosePlayers(Seating seating) { shell_.SelectSeating(seating); }
    // The options checked as by their menu entries (the check marks and the prompt).
    void ChooseOptions(const Options& options) { shell_.Choose(options); }
    // For tools that seat players of their own (the arena): see ComputerPlay::PlaySeatWith.
    void PlaySeatWith(Seat seat, std::optional<ComputerPlay::SeatPlayer> player) {
        computer_.PlaySeatWith(seat, player);
    }

    // The steps, one by one (for tests that arrange a position and start a step).
    void OpenMatch();
    void OpenWithHighestDouble();
    void PlayerStartsMatch();
    void PlayerOpeningPlay();
    void ComputerOpensMatch();
    void PlayFromHand(int k);
    void ComputerTurn();
    // One tile from the bone yard into the computer's hand; false when none was left.
    bool ComputerDraw();
    void EndMatchOut(Seat out);
    void EndBlockedMatch();
    void SettleGame();
    void StartNewGame();
    void RestartForNextMatch();

private:
    // After a Big Six opening tile: the score panel and the bone yard count are shown.
    void ShowOpeningScores();
    // The board is rebuilt for a new deal: the old table window goes, the new one is loaded.
    void RebuildTableWindow();
    // The version in force, and who opens the next match when `winner` has just emptied its hand.
    const VersionInfo& Rules() const;
    Phase NextOpening(Seat winner) const;
    // What follows a step at a table of more seats; and the deal made again when nobody held a
    // double (a new game while no side has scored).
    void Continue(SeatsFlow::Next next);
    void Redeal();

    TableState& state_;
    OutcomeLog log_;
    Deal deal_;
    Opening opening_;
    DrawPile drawPile_;
    ScoreKeeper score_;
    MatchEnd matchEnd_;
    TableShell shell_;
    PlayBookkeeping books_;
    PlayerPlay player_;
    ComputerPlay computer_;
    SeatsFlow seats_;
    int deals_ = 0;
};

}  // namespace dominoes
