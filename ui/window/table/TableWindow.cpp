/*
 * Wraps the table surface in a scrolling main window with menus and a status bar, and turns menu
 * choices into signals. Choosing an entry changes no game state here: the window emits, and its
 * owner answers through Mirror for the game's state or ShowChoices for the window's own settings,
 * which set the check marks again. The settings last shown are kept in shown_, which the zoom
 * commands and FitSurface read. Resizes of the scroll area go through eventFilter to FitSurface
 * and on to the surface's SetFit. Status lines and notices are also passed to the announcer for
 * screen readers.
 */
#include "TableWindow.h"

#include "TablePresenter.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>

#include "access/Announcer.h"
#include "pieces/PlayFieldView.h"
#include "TableState.h"
#include "LanguageMenu.h"
#include "PlayersMenu.h"
#include "Seats.h"
#include "SoundMenu.h"
#include "SurfaceStyle.h"
#include "TableSurface.h"
#include "FingerprintLabel.h"
#include "words/OptionWords.h"
#include "words/VersionText.h"
#include "Versions.h"
#include "pieces/ZoomLevels.h"

namespace dominoes {

TableWindow::TableWindow(TilePictures& pictures, QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmDom"));
    setWindowTitle(tr("Dominoes"));

    surface_ = new TableSurface(pictures);
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    // The scroll area stretches the surface to its viewport but not below the surface's minimum
    // size. That minimum, set by the surface as it fits itself, is what brings up the scroll bars.
    scroller_->setWidgetResizable(true);
    // The surface is made without a parent; setWidget makes the scroll area its owner, so it is
    // not deleted by hand.
    scroller_->setWidget(surface_);
    QPalette white = scroller_->palette();
    white.setColor(QPalette::Window, Qt::white);
    scroller_->setPalette(white);
    // The keyboard goes to the table's controls, never to the scroll area around them.
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->horizontalScrollBar()->setAccessibleName(tr("Scroll the table across"));
    scroller_->verticalScrollBar()->setAccessibleName(tr("Scroll the table up and down"));
    // The filter lets the window learn of the scroll area's own resizes, which follow from more
    // than the window's size, such as a status bar of another height.
    scroller_->installEventFilter(this);
    setCentralWidget(scroller_);
    // The connection is kept so that the destructor can cut it: focus changes are reported for the
    // whole application, also while this window is being taken down.
    focusFollower_ = connect(qApp, &QApplication::focusChanged, this,
                             [this](QWidget* /*old*/, QWidget* now) { KeepInSight(now); });
    connect(surface_->PlayField(), &PlayFieldView::keyCursorMoved, this,
            [this] { KeepInSight(surface_->PlayField()); });

    BuildMenus();
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lblStatus"));
    status_->setTextFormat(Qt::PlainText);
    // A long line in a narrow window takes a second line rather than being cut off.
    status_->setWordWrap(true);
    statusBar()->setAccessibleName(tr("Status"));
    statusBar()->addWidget(status_, 1);
    keeping_ = new QLabel(this);
    keeping_->setObjectName(QStringLiteral("lblKeeping"));
    keeping_->setTextFormat(Qt::PlainText);
    keeping_->setWordWrap(true);
    QFont bold = keeping_->font();
    bold.setBold(true);
    keeping_->setFont(bold);
    SurfaceStyle::ApplyToStatusLine(*statusBar(), *keeping_, shown_.style);
    // The notice takes no room in the status bar until SetKeepingNotice gives it a text.
    keeping_->hide();
    statusBar()->addPermanentWidget(keeping_, 1);
    statusBar()->addPermanentWidget(fingerprint_ = new FingerprintLabel(this));
    tableLine_ = new QLabel(this);
    tableLine_->setObjectName(QStringLiteral("lblTable"));
    tableLine_->setTextFormat(Qt::PlainText);
    tableLine_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusBar()->addPermanentWidget(tableLine_);
    // Room for two lines always, so that a line that wraps never moves the table above it.
    const int lines = 2 * status_->fontMetrics().lineSpacing();
    // The labels get a fixed height of two text lines: with a line spacing of 15 pixels that is
    // 30, whether the text takes one line or two.
    status_->setFixedHeight(lines);
    keeping_->setFixedHeight(lines);
    tableLine_->setFixedHeight(lines);
    announcer_ = new Announcer(this);
    // Each move of the field's cursor is told as the cell moved to, alone.
    connect(surface_->PlayField(), &PlayFieldView::cursorTold, announcer_, &Announcer::Announce);
}

// Shows, replaces or, with an empty text, hides the notice. The same text again returns at once
// and is not told twice; hiding it is not told at all.
void TableWindow::SetKeepingNotice(const QString& text) {
    if (keeping_->text() == text) return;
    keeping_->setText(text);
    keeping_->setAccessibleName(text);
    keeping_->setVisible(!text.isEmpty());
    if (text.isEmpty()) return;
    QAccessibleEvent changed(keeping_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    announcer_->Announce(text);
}

// The window owns the action, and the object name is what ViewAction finds it by, so the names
// must stay unique. With a null `chosen` nothing is connected and the caller connects the action
// itself, as the zoom and style entries do.
QAction* TableWindow::AddCommand(QMenu* menu, const char* objectName, const QString& caption,
                                 const QList<QKeySequence>& keys, void (TableWindow::*chosen)()) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcuts(keys);
    menu->addAction(action);
    if (chosen != nullptr) connect(action, &QAction::triggered, this, chosen);
    return action;
}

// The signal triggered carries the new check state, which `chosen` receives. It comes from a
// user's choice and not from setChecked, so ShowChoices can set these marks without sending the
// choice out again.
QAction* TableWindow::AddOption(QMenu* menu, const char* objectName, const QString& caption,
                                void (TableWindow::*chosen)(bool)) {
    QAction* action = AddCommand(menu, objectName, caption, {});
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, chosen);
    return action;
}

