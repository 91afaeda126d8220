#pragma once

#include <QMainWindow>
#include <array>

#include "Controls.h"

class QAction;
class QLabel;
class QScrollArea;

namespace dominoes {

class TableSurface;
class TilePictures;
struct TableState;

// The table window: the menu bar of game commands, options and help over the table surface. It
// shows the table state (controls and check marks) and reports clicks and menu commands; the
// game decides everything. Closing it with the close box is reported, not acted upon here.
class TableWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit TableWindow(TilePictures& pictures, QWidget* parent = nullptr);

    void Mirror(const TableState& state);
    // Undo and Redo are greyed when there is nothing to take back or to make again.
    void SetTakeBack(bool canUndo, bool canRedo);
    QAction* RedoAction() const { return redo_; }
    QAction* HintAction() const { return hint_; }
    QAction* AnimateAction() const { return animate_; }
    QAction* ShowPlayableAction() const { return showPlayable_; }
    // The window's own options, shown as check marks.
    void SetWindowOptions(bool animate, bool showPlayable);
    // The status line under the table.
    void SetStatus(const QString& text);
    QLabel* StatusLabel() const { return status_; }
    QAction* StatisticsAction() const { return statistics_; }

    TableSurface* Surface() const { return surface_; }
    QAction* MenuAction(Menu entry) const { return actions_[static_cast<std::size_t>(entry)]; }

signals:
    void faceDownTileClicked(int k);
    void playerTileClicked(int k);
    void computerTileClicked(int k);
    void cellClicked(int column, int row);
    void drawPileClicked();
    void passClicked();
    void menuChosen(dominoes::Menu entry);
    void redoChosen();
    void hintChosen();
    void animateChosen(bool on);
    void showPlayableChosen(bool on);
    void statisticsChosen();
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    QAction* AddEntry(QWidget* menu, Menu entry, const QString& caption, bool checkable);

    TableSurface* surface_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    std::array<QAction*, static_cast<std::size_t>(Menu::kCount)> actions_{};
    QAction* redo_ = nullptr;
    QAction* hint_ = nullptr;
    QAction* animate_ = nullptr;
    QAction* showPlayable_ = nullptr;
    QLabel* status_ = nullptr;
    QAction* statistics_ = nullptr;
};

}  // namespace dominoes
