/*
 * Plays the table window with simulated mouse and key events and checks it against the game's
 * state. A move reads the state to choose a control, clicks the widget, and leaves the game to
 * change the state; Differences goes the other way, working out from the state what each widget
 * should show. Message boxes are recorded and answered by a hook, which has to be in place before
 * a click can raise one. The window and its parts are looked up afresh through the view on each
 * use, because a new deal replaces the table window.
 */
#include "TableDriver.h"

#include "TablePresenter.h"
#include "TileText.h"
#include "TileTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <array>

#include "words/EngineText.h"
#include "Game.h"
#include "GreedyStrategy.h"
#include "pieces/PictureBox.h"
#include "pieces/PlayFieldView.h"
#include "TableState.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "TextCatalogue.h"
#include "play/WindowView.h"
#include "SpotSelection.h"
#include "SeatsCheck.h"
#include "table/SeatsGeometry.h"

namespace dominoes {

QString Named(const TilePicture& picture) {
    const ShortText name = PictureName(picture);
    // The characters are copied, so the result does not depend on the local name.
    return QString::fromLatin1(name.view().data(), static_cast<qsizetype>(name.size()));
}

QString Named(const std::optional<Face>& face) { return face ? Named(TilePicture::Of(*face)) : QString(); }

namespace {

QString FromText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ControlName(int id) {
    return QString::fromStdString(ControlId::Name(id));
}

// Differences walks these pairs, so a caption without an entry here is not compared.
constexpr std::array<std::pair<Caption, Control>, 6> kCaptions = {{
    {Caption::lblLeft, Control::lblLeft},
    {Caption::lblPick5, Control::lblPick5},
    {Caption::lblCMS, Control::lblCMS},
    {Caption::lblYMS, Control::lblYMS},
    {Caption::lblCTS, Control::lblCTS},
    {Caption::lblYTS, Control::lblYTS},
}};

}  // namespace

// The game is built on references to the view and the strategy, so both are made before it. The
// message hook, the exit hook and beforeOpen all come before OpenTable, so a box raised while the
// table opens is already answered and beforeOpen can still change the options set here.
TableDriver::TableDriver(std::uint32_t seed, const BeforeOpen& beforeOpen)
    : master_(std::make_unique<GreedyStrategy>()) {
    ownedView_ = std::make_unique<WindowView>();
    view_ = ownedView_.get();
    ownedGame_ = std::make_unique<Game>(*view_, RandomSource(seed), *master_);
    game_ = ownedGame_.get();
    view_->Attach(*game_);
    AnswerMessages();
    view_->SetExitHook([this] { ++exits_; });
    if (beforeOpen) beforeOpen(*view_, *game_);
    view_->OpenTable();
    if (Table() != nullptr) {
        (void)QTest::qWaitForWindowExposed(Table());
    }
}

// Neither object is owned, and the table is not opened here. No exit hook is set either, so
// Exits() stays 0. The view's message hook captures this driver, which therefore has to live as
// long as the view can show a box.
TableDriver::TableDriver(WindowView& view, Game& game) : view_(&view), game_(&game) {
    AnswerMessages();
}

void TableDriver::AnswerMessages() {
    // Runs while the box is up, in a fixed order: record it, compare the window, call the watcher,
    // then answer. Answering first would let the game go on before the window was compared.
    view_->SetMessageHook([this](QMessageBox& box) {
        ShownMessage shown;
        shown.title = box.windowTitle();
        shown.text = box.text();
        shown.noIcon = box.icon() == QMessageBox::NoIcon;
        shown.okOnly = box.buttons().size() == 1 && box.button(QMessageBox::Ok) != nullptr;
        for (QAbstractButton* button : box.buttons()) shown.buttons << button->text();
        shown.tableUpToDate = Table() == nullptr || Differences().isEmpty();
        // Stored before the watcher runs, so LastMessage() called from the watcher already gives
        // this box.
        messages_.push_back(shown);
        if (boxWatch_) boxWatch_(shown);
        // A key needs the box's native window; without one the answer falls back to the buttons
        // below.
        if (answer_ != Answer::ClickOk && box.windowHandle() != nullptr) {
            QTest::keyClick(box.windowHandle(),
                            answer_ == Answer::PressEnter ? Qt::Key_Return : Qt::Key_Escape);
            // A key that leaves the box open is recorded as such, and the code goes on to click
            // OK, so the test does not hang on the open box.
            messages_.back().closedByKey = !box.isVisible();
            if (!box.isVisible()) return;
        }
        // Answered like a player: a click on OK.
        if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box.reject();
        }
    });
    // The computer's tile lands at once: the tests look at the table right after a click.
    view_->Options().Change(&WindowChoices::animateMoves, false);
}

TableDriver::~TableDriver() {
    // The game goes before the view it refers to; the strategy, a member, is destroyed only after
    // this body. With a view and game from outside both pointers are empty and the resets do
    // nothing.
    ownedGame_.reset();
    ownedView_.reset();
}

