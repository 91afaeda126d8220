#pragma once

#include <array>
#include <optional>
#include <vector>

#include "pieces/FieldMarks.h"
#include "GameEvents.h"
#include "LegalPlay.h"
#include "pieces/PictureBox.h"
#include "table/WindowChoices.h"
#include "PlayAdvice.h"

namespace dominoes {

class Game;

// The help the window gives the player, worked out from the game's events and its queries:
// the last tile each side laid, the cell chosen and the laid tile it stands for, the hand tiles
// that fit it and where a pointed one would land, the playable tiles (when asked for), and
// hints. It only reads the game; a hint's choice of a cell is a click the window makes.
class PlayHelp : public GameListener {
public:
    // `choices` are the window's options in force, read as they change.
    PlayHelp(const Game& game, const WindowChoices& choices) : game_(game), choices_(choices) {}

    // The pointer (or the keyboard focus) is on a tile of the player's hand, or on none (0).
    void SetPointed(int slot) { pointed_ = slot; }
    int Pointed() const { return pointed_; }
    // A tile of the hand is being dragged (0: none), over a cell of the field or none: the cells
    // where it would lie light up, and where a drop there would lay it is shown.
    void SetDragged(int slot, std::optional<Board::Cell> over) {
        dragged_ = slot;
        draggedOver_ = over;
    }
    int Dragged() const { return dragged_; }

    // A hint: the play to make, the chance to win the game after it, and whether it is the
    // best of them.
    struct Hinted {
        LegalPlay play;
        double win = 0;
        bool best = false;
    };
    // Some play of the player can be made by a click (its laid tile has a free cell that
    // chooses it); only those are hinted.
    bool CanHint() const;
    // The plays a click can make, ranked by the advice for the table as it stands: the best
    // chance first, equal chances in the order the engine lists the plays.
    std::vector<ai::PlayAdvice::Entry> Ranked(const std::vector<ai::PlayAdvice::Entry>& advice) const;
    // The next hint in that ranking: asking again gives the next one, round to the first.
    // Nothing when no play fits.
    std::optional<Hinted> NextHint(const std::vector<ai::PlayAdvice::Entry>& advice);
    // The chance each hand tile that fits gives (its best play's), by slot.
    std::array<std::optional<double>, 29> HandChances(const std::vector<ai::PlayAdvice::Entry>& advice) const;
    // The tile to open a Big Six match with: the one that scores most alone; 0 for none.
    int OpeningHint() const;
    // The hint in force, until the game changes.
    const std::optional<LegalPlay>& Hint() const { return hint_; }
    int RaisedSlot() const { return raisedSlot_; }
    // Forgets the hint: any click of the player but the hint's own.
    void ClearHint();
    void SetOpeningHint(int slot) { raisedSlot_ = slot; }

    // The marks for the table as it stands.
    FieldMarks Marks() const;
    std::array<PictureBox::Mark, 29> HandMarks() const;
    // The player's legal plays against the laid tile the chosen cell stands for.
    std::vector<LegalPlay> PlaysForChosenCell() const;

    std::optional<Board::Cell> ComputerLast() const { return computerLast_; }
    // The last tile of each other seat that laid since the player's last play, by seat (none for
    // a seat that laid none, and for the player).
    std::optional<Board::Cell> SeatLast(Seat seat) const { return seatLast_[static_cast<std::size_t>(seat)]; }
    std::optional<Board::Cell> PlayerLast() const { return playerLast_; }
    // The last tiles of each side once `event` is laid: the computer's frame stays until the
    // player's next play.
    static void NoteLaid(const TileLaid& event, std::optional<Board::Cell>& computerLast,
                         std::optional<Board::Cell>& playerLast);
    // The last tiles of a game taken up again (nothing before them can be taken back here).
    void SetLast(std::optional<Board::Cell> computer, std::optional<Board::Cell> player) {
        computerLast_ = computer;
        playerLast_ = player;
        seatLast_.fill(std::nullopt);
        beforeMoves_.clear();
    }

    void OnTileLaid(const TileLaid& event) override;
    void OnDraw(Seat seat, int count) override;
    void OnPass(Seat seat) override;
    void OnNewDeal(DealReason reason) override;
    void OnRestored() override;

private:
    using SeatCells = std::array<std::optional<Board::Cell>, 4>;
    struct Last {
        std::optional<Board::Cell> computer;
        std::optional<Board::Cell> player;
        SeatCells seats;
    };
    // The marks as they stood before each move of the player that the game can take back.
    void NoteMove();

    const Game& game_;
    const WindowChoices& choices_;
    std::optional<Board::Cell> computerLast_;
    std::optional<Board::Cell> playerLast_;
    SeatCells seatLast_{};
    std::vector<Last> beforeMoves_;
    bool Clickable(const LegalPlay& play) const;

    int pointed_ = 0;
    int dragged_ = 0;
    std::optional<Board::Cell> draggedOver_;
    std::optional<LegalPlay> hint_;
    int hintIndex_ = -1;
    int raisedSlot_ = 0;
};

}  // namespace dominoes
