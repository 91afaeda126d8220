#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ClickFlow.h"
#include "LegalPlay.h"
#include "RandomSource.h"
#include "SeatView.h"
#include "TableState.h"
#include "Command.h"
#include "Outcome.h"
#include "TableView.h"

namespace dominoes {

// The whole game at one moment: the table and the random source.
struct Position {
    TableState table;
    RandomSource random;
    bool operator==(const Position&) const = default;
};

// A move of the player that can be taken back: the click that made it (a tile of a hand slot
// laid, or the Big Six opening tile; a tile drawn; a pass), and for a hand tile the cell
// chosen for it before.
struct PlayerMove {
    Command click;
    std::optional<Board::Cell> cell;
    bool operator==(const PlayerMove&) const = default;
};

// A move that was made, with the game as it stood just before it.
struct MadeMove {
    Position before;
    PlayerMove move;
    bool operator==(const MadeMove&) const = default;
};

// The game engine: the table state, the random source and the click flow. Every click enters
// as a Command; the whole answer (the computer's turn, a match end, the next deal) runs inside
// the call, and the call returns what came of it, in order (Outcome). Nobody outside hears of
// a click before its answer has run. The window version and the script mode run the same code
// for the same click.
//
// A view may be attached: it is told the outcome of Start, Click (Undo and Redo included) and
// Restore once each has run. Play tells nobody; its caller shows the outcome itself.
//
// It also keeps what can be taken back: each move of the player in the match with the game as
// it stood before it (the computer's answer goes with the move). Undo puts the game back to
// that moment, all but the options in force; Redo makes the undone moves again until another
// click changes the game. A match end, a new deal and New clear both.
class Game {
public:
    // `master` chooses the computer's plays while the Master skill is checked.
    Game(RandomSource random, SeatStrategy& master);
    // With a view attached from the start.
    Game(TableView& view, RandomSource random, SeatStrategy& master);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The view told of every outcome but Play's (none: nobody is told).
    void Attach(TableView* view) { view_ = view; }
    // Told of each outcome the attached view is told of but Start's, just before the view:
    // the whole answer has run, and nothing of it has been shown yet. Each watcher added is
    // told, in the order they were added.
    using AnswerWatch = std::function<void(const Outcome&)>;
    void WatchAnswers(AnswerWatch watch) { watches_.push_back(std::move(watch)); }
    // Whether each event of an outcome keeps the table as it stood just after it
    // (Outcome::frames), for whoever watches the answers.
    void KeepFrames(bool keep) { flow_.KeepFrames(keep); }

    // The creation of the table window at start-up: shuffle and reset, then the picking state.
    Outcome Start();

    // A click reaches its control only while the control is shown (menu entries always are,
    // Undo only while there is something to take back, Redo while something was undone, 9
    // Dominoes but at a table of four seats).
    bool CanPlay(const Command& command) const;
    // The click and its whole answer; what came of it, in order. None, changing nothing, when
    // the click cannot reach its control.
    std::optional<Outcome> Play(const Command& command);
    // Play, and the attached view told the outcome. False, changing nothing, when the click
    // cannot reach its control.
    bool Click(const Command& command);
    // Whether each message box of an outcome keeps the table as it stood when the box was due.
    void KeepTables(bool keep) { flow_.KeepTables(keep); }

    // The options put in force as the option menus would put them (check marks and prompt),
    // such as the options the player chose in an earlier run. What can be taken back stays.
    // The table the Players option names is seated by the next New.
    void ChooseOptions(const Options& options) { flow_.ChooseOptions(options); }

    // For tools that seat players of their own at the computer seats (the arena): a seat that
    // plays at its own skill, through `player.strategy` at the Master's; none puts the seat back
    // under the options in force.
    void PlaySeatWith(Seat seat, std::optional<ComputerPlay::SeatPlayer> player) {
        flow_.PlaySeatWith(seat, player);
    }
    // Tells the attached view what the steps run by hand (Steps()) came to.
    void Flush();

    // Whether the player's moves are kept to be taken back (on unless a tool turns it off).
    void KeepMoves(bool keep) { keepMoves_ = keep; }
    // A move is taken back by a click on Undo (Command::Choose(Menu::mnuUndo)) and made again
    // by Command::RedoMove().
    bool CanUndo() const { return !made_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    // The moves that can be taken back, oldest first, and the undone ones, next to redo last.
    const std::vector<MadeMove>& MadeMoves() const { return made_; }
    const std::vector<PlayerMove>& UndoneMoves() const { return undone_; }

    // Queries; none of them changes anything.
    const TableState& State() const { return state_; }
    const RandomSource& Random() const { return random_; }
    // True while the hands are being picked.
    bool Picking() const;
    // The legal plays of a side now, with their points, in slot then ledger order.
    std::vector<LegalPlay> LegalPlaysOf(Seat seat) const;

    // The table in play, as a window shows it: its seats in turn order, each with its side, the
    // tiles it holds and its pass flag, and the seat whose turn it is (between clicks the
    // player's: the other seats play inside the player's click, each move an event that names
    // its seat; the frames of Game::KeepFrames show the turn passing). For the two-seat table:
    // the player and the computer.
    struct SeatNow {
        Seat seat = Seat::Player;
        int side = 0;
        int tiles = 0;
        bool passed = false;
    };
    static std::vector<SeatNow> SeatsOf(const TableState& state);
    std::vector<SeatNow> SeatsNow() const { return SeatsOf(state_); }
    Seat ToMove() const { return state_.ToMove; }

    // The game as it stands, and the game put back exactly as it stood at such a moment, with
    // nothing to take back or redo: the moves kept were made on another course of the game.
    // The attached view and whoever watches the answers are told that the table was put back.
    Position Snapshot() const { return Position{state_, random_}; }
    void Restore(const Position& position);
    // A game put back with the moves that could be taken back and redone then.
    void Restore(const Position& position, std::vector<MadeMove> made,
                 std::vector<PlayerMove> undone);

    // For tests and tools that arrange a position by hand and run a step of the flow on it.
    TableState& Arrange() { return state_; }
    ClickFlow& Steps() { return flow_; }

private:
    // Runs a click that changes the game. A player's move made by it is kept to be taken
    // back; a new deal inside it clears what can be taken back.
    template <typename Step>
    void Changing(const PlayerMove* move, Step&& run);
    // Runs a click that can reach its control.
    void Run(const Command& command);
    void RunUndo();
    // The table and the random source as they stood; what can be taken back stays.
    void PutBack(const Position& position);
    void RunRedo();
    void Perform(const PlayerMove& move);
    // Tells the attached view an outcome, whose room is then used again.
    void Deliver(Outcome&& outcome);
    // After a click: forgets the moves undone (unless redoing them), and the whole history when
    // the click dealt anew. False when it did.
    bool ClickDone(int dealsBefore);

    TableState state_;
    RandomSource random_;
    TableView* view_ = nullptr;
    std::vector<AnswerWatch> watches_;
    ClickFlow flow_;
    std::vector<MadeMove> made_;
    std::vector<PlayerMove> undone_;
    bool redoing_ = false;
    bool keepMoves_ = true;
};

}  // namespace dominoes