const TableState& TableDriver::State() const {
    return game_->State();
}
TableWindow* TableDriver::Table() const {
    return view_->Table();
}
TableSurface* TableDriver::Surface() const {
    return Table() ? Table()->Surface() : nullptr;
}
QWidget* TableDriver::Widget(int id) const {
    return Surface() ? Surface()->ControlWidget(id) : nullptr;
}
PictureBox* TableDriver::Picture(int id) const {
    return Surface() ? Surface()->PictureControl(id) : nullptr;
}
PlayFieldView* TableDriver::Grid() const {
    return Surface() ? Surface()->PlayField() : nullptr;
}

bool TableDriver::Shown(int id) const {
    // Asks what the state calls for, not what the widget shows. Moves are therefore chosen from
    // the model, and a control wrongly hidden or shown is left for Differences to report.
    return TablePresenter::Present(State()).Visible(id);
}

bool TableDriver::Picking() const {
    for (int k = 1; k <= 28; ++k) {
        if (Shown(ControlId::PicD(k))) return true;
    }
    return false;
}

void TableDriver::Click(int id) {
    QWidget* widget = Widget(id);
    // A control that does not exist is skipped silently, so a test that depends on the click has
    // to check its effect.
    if (widget == nullptr) return;
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void TableDriver::DoubleClick(QWidget* widget, QPoint at) {
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void TableDriver::Click(Control control) {
    Click(ControlId::Of(control));
}

void TableDriver::ClickCell(int column, int row) {
    PlayFieldView* grid = Grid();
    if (grid == nullptr) return;
    QWidget* viewport = grid->viewport();
    // The whole cell has to be in view; one that is partly cut off is scrolled to as well. The
    // scroll bars clamp values outside their range, so cells near an edge need no special case.
    if (!viewport->rect().contains(grid->CellRect(column, row))) {
        // Scrolled there as a player would, with the scroll bars.
        grid->horizontalScrollBar()->setValue(column - 3);
        grid->verticalScrollBar()->setValue(row - 2);
    }
    // The rectangle is asked for again, because scrolling has moved the cell within the viewport.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier,
                      grid->CellRect(column, row).center());
}

void TableDriver::Choose(Menu entry) {
    if (Table() != nullptr) Table()->MenuAction(entry)->trigger();
}

bool TableDriver::AskHint() {
    if (Table() == nullptr) return false;
    // The spy is set up before the command, so a hint shown during trigger() is counted. The count
    // is tested first because wait() looks only for a further signal; it gives up after ten
    // seconds.
    QSignalSpy shown(view_, &WindowView::hintShown);
    Table()->HintAction()->trigger();
    return shown.count() > 0 || shown.wait(10000);
}

std::optional<ShownMessage> TableDriver::LastMessage() const {
    if (messages_.empty()) return std::nullopt;
    return messages_.back();
}

QStringList TableDriver::Differences() const {
    QStringList out;
    TableSurface* surface = Surface();
    if (surface == nullptr) return {QStringLiteral("no table window")};
    // Behind a message box the window shows the table as it stood when the box was due.
    const TableState& table = view_->TableShown() != nullptr ? *view_->TableShown() : State();
    const Controls model = TablePresenter::Present(table);
    // A table of more seats shows only the controls it shares with the two-seat table.
    const auto visible = [&](int id) { return model.Visible(id) && (!surface->Seated() || SeatsGeometry::Shows(id)); };
    for (int id = 0; id < ControlId::kCount; ++id) {
        QWidget* widget = surface->ControlWidget(id);
        // The two values are opposites, so equality is the mismatch: hidden and due to be shown,
        // or not hidden and due to be hidden. isHidden() looks at the widget's own flag, so a
        // parent that is not on screen does not matter.
        if (widget->isHidden() == visible(id)) {
            out << ControlName(id) + (visible(id) ? " should be shown" : " should be hidden");
        }
    }
    out << SeatsDifferences(*Table(), table);
    // All 28 slots of both hands are compared, including those whose control is hidden, so a stale
    // picture is found before it comes into view.
    for (int k = 1; k <= 28; ++k) {
        const TilePicture& player = model.PlayerPicture(k);
        const TilePicture& computer = model.ComputerPicture(k);
        const TilePicture& playerShown = surface->PictureControl(ControlId::ImgP(k))->Picture();
        const TilePicture& computerShown = surface->PictureControl(ControlId::PicC(k))->Picture();
        if (playerShown != player) {
            out << QStringLiteral("imgP%1 shows '%2', not '%3'").arg(k).arg(Named(playerShown), Named(player));
        }
        if (computerShown != computer) {
            out << QStringLiteral("picC%1 shows '%2', not '%3'").arg(k).arg(Named(computerShown), Named(computer));
        }
    }
    for (const auto& [caption, control] : kCaptions) {
        const QString expected = EngineText::Of(model.CaptionText(caption));
        const QString shown = surface->Label(control)->text();
        if (shown != expected) {
            // The three texts are filled in by one call, so a caption that itself contains a mark
            // such as %2 is not expanded again.
            out << QStringLiteral("%1 reads '%2', not '%3'")
                       .arg(ControlName(ControlId::Of(control)), shown, expected);
        }
    }
    for (int m = 0; m < static_cast<int>(Menu::kCount); ++m) {
        const Menu entry = static_cast<Menu>(m);
        QAction* action = Table()->MenuAction(entry);
        const bool checked = table.Checked(entry);
        if (action->isCheckable() && action->isChecked() != checked) {
            out << FromText(MenuName(entry)) +
                       (checked ? " should be checked" : " should not be checked");
        }
    }
    const Board& board = table.board;
    PlayFieldView* grid = surface->PlayField();
    for (int row = 0; row < Board::kSize; ++row) {
        for (int column = 0; column < Board::kSize; ++column) {
            const std::optional<Face> face = board.FaceAt(column, row);
            const std::optional<Face> shown = grid->FaceAt(column, row);
            // Two empty cells compare equal, so this finds a missing tile, a surplus one and a
            // wrong face alike.
            if (shown != face) {
                out << QStringLiteral("cell %1,%2 shows '%3', not '%4'")
                           .arg(column)
                           .arg(row)
                           .arg(Named(shown), Named(face));
            }
        }
    }
    if (grid->CurrentColumn() != board.Column() || grid->CurrentRow() != board.Row()) {
        out << QStringLiteral("current cell %1,%2, not %3,%4")
                   .arg(grid->CurrentColumn())
                   .arg(grid->CurrentRow())
                   .arg(board.Column())
                   .arg(board.Row());
    }
    return out;
}

int TableDriver::PickHand() {
    // A pick can lead to a new deal, which creates another table window. Comparing the count stops
    // the loop there; otherwise it would go on picking in the new deal.
    const int tables = view_->TableWindowsCreated();
    int picks = 0;
    while (picks < 28 && Picking() && view_->TableWindowsCreated() == tables) {
        PickOne();
        ++picks;
    }
    return picks;
}

void TableDriver::PickOne() {
    for (int k = 1; k <= 28; ++k) {
        if (Shown(ControlId::PicD(k))) {
            Click(ControlId::PicD(k));
            return;
        }
    }
}

std::vector<Board::Cell> TableDriver::OpenCells() const {
    const Board& board = State().board;
    std::vector<Board::Cell> cells;
    constexpr std::array<std::pair<int, int>, 4> kSides = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    for (const Board::Cell& laid : board.LaidCells()) {
        for (const auto& [dc, dr] : kSides) {
            const Board::Cell next{laid.column + dc, laid.row + dr};
            // Cells off the board or already taken are left out. A free cell can adjoin several
            // tiles and is kept once: with tiles at (10,10) and (11,11), both (11,10) and (10,11)
            // are reached twice, and six cells result, not eight.
            if (!Board::OnBoard(next.column, next.row) || board.IsOccupied(next.column, next.row))
                continue;
            bool known = false;
            for (const Board::Cell& c : cells)
                known = known || (c.column == next.column && c.row == next.row);
            if (!known) cells.push_back(next);
        }
    }
    return cells;
}

bool TableDriver::PlayAnyTile() {
    // The first of the player's legal plays, made with two clicks: a free cell that chooses
    // its laid tile, then the hand tile.
    for (const LegalPlay& play : game_->LegalPlaysOf(Seat::Player)) {
        // A play that no free cell can select is passed over, so false means that no play could be
        // made with clicks. True means that the two clicks were sent; their effect is not checked.
        const auto cell = SpotSelection::CellChoosing(State().board, play.target);
        if (!cell) continue;
        ClickCell(cell->column, cell->row);
        Click(ControlId::ImgP(play.slot));
        return true;
    }
    return false;
}

bool TableDriver::PlayUntilTheComputerHasLaid(int moves) {
    const auto there = [this] { return Grid()->Marks().computerLast.has_value() && !Picking(); };
    // Picking a whole hand counts as one move here. The condition is tested again after the loop,
    // so success on the last permitted move still counts.
    for (int i = 0; i < moves && !there(); ++i) MakeMove();
    return there();
}

void TableDriver::MakeMove() {
    // The order matters: PlayAnyTile needs a laid tile to aim at, so the empty board is handled
    // before it, and drawing or passing is tried only when it fails. If nothing applies, no click
    // is made, so a loop around this needs its own limit.
    if (Picking()) {
        PickHand();
    } else if (State().board.LaidCells().empty()) {
        // A Big Six match that the player opens: the first tile is laid with one click.
        for (int k = 1; k <= 9; ++k) {
            if (Shown(ControlId::ImgP(k))) {
                Click(ControlId::ImgP(k));
                return;
            }
        }
    } else if (PlayAnyTile()) {
        return;
    } else if (Shown(ControlId::Of(Control::picDrawPile))) {
        Click(Control::picDrawPile);
    } else if (Shown(ControlId::Of(Control::cmdPass))) {
        Click(Control::cmdPass);
    }
}

}  // namespace dominoes
