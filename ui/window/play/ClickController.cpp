#include "ClickController.h"
#include "Versions.h"

#include "coach/Coach.h"
#include "Game.h"
#include "access/KeyboardPlay.h"
#include "pieces/MoveAnimation.h"
#include "words/NumberText.h"
#include "pieces/PlayFieldView.h"
#include "PlayHelp.h"
#include "SpotSelection.h"
#include "words/StatusNarrator.h"
#include "words/TileWords.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "pieces/TileDrawing.h"
#include "pieces/TilePictures.h"
#include "shell/WindowLifecycle.h"
#include "WindowOptions.h"

namespace dominoes {

ClickController::ClickController(const WindowLifecycle& windows, const WindowOptions& options,
                                 TilePictures& pictures, QObject* parent)
    : QObject(parent), windows_(windows), options_(options), pictures_(pictures) {}

void ClickController::Attach(Game& game, PlayHelp& help, StatusNarrator& narrator, Coach& coach) {
    game_ = &game;
    help_ = &help;
    narrator_ = &narrator;
    coach_ = &coach;
    connect(coach_, &Coach::ready, this, [this] {
        if (hintWanted_) ShowHint();
        RefreshMarks();
    });
}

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
    hintWanted_ = false;
    BeginClick();
    // A click on a cell, or on another tile than the one a hint raised, forgets the hint.
    const bool keepsHint =
        command.kind != Command::Kind::Cell &&
        (command.kind != Command::Kind::HandSlot || command.slot == help_->RaisedSlot());
    if (!keepsHint) help_->ClearHint();
    if (command.kind == Command::Kind::Redo) narrator_->Redoing();
    game_->Click(command);
    AfterClick();
}

void ClickController::RefreshMarks() {
    TableWindow* table = windows_.Table();
    if (table == nullptr || help_ == nullptr) return;
    TableSurface* surface = table->Surface();
    surface->SetHandMarks(help_->HandMarks());
    FieldMarks marks = help_->Marks();
    surface->SetLanding(help_->Pointed(), help_->Pointed() != 0 ? marks.landing : std::nullopt);
    marks.travelling = travelling_;
    surface->PlayField()->SetMarks(marks);
    ShowChances();
}

void ClickController::ShowChances() {
    TableSurface* surface = windows_.Table()->Surface();
    std::array<QString, 29> shown{};
    if (options_.Choices().showChances && coach_ != nullptr && game_ != nullptr) {
        if (const Coach::Advice* advice = coach_->Known()) {
            const auto chances = help_->HandChances(*advice);
            for (std::size_t k = 1; k < chances.size(); ++k) {
                if (chances[k]) shown[k] = NumberText::Percent(*chances[k]);
            }
        } else {
            coach_->Want();
        }
    }
    surface->SetHandChances(shown);
}

void ClickController::BeginClick() {
    if (TableWindow* table = windows_.Table()) {
        table->Surface()->Animation()->Finish();
        table->Surface()->Keys()->NoteFocus();
    }
    narrator_->BeginClick(game_ != nullptr ? &game_->State() : nullptr);
    computerMove_.reset();
    laid_.clear();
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
    if (status) {
        table->SetStatus(*status);
    } else {
        // What the boxes of the click and the line before them told is not told again.
        table->SetStatus(narrator_->Line(game_->State()), narrator_->Untold(game_->State(), true));
    }
    // Every tile laid in the click is brought into view, the player's own too.
    if (sameTable && !laid_.empty()) table->Surface()->PlayField()->EnsureVisible(laid_);
    if (computerMove_ && sameTable) ShowComputerMove();
}

void ClickController::ShowComputerMove() {
    const TileLaid move = *computerMove_;
    computerMove_.reset();
    TableSurface* surface = windows_.Table()->Surface();
    if (!options_.Choices().animateMoves || move.slot < 1 || move.slot > 28) return;
    const TilePicture picture = TilePicture::Of(move.laid);
    const QRect to = TileDrawing::FitIn(picture, surface->CellRect(move.cell));
    const QRect slot = surface->ControlRect(ControlId::PicC(move.slot));
    const QRect from = TileDrawing::FitIn(picture, slot);
    const QPixmap pixmap = pictures_.Picture(picture, to.size(), surface->devicePixelRatioF());
    if (pixmap.isNull()) return;
    travelling_ = move.cell;
    RefreshMarks();
    surface->Animation()->Start(pixmap, from, to, [this] {
        travelling_.reset();
        RefreshMarks();
    });
}

void ClickController::ShowHint() {
    if (windows_.Table() == nullptr || game_ == nullptr) return;
    hintWanted_ = false;
    const TableState& s = game_->State();
    const bool playing = !game_->Picking() && s.GamePhase != Phase::PlayerOpensNext && help_->CanHint();
    if (playing && coach_->Known() == nullptr) {
        // The plays are weighed off the window's thread; the hint comes once they are.
        hintWanted_ = true;
        coach_->Want();
        return;
    }
    BeginClick();
    std::optional<QString> status;
    if (game_->Picking()) {
        status = tr("Hint: pick any face-down domino; they are all alike from above.");
    } else if (s.GamePhase == Phase::PlayerOpensNext) {
        const int slot = help_->OpeningHint();
        if (slot != 0) {
            help_->SetOpeningHint(slot);
            status = tr("Hint: open the match with %1.").arg(TileWords::Short(*s.Player.Hand[static_cast<std::size_t>(slot)]));
        }
    } else if (playing) {
        status = HintPlay(*coach_->Known());
    } else if (!s.Picking && s.BoneYardCount() > 0) {
        status = tr("Hint: no domino of yours fits; draw from the bone yard.");
    } else {
        status = tr("Hint: no domino of yours fits; pass.");
    }
    AfterClick(status);
    // The keyboard goes to the tile the hint raised: Enter or Space then plays it.
    if (const int raised = help_->RaisedSlot(); raised != 0 && windows_.Table() != nullptr) {
        windows_.Table()->Surface()->Keys()->FocusHandSlot(raised);
    }
    emit hintShown();
}

QString ClickController::HintPlay(const std::vector<ai::PlayAdvice::Entry>& advice) {
    const std::optional<PlayHelp::Hinted> hint = help_->NextHint(advice);
    if (!hint) return QString();
    const LegalPlay& play = hint->play;
    const TableState& s = game_->State();
    // The laid tile is chosen exactly as a click on a free cell beside it would.
    if (const auto cell = SpotSelection::CellChoosing(s.board, play.target)) {
        game_->Click(Command::At(cell->column, cell->row));
    }
    const QString tile = TileWords::Short(play.tile);
    const QString target = TileWords::Short(s.OpenEnds[static_cast<std::size_t>(play.entry)]->face);
    const QString chance = NumberText::Percent(hint->win);
    if (play.points > 0 && Versions::Of(s.options.version).countsFives) {
        const QString points = QString::number(play.points);
        return hint->best ? tr("Hint: lay %1 against %2, %3 to win the game (best); it scores %4.")
                                .arg(tile, target, chance, points)
                          : tr("Hint: lay %1 against %2, %3 to win the game; it scores %4.")
                                .arg(tile, target, chance, points);
    }
    return hint->best ? tr("Hint: lay %1 against %2, %3 to win the game (best).").arg(tile, target, chance)
                      : tr("Hint: lay %1 against %2, %3 to win the game.").arg(tile, target, chance);
}

void ClickController::OnTileLaid(const TileLaid& event) {
    laid_.push_back(event.cell);
    if (event.seat == Seat::Computer) computerMove_ = event;
}

void ClickController::OnRestored() { travelling_.reset(); }

}  // namespace dominoes
