#include "Game.h"

#include <optional>

#include "Deal.h"
#include "LegalPlays.h"

namespace dominoes {

namespace {
int TilesIn(const Controls& c) {
    int n = 0;
    for (int k = 1; k <= 28; ++k) n += c.Visible(ControlId::ImgP(k)) ? 1 : 0;
    return n;
}
}  // namespace

Game::Game(TableView& view, RandomSource random, SeatStrategy& master)
    : random_(random), view_(view), flow_(state_, random_, view, master) {}

void Game::Start() { flow_.Start(); }

void Game::Restore(const Position& position) {
    state_ = position.table;
    random_ = position.random;
}

void Game::Restore(const Position& position, std::vector<MadeMove> made,
                   std::vector<PlayerMove> undone) {
    Restore(position);
    made_ = std::move(made);
    undone_ = std::move(undone);
    view_.OnRestored();
}

bool Game::CanClick(int controlId) const {
    return controlId >= 0 && controlId < ControlId::kCount && state_.controls.Visible(controlId);
}

bool Game::Picking() const { return Deal::Picking(state_); }

std::vector<LegalPlay> Game::LegalPlaysOf(Seat seat) const { return LegalPlays::All(state_, seat); }

template <typename Run>
void Game::Changing(const PlayerMove* move, Run&& run) {
    const int deals = flow_.Deals();
    if (!keepMoves_ || move == nullptr) {
        run();
        ClickDone(deals);
        return;
    }
    // The game before the move is kept only for a move that can be taken back: the copy is
    // large, and most clicks are none.
    Position before = Save();
    const int tiles = TilesIn(state_.controls);
    run();
    if (!ClickDone(deals)) return;
    // A hand click counts when it laid the tile; a refused one is no move.
    if (move->kind == PlayerMove::Kind::HandTile && TilesIn(state_.controls) >= tiles) return;
    made_.push_back(MadeMove{std::move(before), *move});
}

bool Game::ClickDone(int dealsBefore) {
    if (!redoing_) undone_.clear();
    if (flow_.Deals() == dealsBefore) return true;
    // A match end or a new deal: nothing before it can be taken back.
    made_.clear();
    undone_.clear();
    return false;
}

bool Game::ClickFaceDownTile(int k) {
    if (k < 1 || k > 28 || !CanClick(ControlId::PicD(k))) return false;
    Changing(nullptr, [&] { flow_.PickFaceDownTile(k); });
    return true;
}

bool Game::ClickPlayerTile(int k) {
    if (k < 1 || k > 28 || !CanClick(ControlId::ImgP(k))) return false;
    PlayerMove move{PlayerMove::Kind::HandTile, k, std::nullopt};
    if (state_.SpotChosen) move.cell = Board::Cell{state_.board.Column(), state_.board.Row()};
    Changing(&move, [&] { flow_.ClickHandSlot(k); });
    return true;
}

bool Game::ClickComputerTile(int k) {
    if (k < 1 || k > 28 || !CanClick(ControlId::PicC(k))) return false;
    flow_.ClickComputerTile(k);
    return true;
}

bool Game::ClickCell(int column, int row) {
    if (!Board::OnBoard(column, row) || !CanClick(ControlId::Of(Control::grdPlayField))) {
        return false;
    }
    Changing(nullptr, [&] { flow_.ClickCell(column, row); });
    return true;
}

bool Game::ClickDrawPile() {
    if (!CanClick(ControlId::Of(Control::picDrawPile))) return false;
    const PlayerMove move{PlayerMove::Kind::Draw, 0, std::nullopt};
    Changing(&move, [&] { flow_.PlayerDraw(); });
    return true;
}

bool Game::ClickPass() {
    if (!CanClick(ControlId::Of(Control::cmdPass))) return false;
    const PlayerMove move{PlayerMove::Kind::Pass, 0, std::nullopt};
    Changing(&move, [&] { flow_.PlayerPass(); });
    return true;
}

bool Game::ClickMenu(Menu entry) {
    switch (entry) {
        case Menu::mnuUndo: return Undo();
        case Menu::mnuHelp:
        case Menu::mnuExit: flow_.MenuClick(entry); return true;
        default: Changing(nullptr, [&] { flow_.MenuClick(entry); }); return true;
    }
}

bool Game::Undo() {
    if (made_.empty()) return false;
    MadeMove last = std::move(made_.back());
    made_.pop_back();
    // Everything as it was, but the options in force now.
    const Options now = state_.options;
    Restore(last.before);
    state_.options = now;
    undone_.push_back(last.move);
    view_.OnRestored();
    return true;
}

bool Game::Redo() {
    if (undone_.empty()) return false;
    const PlayerMove move = undone_.back();
    undone_.pop_back();
    redoing_ = true;
    Perform(move);
    redoing_ = false;
    return true;
}

void Game::Perform(const PlayerMove& move) {
    switch (move.kind) {
        case PlayerMove::Kind::HandTile:
            // The cell chosen for the tile is chosen again first.
            if (move.cell) ClickCell(move.cell->column, move.cell->row);
            ClickPlayerTile(move.slot);
            break;
        case PlayerMove::Kind::Draw: ClickDrawPile(); break;
        case PlayerMove::Kind::Pass: ClickPass(); break;
    }
}

}  // namespace dominoes
