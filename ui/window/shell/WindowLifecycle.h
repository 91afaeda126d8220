#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "MessageBoxes.h"
#include "WindowPlace.h"

class QString;

namespace dominoes {

class HelpWindow;
class InterstitialWindow;
class TableWindow;
class TilePictures;

// The windows of the window version and their lives: the table window, made again for each new
// deal in the place (size, position, maximised) of the one before, which is hidden at once and
// deleted once its handler has returned; the interstitial shown while a new table is dealt; the
// help window; the message boxes over whichever of them is up; and the end of the program.
// Closing the table window or the interstitial with the close box ends the program. What a
// table window shows and what its clicks do is decided elsewhere: each new one is handed out
// with tableMade before it is first shown.
class WindowLifecycle : public QObject {
    Q_OBJECT

public:
    // Called instead of ending the event loop when the program is to end.
    using ExitHook = std::function<void()>;

    explicit WindowLifecycle(TilePictures& pictures, QObject* parent = nullptr);
    ~WindowLifecycle() override;

    TableWindow* Table() const { return table_; }
    InterstitialWindow* Interstitial() const { return interstitial_.get(); }
    HelpWindow* Help() const { return help_.get(); }
    // The table windows made for the game's deals (not those made again in another language).
    int TableWindowsCreated() const { return tablesCreated_; }
    bool ExitRequested() const { return exitRequested_; }

    void SetMessageHook(MessageBoxes::Hook hook) { boxes_.SetHook(std::move(hook)); }
    void SetExitHook(ExitHook hook) { exitHook_ = std::move(hook); }

    // The place of the table window now (or of the last one); and the place for the next table
    // window (none: maximised).
    std::optional<WindowPlace> TablePlace() const;
    void SetTablePlace(std::optional<WindowPlace> place) { place_ = place; }

    // A new table window in place of the one up (if any); shown on the screen unless `show` is
    // false, or the program is ending. The keyboard focus is on its first area.
    void MakeTableWindow(bool show);
    // The game's rebuild of the table window for a new deal, step by step.
    void CloseTableWindow();
    void ShowInterstitial();
    void TableWindowLoaded();
    void HideInterstitial();
    // The language changed: the windows that are not up are made again when next needed, the
    // help window at once if it is up. The table window is made again by MakeTableWindow.
    void ForgetTranslatedWindows();

    // The help, opened at a keyword ("Contents").
    void ShowHelp(const QString& keyword);
    // A message box over the table window, or else over the interstitial, whichever is up; the
    // keys go back to the table once it is answered.
    void ShowBox(const QString& title, const QString& text);
    // All windows close and the program ends; no window comes back after it.
    void ExitProgram();

signals:
    // A new table window, before it is first shown: to be connected to the game and loaded.
    void tableMade(dominoes::TableWindow* table);

private:
    void RetireTable();

    TilePictures& pictures_;
    MessageBoxes boxes_;
    TableWindow* table_ = nullptr;
    std::vector<QPointer<TableWindow>> retired_;
    std::unique_ptr<InterstitialWindow> interstitial_;
    std::unique_ptr<HelpWindow> help_;
    ExitHook exitHook_;
    std::optional<WindowPlace> place_;
    int tablesCreated_ = 0;
    bool exitRequested_ = false;
};

}  // namespace dominoes
