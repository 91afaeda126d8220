#pragma once

#include <memory>
#include <optional>

#include "Deal.h"
#include "DrawPile.h"
#include "LegalPlay.h"
#include "MatchEnd.h"
#include "Opening.h"
#include "RandomSource.h"
#include "SaltSource.h"
#include "ScoreKeeper.h"
#include "SeatView.h"
#include "SkillPlayers.h"
#include "TableShell.h"
#include "TableState.h"
#include "Outcome.h"
#include "VersionInfo.h"

namespace dominoes {

// The one place where the answer to a click is sequenced. Each entry runs the parts in the
// order the rules give (the deal, the openings, a play and the computer's answer, draws and
// passes, the end of a match and of a game, the next deal) and writes down what came of it:
// the message boxes due, the game's events, the table window's rebuilds (Outcome). Nobody
// outside hears of it before the step is over. The parts only change the table and say what
// happened; none of them calls another part's step.
//
// The entries do not check that a control can be clicked: Game does that first.
class ClickFlow {
public:
    ClickFlow(TableState& state, RandomSource& random, SkillPlayers& players);
    ClickFlow(const ClickFlow&) = delete;
    ClickFlow& operator=(const ClickFlow&) = delete;

    // The creation of the table window at start-up: shuffle and reset, then the picking state.
    void Start();
    // How many tables have been dealt (loaded) since the start.
    int Deals() const { return deals_; }
    // What the steps run since the last call came to, in order; the record starts afresh.
    Outcome TakeOutcome();
    bool HasOutcome() const { return !out_.Empty(); }
    // An outcome told and done with: its room is used again for the next one.
    void Recycle(Outcome&& done) {
        if (!out_.steps.empty()) return;
        done.steps.clear();
        done.frames.clear();
        done.before.reset();
        out_ = std::move(done);
    }
    // A step of the outcome that the game itself adds (a move taken back).
    void Note(Outcome::Step step) { out_.steps.push_back(std::move(step)); }
    // Whether each message box and new table keeps a copy of the table as it stood then (the
    // window shows it behind the box); off, the outcome holds none.
    void KeepTables(bool keep) { keepTables_ = keep; }
    // Whether each event (a tile laid, a draw, a pass, a match end) keeps a copy of the table
    // as it stood just after it; off, the outcome holds no frames.
    void KeepFrames(bool keep) { keepFrames_ = keep; }
    bool KeepsFrames() const { return keepFrames_; }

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
    // Where the secrets of the deals' fingerprints come from (derived from the seed unless told).
    void SaltDeals(SaltSource salts) { salts_ = salts; }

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
    std::shared_ptr<const TableState> TableNow() const;
    // An event of the outcome, with the table just after it when frames are kept.
    void Event(Outcome::Step step);
    void Say(TextId title, Text text);
    void Say(TextId title, TextId text) { Say(title, Text{text, 0}); }
    // Bookkeeping after a play of `seat`: the record, the Big Six count, the event.
    void AfterPlay(Seat seat, int slot, Tile tile, Face laid, Board::Cell against);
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
    // The load of a table window, its deal sealed before anything is picked.
    void LoadSealedTable();
    // At a match end, with Adaptive Skill checked: the computer moved a step up or down after
    // two matches won or lost in a row (AdaptiveSkill), and the step told.
    void AdaptSkill(std::optional<Seat> winner);
    int LaidCount() const;
    // The version in force, and who opens the next match when `winner` has just emptied its hand.
    const VersionInfo& Rules() const;
    Phase NextOpening(Seat winner) const;

    TableState& state_;
    RandomSource& random_;
    SkillPlayers& players_;
    SaltSource salts_ = SaltSource::FromSeed();
    Outcome out_;
    bool keepTables_ = false;
    bool keepFrames_ = false;
    Deal deal_;
    Opening opening_;
    DrawPile drawPile_;
    ScoreKeeper score_;
    MatchEnd matchEnd_;
    TableShell shell_;
    int deals_ = 0;
};

}  // namespace dominoes
