#include "ClickController.h"

#include "Game.h"
#include "SpotSelection.h"
#include "PlayHelp.h"
#include "TableMarks.h"
#include "TileDrop.h"
#include "access/KeyboardPlay.h"
#include "coach/Coach.h"
#include "pieces/MoveAnimation.h"
#include "pieces/PlayFieldView.h"
#include "shell/WindowLifecycle.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "words/OptionWords.h"
#include "words/SeatWords.h"
#include "words/StatusNarrator.h"

namespace dominoes {

ClickController::ClickController(const WindowLifecycle& windows, const WindowOptions& options,
                                 TilePictures& pictures, TableMarks& marks, QObject* parent)
    : QObject(parent),
      windows_(windows),
      marks_(marks),
      computerMove_(windows, options, pictures, marks),
      seatsShow_(windows, options, pictures, marks) {}

ClickController::~ClickController() = default;

void ClickController::Attach(Game& game, PlayHelp& help, StatusNarrator& narrator, Coach& coach) {
    game_ = &game;
    help_ = &help;
    narrator_ = &narrator;
    hints_ = std::make_unique<HintGiver>(game, help, coach);
    connect(&coach, &Coach::ready, this, [this] {
        if (hintWanted_) ShowHint();
        emit marksChanged();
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
    connect(&table, &TableWindow::playersChosen, this,
            [this](Seating seating) { Play(Command::ChoosePlayers(seating)); });
    connect(&table, &TableWindow::redoChosen, this, [this] { Play(Command::RedoMove()); });
    connect(&table, &TableWindow::hintChosen, this, &ClickController::ShowHint);
    // Pointing at a tile of the hand, with the mouse or the keyboard focus, shows where it goes.
    auto point = [this](int k, bool on) {
        if (help_ == nullptr) return;
        help_->SetPointed(on ? k : 0);
        emit marksChanged();
    };
    // A number key for a hand slot that holds no tile is told rather than ignored.
    connect(surface->Keys(), &KeyboardPlay::emptySlotKeyed, this, [this](int slot) {
        if (TableWindow* shown = windows_.Table()) {
            shown->SetStatus(tr("Your hand holds no domino at place %1.").arg(slot));
        }
    });
    // A tile of the hand dragged to the field: where it fits lights up, and its drop is the two
    // clicks it stands for, the cell first.
    surface->PlayField()->SetDropCheck([this](int slot, Board::Cell cell) {
        return game_ != nullptr && (PlayerOpens() || TileDrop::At(game_->State().board,
                                                                  game_->LegalPlaysOf(Seat::Player), slot, cell));
    });
    connect(surface, &TableSurface::tileDraggedOver, this, [this](int slot, std::optional<Board::Cell> cell) {
        if (help_ == nullptr) return;
        help_->SetDragged(slot, cell);
        emit marksChanged();
    });
    connect(surface, &TableSurface::tileDropped, this, [this](int slot, Board::Cell cell) { Drop(slot, cell); });
    connect(surface, &TableSurface::playerTileHovered, this, point);
    connect(surface, &TableSurface::playerTileFocused, this, point);
}

bool ClickController::Later(std::function<void()> click) {
    if (!answering_) return false;
    kept_.push_back(std::move(click));
    seatsShow_.Finish();
    return true;
}

void ClickController::MakeKeptClicks() {
    while (!answering_ && !kept_.empty() && !windows_.ExitRequested()) {
        const std::function<void()> click = std::move(kept_.front());
        kept_.erase(kept_.begin());
        click();
    }
}

std::optional<QString> ClickController::OptionNotice(const Command& command, const Options& before) const {
    const TableState& s = game_->State();
    if (s.options == before) return std::nullopt;
    if (command.kind == Command::Kind::Players) return SeatWords::PlayersNotice(s.options.seating, s.Players);
    if (command.kind != Command::Kind::MenuEntry) return std::nullopt;
    return OptionWords::ChangeNotice(before, s.options, game_->Picking(),
                                     s.Player.TotalScore > 0 || s.Computer.TotalScore > 0);
}

void ClickController::Play(const Command& command) {
    if (game_ == nullptr) return;
    if (Later([this, command] { Play(command); })) return;
    answering_ = true;
    hintWanted_ = false;
    BeginClick();
    // A click on a cell, or on another tile than the one a hint raised, forgets the hint.
    const bool keepsHint =
        command.kind != Command::Kind::Cell &&
        (command.kind != Command::Kind::HandSlot || command.slot == help_->RaisedSlot());
    if (!keepsHint) help_->ClearHint();
    if (command.kind == Command::Kind::Redo) narrator_->Redoing();
    const Options before = game_->State().options;
    game_->Click(command);
    // An option chosen during a game: the line says what it changes and when.
    AfterClick(OptionNotice(command, before));
    answering_ = false;
    MakeKeptClicks();
}

bool ClickController::PlayerOpens() const {
    return game_ != nullptr && !game_->Picking() && game_->State().GamePhase == Phase::PlayerOpensNext;
}

void ClickController::Drop(int slot, Board::Cell cell) {
    if (game_ == nullptr) return;
    if (Later([this, slot, cell] { Drop(slot, cell); })) return;
    // The player's opening tile is played by a click on it alone: dropped anywhere on the
    // field, it is that click.
    if (PlayerOpens()) {
        Play(Command::Hand(slot));
        return;
    }
    const auto aim = TileDrop::At(game_->State().board, game_->LegalPlaysOf(Seat::Player), slot, cell);
    if (!aim) return;
    Play(Command::At(aim->click.column, aim->click.row));
    if (windows_.ExitRequested()) return;
    Play(Command::Hand(slot));
}

void ClickController::BeginClick() {
    if (TableWindow* table = windows_.Table()) {
        table->Surface()->Animation()->Finish();
        table->Surface()->Keys()->NoteFocus();
    }
    narrator_->BeginClick(game_ != nullptr ? &game_->State() : nullptr);
    computerMove_.Forget();
    seatsShow_.BeginClick();
    laid_.clear();
    tablesBeforeClick_ = windows_.TableWindowsCreated();
}

void ClickController::AfterClick(const std::optional<QString>& status) {
    seatsShow_.EndClick();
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
    // Every tile laid in the click is brought into view, the player's own too; and the cell
    // chosen for the next play (by the player or a hint), with the tile it stands for.
    PlayFieldView* field = table->Surface()->PlayField();
    if (sameTable && !laid_.empty()) field->EnsureVisible(laid_);
    const TableState& s = game_->State();
    if (sameTable && s.SpotChosen && Board::OnBoard(s.board.Column(), s.board.Row())) {
        const Board::Cell chosen{s.board.Column(), s.board.Row()};
        field->EnsureVisible(std::vector<Board::Cell>{SpotSelection::AdjustSpot(s.board, chosen.column, chosen.row), chosen});
    }
    if (computerMove_.Noted() && sameTable) computerMove_.Show();
}

void ClickController::ShowHint() {
    if (windows_.Table() == nullptr || game_ == nullptr) return;
    if (Later([this] { ShowHint(); })) return;
    hintWanted_ = false;
    if (hints_->MustWait()) {
        // The plays are weighed off the window's thread; the hint comes once they are.
        hintWanted_ = true;
        return;
    }
    answering_ = true;
    BeginClick();
    const std::optional<QString> status = hints_->Give();
    AfterClick(status);
    answering_ = false;
    // The keyboard goes to the tile the hint raised: Enter or Space then plays it.
    if (const int raised = help_->RaisedSlot(); raised != 0 && windows_.Table() != nullptr) {
        windows_.Table()->Surface()->Keys()->FocusHandSlot(raised);
    }
    emit hintShown();
    MakeKeptClicks();
}

void ClickController::OnTileLaid(const TileLaid& event) {
    laid_.push_back(event.cell);
    // At a table of more seats every other seat's tile is shown as its move comes.
    if (event.seat == Seat::Computer && game_ != nullptr && game_->State().Players == Seating::Two) {
        computerMove_.Note(event);
    }
}

void ClickController::OnRestored() { marks_.SetTravelling(std::nullopt); }

}  // namespace dominoes
