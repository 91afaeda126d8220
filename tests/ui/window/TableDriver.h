#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Board.h"
#include "Controls.h"

class QWidget;

namespace dominoes {

class Game;
class GreedyStrategy;
class PictureBox;
class PlayFieldView;
class TableSurface;
class TableWindow;
class WindowView;
struct TableState;

// The prompt while picking, as the player reads it.
inline constexpr std::string_view kPrompt5 = "Select 5 Dominoes by Clicking the Mouse on a Domino";
inline constexpr std::string_view kPrompt7 = "Select 7 Dominoes by Clicking the Mouse on a Domino";
inline constexpr std::string_view kPrompt9 = "Select 9 Dominoes by Clicking the Mouse on a Domino";

// A message box as the player saw it.
struct ShownMessage {
    QString title;
    QString text;
    bool noIcon = false;
    bool okOnly = false;
    QStringList buttons;
    // The table window showed the table state while the box was up.
    bool tableUpToDate = false;
    // The key it was answered with closed it.
    bool closedByKey = false;
};

// Plays the real window version through its widgets: the game with a fixed seed, the table
// window opened as at start-up, mouse clicks on the controls, menu commands, and every message
// box answered with OK the way a player would. It can compare the whole window with the model.
// What a picture or a cell of the window shows, by the name of its picture file ("65.ico",
// "56h.ico", "back.ico"); empty for nothing.
QString Named(const TilePicture& picture);
QString Named(const std::optional<Face>& face);

class TableDriver {
public:
    // Called with the view and the game before the table window is first opened.
    using BeforeOpen = std::function<void(WindowView&, Game&)>;

    explicit TableDriver(std::uint32_t seed, const BeforeOpen& beforeOpen = {});
    // Drives a view and a game that a program made and opened itself.
    TableDriver(WindowView& view, Game& game);
    ~TableDriver();
    TableDriver(const TableDriver&) = delete;
    TableDriver& operator=(const TableDriver&) = delete;

    // Message boxes are answered with a key (Enter, or Escape) through the window system
    // instead of a click on OK.
    enum class Answer { ClickOk, PressEnter, PressEscape };
    void AnswerWith(Answer answer) { answer_ = answer; }
    // Called while each message box is up, before it is answered.
    void WhileBoxUp(std::function<void(const ShownMessage&)> watch) { boxWatch_ = std::move(watch); }

    WindowView& View() { return *view_; }
    Game& Engine() { return *game_; }
    const TableState& State() const;
    TableWindow* Table() const;
    TableSurface* Surface() const;
    QWidget* Widget(int controlId) const;
    PictureBox* Picture(int controlId) const;
    PlayFieldView* Grid() const;

    // A left click in the middle of a control, as the mouse gives it.
    void Click(int controlId);
    void Click(Control control);
    // Scrolls the play field to a cell if it is out of sight, then clicks it.
    void ClickCell(int column, int row);
    // A double-click of the left button as Qt gives it to a widget: press, release, the
    // double-click event in place of the second press, release.
    static void DoubleClick(QWidget* widget, QPoint at);
    void Choose(Menu entry);
    // Game, Hint, and the wait for the coach to have weighed the plays: true once the hint is
    // shown.
    bool AskHint();

    // Every difference between the window and the model: controls, pictures, captions,
    // check marks, cells, current cell. Empty when the window shows the model.
    QStringList Differences() const;

    const std::vector<ShownMessage>& Messages() const { return messages_; }
    std::optional<ShownMessage> LastMessage() const;
    int Exits() const { return exits_; }

    bool Shown(int controlId) const;
    bool Picking() const;
    // Clicks the first face-down tile still shown.
    void PickOne();
    // Picks until picking is over (or the table is dealt again); the number of clicks.
    int PickHand();
    // The empty cells beside laid tiles.
    std::vector<Board::Cell> OpenCells() const;
    // Makes the first of the player's legal plays with two clicks: true when there was one.
    bool PlayAnyTile();
    // The player's move: a tile if any fits, else a draw, else a pass.
    void MakeMove();
    // Moves (at most `moves`) until the play field frames a tile the computer laid and picking
    // is over; whether it came to that.
    bool PlayUntilTheComputerHasLaid(int moves = 40);

private:
    std::unique_ptr<GreedyStrategy> master_;
    void AnswerMessages();

    std::unique_ptr<WindowView> ownedView_;
    std::unique_ptr<Game> ownedGame_;
    WindowView* view_ = nullptr;
    Game* game_ = nullptr;
    std::vector<ShownMessage> messages_;
    int exits_ = 0;
    Answer answer_ = Answer::ClickOk;
    std::function<void(const ShownMessage&)> boxWatch_;
};

}  // namespace dominoes