// The group belongs to the menu and goes with it. An action joins it by addAction, after which
// checking one unchecks the one before.
QActionGroup* TableWindow::ExclusiveChoices(QMenu* menu) {
    auto* group = new QActionGroup(menu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    return group;
}

// Gives null when no action of the window has this name.
QAction* TableWindow::ViewAction(const char* objectName) const {
    return findChild<QAction*>(QString::fromLatin1(objectName));
}

// The event is looked at and then passed on to the base class, so the scroll area still handles
// its own resize.
bool TableWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroller_ && event->type() == QEvent::Resize) FitSurface();
    return QMainWindow::eventFilter(watched, event);
}

void TableWindow::FitSurface() {
    // The viewport's size is asked for as if no scroll bars were shown. With the current size, a
    // bar appearing would shrink the room, change the fit and could make the bar vanish again. The
    // zoom is kept in per cent and handed on as a factor: 150 becomes 1.5.
    surface_->SetFit(scroller_->maximumViewportSize(), shown_.zoom / 100.0);
}

// Scrolls the focused control into view. The focus may be null, when the application loses it, or
// lie outside the table, in a menu or another window; neither moves the table.
void TableWindow::KeepInSight(QWidget* focused) {
    if (focused == nullptr || !surface_->isAncestorOf(focused)) return;
    PlayFieldView* field = surface_->PlayField();
    if (focused != field) {
        scroller_->ensureWidgetVisible(focused);
        return;
    }
    // The field may be larger than the window: its cursor is what must be seen.
    const Board::Cell at = field->KeyCursor();
    const QRect cell = field->CellRect(at.column, at.row);
    const QPoint centre = field->viewport()->mapTo(surface_, cell.center());
    // The last two arguments are margins around the point. One cell's width and height each way
    // from the centre keep the whole cell in view with half a cell around it: for a cell 40 pixels
    // wide, 40 pixels to the left and right of its centre.
    scroller_->ensureVisible(centre.x(), centre.y(), cell.width(), cell.height());
}

// Makes an entry that the game itself knows by a Menu value, unlike AddCommand, whose choices go
// to a signal of their own. `menu` is a plain QWidget so that the menu bar can be passed too, as
// for Help.
QAction* TableWindow::AddEntry(QWidget* menu, Menu entry, const QString& caption, bool checkable) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(MenuName(entry)));
    action->setCheckable(checkable);
    menu->addAction(action);
    // The game owns the check marks: a click is passed on and the marks are then shown again
    // from the model.
    connect(action, &QAction::triggered, this, [this, entry] { emit menuChosen(entry); });
    // The entry's value is the index, and Mirror turns the index back into the Menu value to ask
    // the state for its mark. Adding the same entry twice would leave the first action without
    // updates.
    actions_[static_cast<std::size_t>(entry)] = action;
    return action;
}

