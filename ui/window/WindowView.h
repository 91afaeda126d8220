#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "PlayHelp.h"
#include "StatusNarrator.h"
#include "TableView.h"
#include "TilePictures.h"
#include "WindowPlace.h"

class QMessageBox;
class QWidget;

namespace dominoes {

class Game;
class HelpWindow;
class InterstitialWindow;
class SplashWindow;
class TableWindow;

// The window version of the game's view. It owns the windows, passes every click of the table
// window to the game and, once the game has answered it, shows what came of it step by step:
// each message box over the table as it stood when the box was due, the table window replaced
// for a new deal (the old window is hidden at once and deleted once its handler has returned),
// and at last the table as it stands. The new table window takes the place (size, position, maximised) of the
// one it replaces.
class WindowView : public QObject, public TableView {
    Q_OBJECT

public:
    // Called with each message box once it is up (tests answer the box with it).
    using MessageHook = std::function<void(QMessageBox&)>;
    // Called instead of ending the event loop when the program is to end.
    using ExitHook = std::function<void()>;
    // Called after every click of the table window has been answered and shown.
    using ClickHook = std::function<void()>;

    explicit WindowView(QObject* parent = nullptr);
    ~WindowView() override;

    void Attach(Game& game);
    // The table's first opening: the interstitial is shown, the splash (if any) closed, the
    // table window created and loaded, and the interstitial hidden again.
    void OpenTable(SplashWindow* splash = nullptr);
    // Shows the table state in the table window.
    void Refresh();

    TableWindow* Table() const { return table_; }
    // The table shown behind the message box up, as it stood when the box was due; none while
    // the table window shows the game as it stands.
    const TableState* TableShown() const { return shown_; }
    InterstitialWindow* Interstitial() const { return interstitial_.get(); }
    HelpWindow* Help() const { return help_.get(); }
    TilePictures& Pictures() { return pictures_; }
    int TableWindowsCreated() const { return tablesCreated_; }
    bool ExitRequested() const { return exitRequested_; }

    void SetMessageHook(MessageHook hook) { messageHook_ = std::move(hook); }
    // Another listener to the game's events (the parts of the window that follow the game).
    void AddListener(GameListener& listener) { listeners_.push_back(&listener); }

    // The window's own options: the computer's tile travels to its cell; the playable tiles
    // of the hand stay marked.
    void SetAnimateMoves(bool on);
    bool AnimateMoves() const { return animate_; }
    void SetShowPlayable(bool on);
    bool ShowPlayable() const;
    // View options of the window: the tile size in percent (75 to 300) of the size that fits
    // the screen, and high-contrast tiles. Both survive every new table window.
    // Options, Language: a language of ours, or "" for the system's; the windows are made again
    // in it at once. Language() is the language spoken.
    void SetLanguage(const QString& choice);
    const QString& LanguageChoice() const { return languageChoice_; }
    QString Language() const;
    void SetZoom(int percent);
    int Zoom() const { return zoom_; }
    void SetHighContrast(bool on);
    bool HighContrast() const { return pictures_.HighContrast(); }
    // Game, Hint: chooses the laid tile of the next best play and raises its hand tile.
    void ShowHint();
    const PlayHelp* PlayHelper() const { return playHelp_.get(); }
    void SetExitHook(ExitHook hook) { exitHook_ = std::move(hook); }
    void SetClickHook(ClickHook hook) { clickHook_ = std::move(hook); }

    // A message box of the window version itself, with an OK button, shown like the game's.
    void ShowNotice(const QString& title, const QString& text);

    // The place of the table window now (or of the last one); and the place for the next table
    // window (none: maximised).
    std::optional<WindowPlace> TablePlace() const;
    void SetTablePlace(std::optional<WindowPlace> place) { place_ = place; }

    // The game's view.
    void ShowTable(const TableState& table) override;
    void ShowMessage(const Message& message) override;
    void CloseTableWindow() override;
    void ShowInterstitial() override;
    void TableWindowLoaded() override;
    void HideInterstitial() override;
    void ShowHelp(std::string_view keyword) override;
    void ExitProgram() override;

    // The game's events, passed on to the listeners.
    void OnTileLaid(const TileLaid& event) override;
    void OnDraw(Seat seat, int count) override;
    void OnPass(Seat seat) override;
    void OnMatchEnded(const MatchEnded& event) override;
    void OnGameEnded(const GameEnded& event) override;
    void OnNewDeal(DealReason reason) override;
    void OnRestored() override;

signals:
    // A hint was shown to the player.
    void hintShown();
    // The window's options were changed by the player.
    void windowOptionsChanged();
    // Game, Statistics... was chosen.
    void statisticsChosen();

private:
    void ShowBox(const QString& title, const QString& text);
    void ConnectTable(TableWindow* table);
    // Every click of the player goes through these: the tile still travelling lands first,
    // then the click runs, then the window shows the table and says what happened.
    void BeginClick();
    void AfterClick(const std::optional<QString>& status = std::nullopt);
    template <typename Run>
    void Click(Run&& run) {
        BeginClick();
        run();
        AfterClick();
    }
    void RefreshMarks();
    // The computer's tile of the last click travels from its hand to its cell.
    void ShowComputerMove();
    void RetireTable();
    void Retranslate();
    // A new table window in place of the one up (if any), showing the game; shown on the
    // screen unless `show` is false.
    void MakeTableWindow(bool show);
    // Closing the table window or the interstitial with the close box ends the program.
    void EndProgram();

    Game* game_ = nullptr;
    TilePictures pictures_;
    TableWindow* table_ = nullptr;
    std::vector<QPointer<TableWindow>> retired_;
    std::unique_ptr<InterstitialWindow> interstitial_;
    std::unique_ptr<HelpWindow> help_;
    MessageHook messageHook_;
    std::vector<GameListener*> listeners_;
    ExitHook exitHook_;
    ClickHook clickHook_;
    std::optional<WindowPlace> place_;
    int tablesCreated_ = 0;
    bool exitRequested_ = false;
    std::unique_ptr<PlayHelp> playHelp_;
    StatusNarrator narrator_;
    bool animate_ = true;
    QString languageChoice_;
    int zoom_ = 100;
    // The computer's tile laid in the click running, and where it is still travelling to.
    std::optional<TileLaid> computerMove_;
    std::optional<Board::Cell> travelling_;
    int tablesBeforeClick_ = 0;
    const TableState* shown_ = nullptr;
};

}  // namespace dominoes
