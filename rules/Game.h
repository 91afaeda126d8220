#pragma once

#include <optional>
#include <vector>

#include "ClickFlow.h"
#include "LegalPlay.h"
#include "RandomSource.h"
#include "SeatView.h"
#include "TableState.h"
#include "TableView.h"

namespace dominoes {

// The whole game at one moment: the table and the random source.
struct Position {
    TableState table;
    RandomSource random;
    bool operator==(const Position&) const = default;
};

// A move of the player that can be taken back: a tile of a hand slot laid (or the Big Six
// opening tile), with the cell chosen for it, a tile drawn, a pass.
struct PlayerMove {
    enum class Kind : std::uint8_t { HandTile, Draw, Pass };
    Kind kind = Kind::Pass;
    int slot = 0;
    std::optional<Board::Cell> cell;
    bool operator==(const PlayerMove&) const = default;
};

// A move that was made, with the game as it stood just before it.
struct MadeMove {
    Position before;
    PlayerMove move;
    bool operator==(const MadeMove&) const = default;
};

// The game engine: the table state, the random source and the click flow. Every click of the
// table window enters here; the whole answer (the computer's turn, a match end, the next deal)
// runs inside the call, and the view hears of it through TableView. The window version and
// the script mode run the same code for the same click.
//
// It also keeps what can be taken back: each move of the player in the match with the game as
// it stood before it (the computer's answer goes with the move). Undo puts the game back to
// that moment, all but the options in force; Redo makes the undone moves again until another
// click changes the game. A match end, a new deal and New clear both.
class Game {
public:
    // `master` chooses the computer's plays while the Master skill is checked.
    Game(TableView& view, RandomSource random, SeatStrategy& master);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The creation of the table window at start-up: shuffle and reset, then the picking state.
    void Start();

    // A click reaches its control only while the control is shown (menu entries always are,
    // Undo only while there is something to take back). Each Click returns false, changing
    // nothing, when the control cannot be clicked.
    bool CanClick(int controlId) const;
    bool ClickFaceDownTile(int k);
    bool ClickPlayerTile(int k);
    bool ClickComputerTile(int k);
    bool ClickCell(int column, int row);
    bool ClickDrawPile();
    bool ClickPass();
    bool ClickMenu(Menu entry);
    // The options put in force as the option menus would put them (check marks and prompt),
    // such as the options the player chose in an earlier run. What can be taken back stays.
    void ChooseOptions(const Options& options) { flow_.ChooseOptions(options); }

    // Whether the player's moves are kept to be taken back (on unless a tool turns it off).
    void KeepMoves(bool keep) { keepMoves_ = keep; }
    bool CanUndo() const { return !made_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    bool Undo();
    bool Redo();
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

    // The game as it stands, and the game put back exactly as it stood at such a moment.
    Position Save() const { return Position{state_, random_}; }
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
    template <typename Run>
    void Changing(const PlayerMove* move, Run&& run);
    void Perform(const PlayerMove& move);
    // After a click: forgets the moves undone (unless redoing them), and the whole history when
    // the click dealt anew. False when it did.
    bool ClickDone(int dealsBefore);

    TableState state_;
    RandomSource random_;
    TableView& view_;
    ClickFlow flow_;
    std::vector<MadeMove> made_;
    std::vector<PlayerMove> undone_;
    bool redoing_ = false;
    bool keepMoves_ = true;
};

}  // namespace dominoes
