/*
 * Builds the main window of the game: a scrollable table surface in the centre, a menu bar above
 * it and a status line below. Input flows outward as signals, for clicks on the surface and chosen
 * menu actions alike, and no handler here changes the game. The answer comes back through Mirror,
 * SetTakeBack, SetWindowOptions and SetStatus, which bring marks, greying and text in line with
 * what the caller passes. These setters use the actions and the label without a null check, so the
 * constructor has to create them all.
 */
#include "TableWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QStatusBar>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>

#include "TableState.h"
#include "TableSurface.h"

namespace dominoes {

TableWindow::TableWindow(TilePictures& pictures, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmDom"));
    setWindowTitle(QStringLiteral("Dominoes"));

    surface_ = new TableSurface(pictures);
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    // The surface follows the size of the viewport; scroll bars come up only when it cannot shrink
    // far enough to fit.
    scroller_->setWidgetResizable(true);
    // The surface was made without a parent; from here the scroll area owns and deletes it.
    scroller_->setWidget(surface_);
    QPalette white = scroller_->palette();
    white.setColor(QPalette::Window, Qt::white);
    scroller_->setPalette(white);
    setCentralWidget(scroller_);

    // Each signal of the surface is tied straight to the window's signal of the same name, so tile
    // numbers and cell positions pass through unchanged.
    connect(surface_, &TableSurface::faceDownTileClicked, this, &TableWindow::faceDownTileClicked);
    connect(surface_, &TableSurface::playerTileClicked, this, &TableWindow::playerTileClicked);
    connect(surface_, &TableSurface::computerTileClicked, this, &TableWindow::computerTileClicked);
    connect(surface_, &TableSurface::cellClicked, this, &TableWindow::cellClicked);
    connect(surface_, &TableSurface::drawPileClicked, this, &TableWindow::drawPileClicked);
    connect(surface_, &TableSurface::passClicked, this, &TableWindow::passClicked);
    BuildMenus();
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lblStatus"));
    // Plain text keeps Qt from guessing at rich text, so characters such as < are shown as they
    // are.
    status_->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(status_, 1);
}

// The menu is taken as a QWidget so that the menu bar itself can receive an entry too. The action
// belongs to the window, not to the menu.
QAction* TableWindow::AddEntry(QWidget* menu, Menu entry, const QString& caption, bool checkable) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(MenuName(entry)));
    action->setCheckable(checkable);
    menu->addAction(action);
    // The game owns the check marks: a click is passed on and the marks are then shown again
    // from the model.
    connect(action, &QAction::triggered, this, [this, entry] { emit menuChosen(entry); });
    // The slot is the entry's own enum value, which lets MenuAction find it and Mirror turn an
    // index back into a Menu.
    actions_[static_cast<std::size_t>(entry)] = action;
    return action;
}

