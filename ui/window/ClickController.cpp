/*
 * Turns clicks, menu choices and keys into game commands and brings the table window up to date
 * after each. Every command runs between BeginClick, which clears what the previous click left,
 * and AfterClick, which shows the result. While the game works, OnTileLaid collects the laid cells
 * in laid_ and the computer's move in computerMove_, and AfterClick uses both to scroll and
 * animate. Attach has to come before any play. The table window is asked for anew each time,
 * because a click may replace it.
 */
#include "ClickController.h"
#include "Versions.h"
#include "TileText.h"

#include "Game.h"
#include "KeyboardPlay.h"
#include "MoveAnimation.h"
#include "PlayFieldView.h"
#include "PlayHelp.h"
#include "SpotSelection.h"
#include "StatusNarrator.h"
#include "TableSurface.h"
#include "TableWindow.h"
#include "TileDrawing.h"
#include "TilePictures.h"
#include "WindowLifecycle.h"
#include "WindowOptions.h"

namespace dominoes {

ClickController::ClickController(const WindowLifecycle& windows, const WindowOptions& options,
                                 TilePictures& pictures, QObject* parent)
    : QObject(parent), windows_(windows), options_(options), pictures_(pictures) {}

// The three objects are not owned and are set together: Play tests game_ alone and then uses help_
// and narrator_ too. Until this call Play, ShowHint and RefreshMarks return without doing
// anything.
void ClickController::Attach(Game& game, PlayHelp& help, StatusNarrator& narrator) {
    game_ = &game;
    help_ = &help;
    narrator_ = &narrator;
}

// The connections belong to the window passed in. A replacement window has its own surface and
// menus, so it must be passed here as well before its clicks reach Play.
void ClickController::Connect(TableWindow& table) {
    // The surface's controls and the window's menus each report straight here.
    const TableSurface* surface = table.Surface();
    connect(surface, &TableSurface::faceDownTileClicked, this,
            [this](int k) { Play(Command::FaceDown(k)); });
    connect(surface, &TableSurface::playerTileClicked, this,
            [this](int k) { Play(Command::Hand(k)); });
    connect(surface, &TableSurface::computerTileClicked, this,
            [this](int k) { Play(Command::Computer(k)); });
    connect(surface, &TableSurface::cellClicked, this,
            [this](int column, int row) { Play(Command::At(column, row)); });
    connect(surface, &TableSurface::drawPileClicked, this, [this] { Play(Command::Draw()); });
    connect(surface, &TableSurface::passClicked, this, [this] { Play(Command::PassTurn()); });
    connect(&table, &TableWindow::drawChosen, this, [this] { Play(Command::Draw()); });
    connect(&table, &TableWindow::passChosen, this, [this] { Play(Command::PassTurn()); });
    connect(&table, &TableWindow::menuChosen, this,
            [this](Menu entry) { Play(Command::Choose(entry)); });
    connect(&table, &TableWindow::redoChosen, this, [this] { Play(Command::RedoMove()); });
    connect(&table, &TableWindow::hintChosen, this, &ClickController::ShowHint);
    // Pointing at a tile of the hand, with the mouse or the keyboard focus, shows where it goes.
    auto point = [this](int k, bool on) {
        if (help_ == nullptr) return;
        // Slot 0 stands for no tile, so leaving a tile clears the pointing whatever its number
        // was.
        help_->SetPointed(on ? k : 0);
        RefreshMarks();
    };
    // A number key for a hand slot that holds no tile is told rather than ignored.
    connect(surface->Keys(), &KeyboardPlay::emptySlotKeyed, this, [this](int slot) {
        if (TableWindow* shown = windows_.Table()) {
            shown->SetStatus(tr("Your hand holds no domino at place %1.").arg(slot));
        }
    });
    connect(surface, &TableSurface::playerTileHovered, this, point);
    connect(surface, &TableSurface::playerTileFocused, this, point);
}

void ClickController::Play(const Command& command) {
    if (game_ == nullptr) return;
    BeginClick();
    // A click on a cell, or on another tile than the one a hint raised, forgets the hint.
    const bool keepsHint =
        command.kind != Command::Kind::Cell &&
        (command.kind != Command::Kind::HandSlot || command.slot == help_->RaisedSlot());
    // With slot 4 raised, a click on slot 4 keeps the hint and one on slot 5 drops it. Commands of
    // other kinds keep it here; PlayHelp drops it itself when a move, a new deal or a restored
    // game is reported.
    if (!keepsHint) help_->ClearHint();
    game_->Click(command);
    AfterClick();
}

void ClickController::RefreshMarks() {
    TableWindow* table = windows_.Table();
    if (table == nullptr || help_ == nullptr) return;
    TableSurface* surface = table->Surface();
    surface->SetHandMarks(help_->HandMarks());
    FieldMarks marks = help_->Marks();
    // The surface gets a landing only for a pointed tile. A landing that comes from the hint alone
    // is still in marks and is drawn by the field.
    surface->SetLanding(help_->Pointed(), help_->Pointed() != 0 ? marks.landing : std::nullopt);
    // PlayHelp knows nothing of the animation, so the cell whose tile is still moving is added to
    // its marks here.
    marks.travelling = travelling_;
    surface->PlayField()->SetMarks(marks);
}

void ClickController::BeginClick() {
    if (TableWindow* table = windows_.Table()) {
        table->Surface()->Animation()->Finish();
        table->Surface()->Keys()->NoteFocus();
    }
    narrator_->BeginClick(game_ != nullptr ? &game_->State() : nullptr);
    computerMove_.reset();
    laid_.clear();
    // AfterClick compares this count with the one after the click; a difference means the table
    // window was replaced and the focus, scrolling and animation steps do not apply.
    tablesBeforeClick_ = windows_.TableWindowsCreated();
}

void ClickController::AfterClick(const std::optional<QString>& status) {
    // The click may have replaced the table window: the new one is shown.
    if (windows_.ExitRequested() || game_ == nullptr) return;
    emit answered();
    TableWindow* table = windows_.Table();
    if (table == nullptr) return;
    // The keyboard focus stays where the player works, unless the table is a new one.
    const bool sameTable = windows_.TableWindowsCreated() == tablesBeforeClick_;
    if (sameTable) table->Surface()->Keys()->SettleFocus();
    table->SetStatus(status ? *status : narrator_->Line(game_->State()));
    // Every tile laid in the click is brought into view, the player's own too.
    if (sameTable && !laid_.empty()) table->Surface()->PlayField()->EnsureVisible(laid_);
    if (computerMove_ && sameTable) ShowComputerMove();
}

void ClickController::ShowComputerMove() {
    // A copy, since the reset on the next line destroys the value inside computerMove_.
    const TileLaid move = *computerMove_;
    computerMove_.reset();
    TableSurface* surface = windows_.Table()->Surface();
    if (!options_.AnimateMoves() || move.slot < 1 || move.slot > 28) return;
    const ShortText name = text::PictureName(move.laid);
    const QString picture = QString::fromLatin1(name.view().data(), static_cast<qsizetype>(name.size()));
    // Both ends are fitted to the tile's own shape, and the pixmap is made in the size of the
    // destination, where it comes to rest.
    const QRect to = TileDrawing::FitIn(picture, surface->CellRect(move.cell));
    const QRect slot = surface->ControlRect(ControlId::PicC(move.slot));
    const QRect from = TileDrawing::FitIn(picture, slot);
    const QPixmap pixmap = pictures_.Picture(picture, to.size(), surface->devicePixelRatioF());
    if (pixmap.isNull()) return;
    // Set only once the pixmap is known to exist. The field leaves this cell empty until the end
    // of the animation resets it, so setting it before the returns above would keep the tile
    // hidden.
    travelling_ = move.cell;
    RefreshMarks();
    surface->Animation()->Start(pixmap, from, to, [this] {
        travelling_.reset();
        RefreshMarks();
    });
}

void ClickController::ShowHint() {
    if (windows_.Table() == nullptr || game_ == nullptr) return;
    // The hint brackets itself with BeginClick and AfterClick instead of going through Play, which
    // lets it put its own status text in place of the narrator's line.
    BeginClick();
    const TableState& s = game_->State();
    std::optional<QString> status;
    if (game_->Picking()) {
        status = tr("Hint: pick any face-down domino; they are all alike from above.");
    } else if (s.GamePhase == Phase::PlayerOpensNext) {
        const int slot = help_->OpeningHint();
        if (slot != 0) {
            help_->SetOpeningHint(slot);
            status = tr("Hint: open the match with %1.").arg(StatusNarrator::TileWords(*s.Player.Hand[static_cast<std::size_t>(slot)]));
        }
    } else if (const auto play = help_->NextHint()) {
        // The laid tile is chosen exactly as a click on a free cell beside it would.
        if (const auto cell = SpotSelection::CellChoosing(s.board, play->target)) {
            // Sent straight to the game: Play would treat this as a click on a cell and clear the
            // hint that NextHint has just set.
            game_->Click(Command::At(cell->column, cell->row));
        }
        const QString tile = StatusNarrator::TileWords(play->tile);
        const QString target = StatusNarrator::TileWords(s.OpenEnds[static_cast<std::size_t>(play->entry)]->face);
        status = play->points > 0 && Versions::Of(s.options.version).countsFives
                     ? tr("Hint: lay %1 against %2; it scores %3.").arg(tile, target).arg(play->points)
                     : tr("Hint: lay %1 against %2.").arg(tile, target);
    } else if (!s.Picking && s.BoneYardCount() > 0) {
        status = tr("Hint: no domino of yours fits; draw from the bone yard.");
    } else {
        status = tr("Hint: no domino of yours fits; pass.");
    }
    AfterClick(status);
    // The keyboard goes to the tile the hint raised: Enter or Space then plays it.
    if (const int raised = help_->RaisedSlot(); raised != 0 && windows_.Table() != nullptr) {
        // Done after AfterClick, whose SettleFocus call would otherwise have the last word on
        // where the focus goes.
        windows_.Table()->Surface()->Keys()->FocusHandSlot(raised);
    }
    emit hintShown();
}

void ClickController::OnTileLaid(const TileLaid& event) {
    // One click can lay several tiles. All their cells are kept for scrolling, but only the
    // computer's latest move is kept for the animation.
    laid_.push_back(event.cell);
    if (event.seat == Seat::Computer) computerMove_ = event;
}

// Without this a game restored in the middle of an animation could keep a cell marked as
// travelling, and the field would not draw its tile.
void ClickController::OnRestored() { travelling_.reset(); }

}  // namespace dominoes
