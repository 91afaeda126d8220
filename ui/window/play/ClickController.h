#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "Board.h"
#include "Command.h"
#include <functional>

#include "ComputerMoveShow.h"
#include "GameEvents.h"
#include "HintGiver.h"
#include "SeatsMoveShow.h"

namespace dominoes {

class Coach;
class Game;
class PlayHelp;
class StatusNarrator;
class TableMarks;
class TableWindow;
class TilePictures;
class WindowLifecycle;
class WindowOptions;

// Passes each click of the table window to the game as a Command (Game::Click): the controls of
// the table surface, from the mouse, the keyboard or a screen reader, and the game's menu
// commands. Around every click, the tile still travelling lands first and the keyboard focus is
// noted; once the game has answered it (its message boxes shown), the table is to be shown as
// it stands (answered()), the focus goes back where the player works, the status line says what
// happened, the tiles laid are brought into view, and the computer's tile travels from its hand
// to its cell (ComputerMoveShow); at a table of more seats every other seat's move is shown in
// turn while the answer is told (SeatsMoveShow). Game, Hint is a click of its own (HintGiver),
// made once the coach has weighed the plays.
//
// A click that comes while the answer of another is still being shown (a move's pause at a table
// of more seats) finishes that show at once and is made once the answer is told: one click at a
// time reaches the game, in the order the player made them.
class ClickController : public QObject, public GameListener {
    Q_OBJECT

public:
    // `windows` hold the table window up, `options` say whether moves are animated, `pictures`
    // draw the travelling tile, `marks` are told where it travels.
    ClickController(const WindowLifecycle& windows, const WindowOptions& options,
                    TilePictures& pictures, TableMarks& marks, QObject* parent = nullptr);
    ~ClickController() override;

    // The game the clicks go to, the help that marks the tiles, the narrator of the status line
    // and the coach that weighs the plays. Clicks before this reach nothing.
    void Attach(Game& game, PlayHelp& help, StatusNarrator& narrator, Coach& coach);
    // The clicks of a new table window go to the game from now on.
    void Connect(TableWindow& table);

    // One click of the player and what came of it, shown.
    void Play(const Command& command);
    // Game, Hint: at once if the plays of the table have been weighed, else when they are.
    void ShowHint();
    // A tile of the hand dropped on a cell of the field: the two clicks it stands for.
    void Drop(int slot, Board::Cell cell);
    // The player is to open the match with a tile of the hand.
    bool PlayerOpens() const;
    // The show of the other seats' moves at a table of more than two.
    SeatsMoveShow& SeatsShow() { return seatsShow_; }

    // The tiles laid in the click running are noted (the computer's to travel); a table put
    // back has nothing travelling.
    void OnTileLaid(const TileLaid& event) override;
    void OnRestored() override;

signals:
    // A click has been answered: the table window is to show the game as it stands now.
    void answered();
    // A hint was shown to the player.
    void hintShown();
    // The marks on the table are to be shown again (the pointed tile changed, the coach came).
    void marksChanged();

private:
    void BeginClick();
    void AfterClick(const std::optional<QString>& status = std::nullopt);
    // While an answer is being shown, `click` is kept for after it (the show finishing at once):
    // true then. The clicks kept are made once no answer is being shown.
    bool Later(std::function<void()> click);
    void MakeKeptClicks();
    // The status line's notice of an option chosen during a game; none when nothing changed.
    std::optional<QString> OptionNotice(const Command& command, const Options& before) const;

    const WindowLifecycle& windows_;
    TableMarks& marks_;
    ComputerMoveShow computerMove_;
    SeatsMoveShow seatsShow_;
    // A click's answer is being told and shown, and the clicks that came meanwhile.
    bool answering_ = false;
    std::vector<std::function<void()>> kept_;
    Game* game_ = nullptr;
    PlayHelp* help_ = nullptr;
    StatusNarrator* narrator_ = nullptr;
    std::unique_ptr<HintGiver> hints_;
    // A hint was asked for and waits for the coach.
    bool hintWanted_ = false;
    // The cells of the tiles laid in the click running, in order.
    std::vector<Board::Cell> laid_;
    int tablesBeforeClick_ = 0;
};

}  // namespace dominoes
