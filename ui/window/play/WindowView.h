#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ClickController.h"
#include "TableMarks.h"
#include "coach/Coach.h"
#include "MasterSearch.h"
#include "coach/MatchRecorder.h"
#include "shell/MessageBoxes.h"
#include "PlayHelp.h"
#include "pieces/SoundBank.h"
#include "TableSounds.h"
#include "words/StatusNarrator.h"
#include "GameListeners.h"
#include "TableView.h"
#include "pieces/TilePictures.h"
#include "shell/WindowLifecycle.h"
#include "WindowOptions.h"
#include "shell/WindowPlace.h"

namespace dominoes {

class FingerprintWindow;
class Game;
class HelpWindow;
class InterstitialWindow;
class ReviewWindow;
class SplashWindow;
class TableWindow;

// The window version of the game's view. Once the game has answered a click, it shows what came
// of it step by step (Outcome::Tell): each message box over the table as it stood when the box
// was due, the table window replaced for a new deal, and at last the table as it stands. It
// owns the parts that do the work and puts them together: the windows and their lives
// (WindowLifecycle), the clicks passed to the game (ClickController), the window's own options
// (WindowOptions), and the status line's words and the play help, which hear the game's events
// with any other listener.
class WindowView : public QObject, public TableView {
    Q_OBJECT

public:
    // Called with each message box once it is up (tests answer the box with it).
    using MessageHook = MessageBoxes::Hook;
    // Called instead of ending the event loop when the program is to end.
    using ExitHook = WindowLifecycle::ExitHook;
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

    TableWindow* Table() const { return windows_.Table(); }
    // The table shown behind the message box up, as it stood when the box was due; none while
    // the table window shows the game as it stands.
    const TableState* TableShown() const { return shown_; }
    InterstitialWindow* Interstitial() const { return windows_.Interstitial(); }
    HelpWindow* Help() const { return windows_.Help(); }
    TilePictures& Pictures() { return pictures_; }
    // How the other seats' moves are shown at a table of more than two.
    SeatsMoveShow& SeatsShow() { return clicks_.SeatsShow(); }
    int TableWindowsCreated() const { return windows_.TableWindowsCreated(); }
    bool ExitRequested() const { return windows_.ExitRequested(); }

    void SetMessageHook(MessageHook hook) { windows_.SetMessageHook(std::move(hook)); }
    // Another listener to the game's events (the parts of the window that follow the game).
    void AddListener(GameListener& listener) { listeners_.Add(listener); }

    // The window's own options in force: each change shows the table again.
    WindowOptions& Options() { return options_; }
    const WindowOptions& Options() const { return options_; }
    // The table's sounds, which hear the game's events (tests give them a player of their own).
    TableSounds& Sounds() { return sounds_; }
    // Game, Hint: chooses the laid tile of the next play in the coach's ranking and raises its
    // hand tile (once the plays are weighed).
    void ShowHint() { clicks_.ShowHint(); }
    const PlayHelp* PlayHelper() const { return playHelp_.get(); }
    // The coach that weighs the player's plays for the hint and the chances.
    const Coach* Advisor() const { return coach_.get(); }
    void SetExitHook(ExitHook hook) { windows_.SetExitHook(std::move(hook)); }
    void SetClickHook(ClickHook hook) { clickHook_ = std::move(hook); }

    // A game taken up again: the frames on the last tiles each side laid, and a status line
    // that describes the table as it stands (no click told yet).
    void ShowTakenUp(std::optional<Board::Cell> computerLast, std::optional<Board::Cell> playerLast);

    // A message box of the window version itself, with an OK button, shown like the game's.
    void ShowNotice(const QString& title, const QString& text);
    // A sentence that stays on the table window (and on every new one) until it is taken away
    // with an empty one: what cannot be kept right now.
    void SetKeepingNotice(const QString& text);
    QString KeepingNotice() const { return keepingNotice_; }

    // The place of the table window now (or of the last one); and the place for the next table
    // window (none: maximised).
    std::optional<WindowPlace> TablePlace() const { return windows_.TablePlace(); }
    void SetTablePlace(std::optional<WindowPlace> place) { windows_.SetTablePlace(place); }

    // The matches played are recorded (MatchRecorder); Game, Review Match... opens the review
    // of the last one finished, weighed with `settings` (the Master's own by default).
    const MatchRecorder* Recorder() const { return recorder_.get(); }
    void ShowReview();
    ReviewWindow* Review() const;
    void SetReviewSettings(const ai::SearchSettings& settings) { reviewSettings_ = settings; }
    // Game, Deal Fingerprint...: the window of the deal's fingerprint, kept up to date while it
    // is open.
    void ShowFingerprint();
    FingerprintWindow* Fingerprint() const;

    // The game's view.
    void ShowTable(const TableState& table) override;
    void ShowMessage(const Message& message) override;
    void CloseTableWindow() override;
    void ShowInterstitial() override;
    void TableWindowLoaded() override;
    void HideInterstitial() override;
    void ShowHelp(std::string_view keyword) override;
    void ExitProgram() override;

    // The game's events go to its listeners.
    GameListener& Listener() override { return listeners_; }

signals:
    // A hint was shown to the player.
    void hintShown();
    // The window's options were changed by the player.
    void windowOptionsChanged();
    // Game, Statistics... was chosen.
    void statisticsChosen();

private:
    // A new table window: its clicks and option menus connected, the game shown in it.
    void LoadTable(TableWindow& table);
    // The windows made again in the language now spoken, with the same game.
    void Retranslate();

    Game* game_ = nullptr;
    // The pictures outlive the windows that draw them.
    TilePictures pictures_;
    WindowLifecycle windows_;
    WindowOptions options_;
    TableMarks marks_;
    ClickController clicks_;
    std::unique_ptr<PlayHelp> playHelp_;
    std::unique_ptr<Coach> coach_;
    StatusNarrator narrator_;
    GameListeners listeners_;
    ClickHook clickHook_;
    QString keepingNotice_;
    const TableState* shown_ = nullptr;
    std::unique_ptr<MatchRecorder> recorder_;
    QPointer<ReviewWindow> review_;
    QPointer<FingerprintWindow> fingerprint_;
    ai::SearchSettings reviewSettings_;
    SoundBank soundBank_;
    TableSounds sounds_;
};

}  // namespace dominoes
