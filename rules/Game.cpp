#include "Game.h"

#include "Deal.h"
#include "LegalPlays.h"

namespace dominoes {

Game::Game(TableView& view, RandomSource random, SeatStrategy& master)
    : random_(random), flow_(state_, random_, view, master) {}

void Game::Start() { flow_.Start(); }

void Game::Restore(const Position& position) {
    state_ = position.table;
    random_ = position.random;
}

bool Game::CanClick(int controlId) const {
    return controlId >= 0 && controlId < ControlId::kCount && state_.controls.Visible(controlId);
}

bool Game::Picking() const { return Deal::Picking(state_); }

std::vector<LegalPlay> Game::LegalPlaysOf(Seat seat) const { return LegalPlays::All(state_, seat); }

bool Game::ClickFaceDownTile(int k) {
    if (k < 1 || k > 28 || !CanClick(ControlId::PicD(k))) return false;
    flow_.PickFaceDownTile(k);
    return true;
}

bool Game::ClickPlayerTile(int k) {
    if (k < 1 || k > 28 || !CanClick(ControlId::ImgP(k))) return false;
    flow_.ClickHandSlot(k);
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
    flow_.ClickCell(column, row);
    return true;
}

bool Game::ClickDrawPile() {
    if (!CanClick(ControlId::Of(Control::picDrawPile))) return false;
    flow_.PlayerDraw();
    return true;
}

bool Game::ClickPass() {
    if (!CanClick(ControlId::Of(Control::cmdPass))) return false;
    flow_.PlayerPass();
    return true;
}

void Game::ClickMenu(Menu entry) { flow_.MenuClick(entry); }

}  // namespace dominoes
