#pragma once

#include <QMainWindow>
#include <array>
#include <vector>

#include "Controls.h"
#include "WindowChoices.h"

class QAction;
class QActionGroup;
class QKeySequence;
class QLabel;
class QMenu;
class QScrollArea;

namespace dominoes {

class Announcer;
class FingerprintLabel;
class LanguageMenu;
class PlayersMenu;
class SoundMenu;
class TableSurface;
class TilePictures;
struct TableState;

// The table window: the menu bar of game commands, options, view and help over the table
// surface, which scrolls only when the window is smaller than the table's design size. It shows the
// table state (controls and check marks) and reports its menu commands, from the mouse or from
// their keys; the clicks on the table's controls are the surface's to report (Surface()). The
// game decides everything. The status line is told to screen readers each time it is written.
// Closing it with the close box is reported, not acted upon here.
class TableWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit TableWindow(TilePictures& pictures, QWidget* parent = nullptr);
    ~TableWindow() override;

    void Mirror(const TableState& state);
    // Undo and Redo are greyed when there is nothing to take back or to make again.
    void SetTakeBack(bool canUndo, bool canRedo);
    QAction* RedoAction() const { return redo_; }
    QAction* HintAction() const { return hint_; }
    QAction* AnimateAction() const { return animate_; }
    QAction* ShowPlayableAction() const { return showPlayable_; }
    QAction* ShowChancesAction() const { return showChances_; }
    // The window's own options, shown as check marks, the tile size in percent of the size that
    // fits the window, high-contrast tiles and the language checked.
    void ShowChoices(const WindowChoices& choices);
    int ZoomPercent() const { return shown_.zoom; }
    // The table style shown.
    TableStyle Style() const { return shown_.style; }
    QAction* ViewAction(const char* objectName) const;
    // View, Table Style: the entry of a style.
    QAction* StyleAction(TableStyle style) const;
    // Options, Language: the entry of a choice ("" for the system's language).
    QAction* LanguageAction(const QString& choice) const;
    // Options, Sound and Sound Volume.
    SoundMenu* Sounds() const { return sounds_; }
    // Options, Players.
    PlayersMenu* Players() const { return players_; }
    // The status line under the table, told to screen readers whole; or with only `told` told
    // (the sentences a reader has not heard yet; nothing when empty).
    void SetStatus(const QString& text);
    void SetStatus(const QString& text, const QString& told);
    QLabel* StatusLabel() const { return status_; }
    // What cannot be kept right now, beside the status line; hidden when empty. A new sentence
    // is told to screen readers.
    void SetKeepingNotice(const QString& text);
    QLabel* KeepingLabel() const { return keeping_; }
    // The version, skill and hand size in force, on the right of the status line.
    QLabel* TableLabel() const { return tableLine_; }
    Announcer* StatusAnnouncer() const { return announcer_; }
    QAction* StatisticsAction() const { return statistics_; }
    // Game, Review Match...: enabled once a match has been finished in this run.
    QAction* ReviewAction() const { return review_; }
    // Game, Deal Fingerprint..., and the deal's short fingerprint in the status area.
    QAction* FingerprintAction() const { return fingerprintAction_; }
    FingerprintLabel* Fingerprint() const { return fingerprint_; }

    TableSurface* Surface() const { return surface_; }
    QAction* MenuAction(Menu entry) const { return actions_[static_cast<std::size_t>(entry)]; }

signals:
    // Game, Draw from the Bone Yard and Game, Pass: the same clicks as those on the bone yard
    // and the pass button.
    void drawChosen();
    void passChosen();
    void menuChosen(dominoes::Menu entry);
    // Options, Players: the table the next New seats.
    void playersChosen(dominoes::Seating seating);
    void redoChosen();
    void hintChosen();
    void animateChosen(bool on);
    void showPlayableChosen(bool on);
    void showChancesChosen(bool on);
    void statisticsChosen();
    void reviewChosen();
    void fingerprintChosen();
    // View: a new tile size in percent, high contrast on or off.
    void zoomChosen(int percent);
    void highContrastChosen(bool on);
    // View, Fit Layout: the play field keeps the whole layout in view, or not.
    void fitLayoutChosen(bool on);
    // Options, Tell Routine News in the Status Line.
    void quietTableChosen(bool on);
    // View, Table Style: a style.
    void styleChosen(dominoes::TableStyle style);
    // Options, Language: a language ("" for the system's).
    void languageChosen(const QString& choice);
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildViewMenu();
    void BuildStyleMenu(QMenu* view);
    // A command entry; each click is reported by `chosen` when one is given.
    QAction* AddCommand(QMenu* menu, const char* objectName, const QString& caption,
                        const QList<QKeySequence>& keys, void (TableWindow::*chosen)() = nullptr);
    // A checkable entry whose every click is reported with its new state.
    QAction* AddOption(QMenu* menu, const char* objectName, const QString& caption,
                       void (TableWindow::*chosen)(bool));
    // A group that keeps one entry of a menu checked: radio items.
    static QActionGroup* ExclusiveChoices(QMenu* menu);
    // Keeps the control with the keyboard focus, or the play field's cursor, in sight.
    void KeepInSight(QWidget* focused);
    void FitSurface();
    QAction* AddEntry(QWidget* menu, Menu entry, const QString& caption, bool checkable);

    TableSurface* surface_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    std::array<QAction*, static_cast<std::size_t>(Menu::kCount)> actions_{};
    QAction* redo_ = nullptr;
    QAction* hint_ = nullptr;
    QAction* animate_ = nullptr;
    QAction* showPlayable_ = nullptr;
    QAction* showChances_ = nullptr;
    QAction* draw_ = nullptr;
    QAction* pass_ = nullptr;
    QAction* highContrast_ = nullptr;
    QAction* fitLayout_ = nullptr;
    QAction* quietTable_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* keeping_ = nullptr;
    QLabel* tableLine_ = nullptr;
    Announcer* announcer_ = nullptr;
    QAction* statistics_ = nullptr;
    QAction* review_ = nullptr;
    QAction* fingerprintAction_ = nullptr;
    FingerprintLabel* fingerprint_ = nullptr;
    LanguageMenu* languages_ = nullptr;
    PlayersMenu* players_ = nullptr;
    std::vector<std::pair<TableStyle, QAction*>> styles_;
    SoundMenu* sounds_ = nullptr;
    QMetaObject::Connection focusFollower_;
    // The window's options as shown now.
    WindowChoices shown_;
};

}  // namespace dominoes