// Entries appear in the order they are added here. The actions kept in members are dereferenced by
// ShowChoices, Mirror and SetTakeBack without a null check, so the menus must be built before any
// of these is called.
void TableWindow::BuildMenus() {
    QMenuBar* bar = menuBar();

    QMenu* game = bar->addMenu(tr("&Game"));
    game->setObjectName(QStringLiteral("mnuGame"));
    AddEntry(game, Menu::mnuNew, tr("&New"), false)
        ->setShortcuts({QKeySequence(Qt::Key_F2), QKeySequence::New});
    hint_ = AddCommand(game, "mnuHint", tr("&Hint"), {QKeySequence(Qt::Key_H)}, &TableWindow::hintChosen);
    // The bone yard and the pass button from the keyboard: the same clicks as the mouse's.
    draw_ = AddCommand(game, "mnuDrawTile", tr("Draw from the &Bone Yard"), {QKeySequence(Qt::Key_D)},
                       &TableWindow::drawChosen);
    pass_ = AddCommand(game, "mnuPass", tr("&Pass"), {QKeySequence(Qt::Key_P)}, &TableWindow::passChosen);
    QAction* undo = AddEntry(game, Menu::mnuUndo, tr("&Undo"), false);
    undo->setShortcut(QKeySequence::Undo);
    // Ctrl+Shift+Z, and the desktop's own redo keys besides: a key set twice on one action is
    // ambiguous, and Qt then runs neither.
    QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    // Takes over the desktop's redo keys that are not in the list yet: where they are Ctrl+Y and
    // Ctrl+Shift+Z, just Ctrl+Y is added.
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo)) {
        if (!redoKeys.contains(key)) redoKeys << key;
    }
    redo_ = AddCommand(game, "mnuRedo", tr("&Redo"), redoKeys, &TableWindow::redoChosen);
    statistics_ = AddCommand(game, "mnuStatistics", tr("&Statistics..."), {}, &TableWindow::statisticsChosen);
    review_ = AddCommand(game, "mnuReviewMatch", tr("Re&view Match..."), {}, &TableWindow::reviewChosen);
    review_->setEnabled(false);
    fingerprintAction_ = AddCommand(game, "mnuFingerprint", tr("Deal &Fingerprint..."), {},
                                    &TableWindow::fingerprintChosen);
    game->addSeparator();
    // Ctrl+Q, the desktop's own quit keys besides.
    QList<QKeySequence> quitKeys{QKeySequence(Qt::CTRL | Qt::Key_Q)};
    // The same check for duplicates as for redo, and for the same reason: Ctrl+Q is a standard
    // quit key on many desktops and would otherwise be listed twice.
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Quit)) {
        if (!quitKeys.contains(key)) quitKeys << key;
    }
    AddEntry(game, Menu::mnuExit, tr("E&xit"), false)->setShortcuts(quitKeys);

    QMenu* options = bar->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    // Each of these menus offers one choice of several: its entries are radio items (the game
    // still sets their marks from the model after every click).
    QMenu* version = options->addMenu(tr("Version"));
    version->setObjectName(QStringLiteral("mnuVersion"));
    QActionGroup* versions = ExclusiveChoices(version);
    // The versions come from the table of versions, so a new one there gets its entry here without
    // a change, provided it has a Menu value of its own.
    for (const VersionInfo& v : Versions::All()) {
        versions->addAction(AddEntry(version, v.menu, VersionText::MenuText(v), true));
    }
    QMenu* skill = options->addMenu(tr("Skill Level"));
    skill->setObjectName(QStringLiteral("mnuSkill"));
    QActionGroup* skills = ExclusiveChoices(skill);
    skills->addAction(AddEntry(skill, Menu::mnuBeginner, tr("&Beginner"), true));
    skills->addAction(AddEntry(skill, Menu::mnuExpert, tr("&Expert"), true));
    skills->addAction(AddEntry(skill, Menu::mnuAdept, tr("&Adept"), true));
    skills->addAction(AddEntry(skill, Menu::mnuVeteran, tr("&Veteran"), true));
    skills->addAction(AddEntry(skill, Menu::mnuChampion, tr("&Champion"), true));
    skills->addAction(AddEntry(skill, Menu::mnuMaster, tr("&Master"), true));
    // This entry stands outside the skill group on purpose of its mark: it can be checked together
    // with one of the levels, where a member of the group would uncheck it.
    AddEntry(options, Menu::mnuAdaptive, tr("Adaptive S&kill"), true);
    QMenu* draw = options->addMenu(tr("&Draw"));
    draw->setObjectName(QStringLiteral("mnuDraw"));
    QActionGroup* sizes = ExclusiveChoices(draw);
    sizes->addAction(AddEntry(draw, Menu::mnu5Doms, tr("&5 Dominoes"), true));
    sizes->addAction(AddEntry(draw, Menu::mnu7Doms, tr("&7 Dominoes"), true));
    sizes->addAction(AddEntry(draw, Menu::mnu9Doms, tr("&9 Dominoes"), true));
    players_ = new PlayersMenu(options, this);
    connect(players_, &PlayersMenu::chosen, this, &TableWindow::playersChosen);
    options->addSeparator();
    animate_ = AddOption(options, "mnuAnimate", tr("&Animate Moves"), &TableWindow::animateChosen);
    showPlayable_ = AddOption(options, "mnuShowPlayable", tr("Show &Playable Dominoes"),
                              &TableWindow::showPlayableChosen);
    showChances_ = AddOption(options, "mnuShowChances", tr("Show &Chances"), &TableWindow::showChancesChosen);
    quietTable_ = AddOption(options, "mnuQuietTable", tr("Tell &Routine News in the Status Line"),
                            &TableWindow::quietTableChosen);
    sounds_ = new SoundMenu(options, this);
    languages_ = new LanguageMenu(options, this);
    connect(languages_, &LanguageMenu::chosen, this, &TableWindow::languageChosen);

    BuildViewMenu();

    // Help is a command of the menu bar itself.
    AddEntry(bar, Menu::mnuHelp, tr("&Help"), false)
        ->setShortcut(QKeySequence::HelpContents);
}

