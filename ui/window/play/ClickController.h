#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "Board.h"
#include "Command.h"
#include "GameEvents.h"
#include "PlayAdvice.h"

namespace dominoes {

class Coach;
class Game;
class PlayHelp;
class StatusNarrator;
class TableWindow;
class TilePictures;
class WindowLifecycle;
class WindowOptions;

// Passes each click of the table window to the game as a Command (Game::Click): the controls of
// the table surface, from the mouse, the keyboard or a screen reader, and the game's menu
// commands. Around every click, the tile still travelling lands first and the keyboard focus is
// noted; once the game has answered it (its message boxes shown), the table is to be shown as
// it stands (answered()), the focus goes back where the player works, the status line says what
// happened, and the computer's tile travels from its hand to its cell. Game, Hint is a click of
// its own: once the coach has weighed the plays, it chooses the laid tile of the next play in
// the ranking, raises its hand tile, and says so on the status line with the chance to win the
// game. The marks on the hand and the field (playable, hint, pointed tile, the cell a tile is
// travelling to, the chances of the tiles that fit) are set here too.
class ClickController : public QObject, public GameListener {
    Q_OBJECT

public:
    // `windows` hold the table window up, `options` say whether moves are animated, `pictures`
    // draw the travelling tile.
    ClickController(const WindowLifecycle& windows, const WindowOptions& options,
                    TilePictures& pictures, QObject* parent = nullptr);

    // The game the clicks go to, the help that marks the tiles, the narrator of the status line
    // and the coach that weighs the plays. Clicks before this reach nothing.
    void Attach(Game& game, PlayHelp& help, StatusNarrator& narrator, Coach& coach);
    // The clicks of a new table window go to the game from now on.
    void Connect(TableWindow& table);

    // One click of the player and what came of it, shown.
    void Play(const Command& command);
    // Game, Hint: at once if the plays of the table have been weighed, else when they are.
    void ShowHint();
    // The marks on the hand and the field, for the table as it stands.
    void RefreshMarks();

    // The computer's tile laid in the click running is noted to travel; a table put back has
    // nothing travelling.
    void OnTileLaid(const TileLaid& event) override;
    void OnRestored() override;

signals:
    // A click has been answered: the table window is to show the game as it stands now.
    void answered();
    // A hint was shown to the player.
    void hintShown();

private:
    void BeginClick();
    void AfterClick(const std::optional<QString>& status = std::nullopt);
    // The computer's tile of the last click travels from its hand to its cell.
    void ShowComputerMove();
    // The hint for a play, with the advice for the table as it stands.
    QString HintPlay(const std::vector<ai::PlayAdvice::Entry>& advice);
    // The chances on the hand tiles that fit, with the option on and the advice known.
    void ShowChances();

    const WindowLifecycle& windows_;
    const WindowOptions& options_;
    TilePictures& pictures_;
    Game* game_ = nullptr;
    PlayHelp* help_ = nullptr;
    StatusNarrator* narrator_ = nullptr;
    Coach* coach_ = nullptr;
    // A hint was asked for and waits for the coach.
    bool hintWanted_ = false;
    // The computer's tile laid in the click running, and where it is still travelling to.
    std::optional<TileLaid> computerMove_;
    // The cells of the tiles laid in the click running, in order.
    std::vector<Board::Cell> laid_;
    std::optional<Board::Cell> travelling_;
    int tablesBeforeClick_ = 0;
};

}  // namespace dominoes
