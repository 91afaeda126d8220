#pragma once

#include <optional>

#include "Deal.h"
#include "DrawPile.h"
#include "LegalPlay.h"
#include "MatchEnd.h"
#include "Opening.h"
#include "RandomSource.h"
#include "ScoreKeeper.h"
#include "SeatView.h"
#include "TableShell.h"
#include "TableState.h"
#include "TableView.h"

namespace dominoes {

// The one place where the answer to a click is sequenced. Each entry runs the parts in the
// order the rules give (the deal, the openings, a play and the computer's answer, draws and
// passes, the end of a match and of a game, the next deal), shows the message boxes and tells
// the view the game's events. The parts only change the table and say what happened; none of
// them calls another part's step or the view.
//
// The entries do not check that a control can be clicked: Game does that first.
class ClickFlow {
public:
    ClickFlow(TableState& state, RandomSource& random, TableView& view, SeatStrategy& master);
    ClickFlow(const ClickFlow&) = delete;
    ClickFlow& operator=(const ClickFlow&) = delete;

    // The creation of the table window at start-up: shuffle and reset, then the picking state.
    void Start();
    // How many tables have been dealt (loaded) since the start.
    int Deals() const { return deals_; }

    // The clicks of the table window's controls and menus.
    void PickFaceDownTile(int k);
    void ClickHandSlot(int k);
    void ClickComputerTile(int k);
    void ClickCell(int column, int row);
    void PlayerDraw();
    void PlayerPass();
    void MenuClick(Menu entry);
    // The options checked as by their menu entries (the check marks and the prompt).
    void ChooseOptions(const Options& options) { shell_.Choose(options); }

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
    void Say(TextId title, Text text);
    void Say(TextId title, TextId text) { Say(title, Text{text, 0}); }
    // Bookkeeping after a play of `seat`: the record, the Big Six count, the event.
    void AfterPlay(Seat seat, int slot, const ShortText& tile, const ShortText& laid);
    // The computer's choice among its legal plays, by the skill in force.
    std::optional<LegalPlay> ChooseComputerPlay();
    // What the computer's search leaves behind when it finds nothing: the last tile and laid
    // tile it tried, the last record it looked at.
    void LeaveSearchTrace();
    void LayComputerTile(const LegalPlay& play);
    // After a Big Six opening tile: the score panel and the bone yard count are shown.
    void ShowOpeningScores();
    // The board is rebuilt for a new deal: the old table window goes, the new one is loaded.
    void RebuildTableWindow();
    int LaidCount() const;

    TableState& state_;
    RandomSource& random_;
    TableView& view_;
    SeatStrategy& master_;
    Deal deal_;
    Opening opening_;
    DrawPile drawPile_;
    ScoreKeeper score_;
    MatchEnd matchEnd_;
    TableShell shell_;
    int deals_ = 0;
};

}  // namespace dominoes