// The zoom entries emit the level they ask for and leave shown_ as it is; the zoom changes when
// ShowChoices brings the new value. The lambdas read shown_.zoom when the entry is chosen, so each
// step starts from the level then in force.
void TableWindow::BuildViewMenu() {
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    // Ctrl and the equals key is added because on many keyboards plus is the shifted equals key,
    // and the zoom then works without Shift.
    QAction* in = AddCommand(view, "mnuZoomIn", tr("Zoom &In"),
                             {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(in, &QAction::triggered, this, [this] { emit zoomChosen(ZoomLevels::In(shown_.zoom)); });
    QAction* out = AddCommand(view, "mnuZoomOut", tr("Zoom &Out"), {QKeySequence::ZoomOut});
    connect(out, &QAction::triggered, this,
            [this] { emit zoomChosen(ZoomLevels::Out(shown_.zoom)); });
    QAction* actual =
        AddCommand(view, "mnuActualSize", tr("&Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    connect(actual, &QAction::triggered, this, [this] { emit zoomChosen(ZoomLevels::kActual); });
    fitLayout_ = AddOption(view, "mnuFitLayout", tr("&Fit Layout"), &TableWindow::fitLayoutChosen);
    view->addSeparator();
    highContrast_ = AddOption(view, "mnuHighContrast", tr("&High Contrast Tiles"),
                              &TableWindow::highContrastChosen);
    BuildStyleMenu(view);
}

void TableWindow::BuildStyleMenu(QMenu* view) {
    QMenu* menu = view->addMenu(tr("Table &Style"));
    menu->setObjectName(QStringLiteral("mnuTableStyle"));
    QActionGroup* group = ExclusiveChoices(menu);
    const std::array<std::pair<TableStyle, std::pair<const char*, QString>>, 3> entries = {{
        {TableStyle::Classic, {"mnuStyleClassic", tr("&Classic")}},
        {TableStyle::Felt, {"mnuStyleFelt", tr("&Felt")}},
        {TableStyle::Dark, {"mnuStyleDark", tr("&Dark")}},
    }};
    for (const auto& [style, entry] : entries) {
        QAction* action = AddCommand(menu, entry.first, entry.second, {});
        action->setCheckable(true);
        group->addAction(action);
        // Each style is kept with its action, for ShowChoices to set the marks and for StyleAction
        // to look one up.
        styles_.emplace_back(style, action);
        connect(action, &QAction::triggered, this, [this, style] { emit styleChosen(style); });
    }
}

// Gives null for a style that has no entry in the menu.
QAction* TableWindow::StyleAction(TableStyle style) const {
    for (const auto& [shown, action] : styles_) {
        if (shown == style) return action;
    }
    return nullptr;
}

// Applies the window's settings to the menus, the surface and the status bar. It can be called
// again with the same settings: setting a mark does not trigger its action, and the view is
// scrolled just when the zoom has changed.
void TableWindow::ShowChoices(const WindowChoices& choices) {
    animate_->setChecked(choices.animateMoves);
    showPlayable_->setChecked(choices.showPlayable);
    showChances_->setChecked(choices.showChances);
    languages_->Show(choices.language);
    highContrast_->setChecked(choices.highContrast);
    sounds_->Show(choices);
    surface_->SetHighContrast(choices.highContrast);
    fitLayout_->setChecked(choices.fitLayout);
    quietTable_->setChecked(choices.quietTable);
    surface_->SetFitLayout(choices.fitLayout, choices.animateMoves);
    for (const auto& [style, action] : styles_) action->setChecked(style == choices.style);
    surface_->SetStyle(choices.style);
    // The area around the table takes the style's page colour in place of the white set by the
    // constructor.
    QPalette page = scroller_->palette();
    page.setColor(QPalette::Window, TableLook::Of(choices.style).page);
    scroller_->setPalette(page);
    SurfaceStyle::ApplyToStatusLine(*statusBar(), *keeping_, choices.style);
    // The comparison must come before shown_ is replaced, and FitSurface after it, since
    // FitSurface takes the zoom from shown_.
    const bool rezoom = choices.zoom != shown_.zoom;
    shown_ = choices;
    if (!rezoom) return;
    FitSurface();
    // Once the scroll area has taken the new size, the control the player is on is brought back
    // into sight, and in the play field its cursor, or else the last tiles laid.
    QTimer::singleShot(0, this, [this] {
        // This runs from the event loop, after the pending layout work. With the window as the
        // timer's context, the call is dropped if the window is destroyed first.
        PlayFieldView* field = surface_->PlayField();
        if (focusWidget() == field) {
            field->EnsureVisible(field->KeyCursor());
        } else {
            field->ShowLastMoves();
        }
        // focusWidget may be null here, which KeepInSight accepts. For the field it scrolls the
        // window to the cursor's cell, where EnsureVisible above is asked of the field itself.
        KeepInSight(focusWidget());
    });
}

QAction* TableWindow::LanguageAction(const QString& choice) const { return languages_->Action(choice); }

void TableWindow::SetStatus(const QString& text) { SetStatus(text, text); }

void TableWindow::SetStatus(const QString& text, const QString& told) {
    // A new line is told to screen readers by the label itself; the same line again is told
    // here, so that a reader says it again when it comes again. Readers that do not follow a
    // label hear from the announcer what they have not heard yet.
    announcer_->Announce(told);
    // A changed text returns here, as the label sends its own event; going on would tell the same
    // line twice. The announcer has been given `told`, which may be worded differently from the
    // line shown.
    if (status_->text() != text) {
        status_->setText(text);
        return;
    }
    QAccessibleEvent changed(status_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

// Undo is an entry of the game and is found by its Menu value, while redo is a command of this
// window kept in a member.
void TableWindow::SetTakeBack(bool canUndo, bool canRedo) {
    MenuAction(Menu::mnuUndo)->setEnabled(canUndo);
    redo_->setEnabled(canRedo);
}

TableWindow::~TableWindow() {
    // A window going away moves the focus while its base part is being destroyed: by then this
    // window must hear nothing.
    disconnect(focusFollower_);
    surface_->blockSignals(true);
}

// Shows a state: first the check marks, then the table, then which commands can be used. The
// controls are worked out once, and the same result drives the surface and the draw and pass
// commands, so the menu and the table cannot disagree.
void TableWindow::Mirror(const TableState& state) {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        QAction* action = actions_[i];
        // A Menu value without an action here leaves a null in the array, and plain commands have
        // no mark to set.
        if (action == nullptr || !action->isCheckable()) continue;
        const bool checked = state.Checked(static_cast<Menu>(i));
        // Qt flips or moves the mark itself when an entry is chosen, so this puts it back if the
        // game did not take the choice. setChecked does not emit triggered, so no menuChosen goes
        // out from here.
        if (action->isChecked() != checked) action->setChecked(checked);
    }
    const Controls controls = TablePresenter::Present(state);
    surface_->Mirror(state, controls);
    // The keyboard's draw and pass are enabled exactly when the bone yard and the pass button are
    // visible in the presented controls.
    draw_->setEnabled(controls.Visible(Control::picDrawPile));
    pass_->setEnabled(controls.Visible(Control::cmdPass));
    fingerprint_->Show(state);
    players_->Show(state.options.seating);
    // Four seats are dealt seven tiles at most: nine is greyed at their table.
    MenuAction(Menu::mnu9Doms)->setEnabled(Seats::LargestHand(state.Players) >= 9);
    const QString line = OptionWords::TableLine(state.options, state.Players);
    // An unchanged line is left alone, so the label and its accessible name are not set again at
    // each move.
    if (tableLine_->text() != line) {
        tableLine_->setText(line);
        tableLine_->setAccessibleName(line);
    }
}

// The signal goes out for a close from code as well as one from the window's frame, because Qt
// sends the same event for both.
void TableWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closedByUser();
}

}  // namespace dominoes