// Actions made with AddEntry report through menuChosen and land in actions_. The others have a
// member and a signal of their own, so Mirror's loop does not reach them.
void TableWindow::BuildMenus() {
    QMenuBar* bar = menuBar();

    QMenu* game = bar->addMenu(QStringLiteral("&Game"));
    game->setObjectName(QStringLiteral("mnuGame"));
    AddEntry(game, Menu::mnuNew, QStringLiteral("&New"), false);
    hint_ = new QAction(tr("&Hint"), this);
    hint_->setObjectName(QStringLiteral("mnuHint"));
    hint_->setShortcut(QKeySequence(Qt::Key_H));
    game->addAction(hint_);
    connect(hint_, &QAction::triggered, this, &TableWindow::hintChosen);
    QAction* undo = AddEntry(game, Menu::mnuUndo, tr("&Undo"), false);
    undo->setShortcut(QKeySequence::Undo);
    redo_ = new QAction(tr("&Redo"), this);
    redo_->setObjectName(QStringLiteral("mnuRedo"));
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence::Redo});
    game->addAction(redo_);
    connect(redo_, &QAction::triggered, this, &TableWindow::redoChosen);
    statistics_ = new QAction(tr("&Statistics..."), this);
    statistics_->setObjectName(QStringLiteral("mnuStatistics"));
    game->addAction(statistics_);
    connect(statistics_, &QAction::triggered, this, &TableWindow::statisticsChosen);
    game->addSeparator();
    AddEntry(game, Menu::mnuExit, QStringLiteral("E&xit"), false);

    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    QMenu* version = options->addMenu(QStringLiteral("Version"));
    version->setObjectName(QStringLiteral("mnuVersion"));
    // No action group makes these exclusive. Clicking one while another is marked leaves both
    // marked until Mirror sets each from the state.
    AddEntry(version, Menu::mnuClassic, QStringLiteral("&Classic"), true);
    AddEntry(version, Menu::mnuBigSix, QStringLiteral("Big &Six"), true);
    AddEntry(version, Menu::mnuE2E, QStringLiteral("End &to End"), true);
    QMenu* skill = options->addMenu(QStringLiteral("Skill Level"));
    skill->setObjectName(QStringLiteral("mnuSkill"));
    AddEntry(skill, Menu::mnuBeginner, QStringLiteral("&Beginner"), true);
    AddEntry(skill, Menu::mnuExpert, QStringLiteral("&Expert"), true);
    AddEntry(skill, Menu::mnuMaster, QStringLiteral("&Master"), true);
    QMenu* draw = options->addMenu(QStringLiteral("&Draw"));
    draw->setObjectName(QStringLiteral("mnuDraw"));
    AddEntry(draw, Menu::mnu5Doms, QStringLiteral("&5 Dominoes"), true);
    AddEntry(draw, Menu::mnu7Doms, QStringLiteral("&7 Dominoes"), true);
    AddEntry(draw, Menu::mnu9Doms, QStringLiteral("&9 Dominoes"), true);
    options->addSeparator();
    animate_ = new QAction(tr("&Animate Moves"), this);
    animate_->setObjectName(QStringLiteral("mnuAnimate"));
    animate_->setCheckable(true);
    options->addAction(animate_);
    // The signal carries the mark as it stands after the click, so the receiver gets the new
    // setting.
    connect(animate_, &QAction::triggered, this, &TableWindow::animateChosen);
    showPlayable_ = new QAction(tr("Show &Playable Dominoes"), this);
    showPlayable_->setObjectName(QStringLiteral("mnuShowPlayable"));
    showPlayable_->setCheckable(true);
    options->addAction(showPlayable_);
    connect(showPlayable_, &QAction::triggered, this, &TableWindow::showPlayableChosen);

    // Help is a command of the menu bar itself.
    AddEntry(bar, Menu::mnuHelp, QStringLiteral("&Help"), false);
}

// setChecked does not emit triggered, so setting the marks from here does not send animateChosen
// or showPlayableChosen back.
void TableWindow::SetWindowOptions(bool animate, bool showPlayable) {
    animate_->setChecked(animate);
    showPlayable_->setChecked(showPlayable);
}

void TableWindow::SetStatus(const QString& text) {
    if (status_->text() != text) status_->setText(text);
}

// A disabled action ignores its shortcut as well, so the keys follow the greying.
void TableWindow::SetTakeBack(bool canUndo, bool canRedo) {
    MenuAction(Menu::mnuUndo)->setEnabled(canUndo);
    redo_->setEnabled(canRedo);
}

void TableWindow::Mirror(const TableState& state) {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        QAction* action = actions_[i];
        // Entries never added leave a null slot, and plain commands such as New carry no mark.
        if (action == nullptr || !action->isCheckable()) continue;
        const bool checked = state.Checked(static_cast<Menu>(i));
        if (action->isChecked() != checked) action->setChecked(checked);
    }
    surface_->Mirror(state);
}

void TableWindow::closeEvent(QCloseEvent* event) {
    // The window is still visible while this handler runs, and Qt hides it afterwards. WindowView
    // relies on that: its ExitProgram, reached through the signal, records the window's place only
    // if the window is visible.
    event->accept();
    emit closedByUser();
}

}  // namespace dominoes
