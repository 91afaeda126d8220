#include "Game.h"

namespace dominoes {

Game::Game(TableView& tableView, RandomSource randomSource)
    : view(tableView), random(randomSource) {}

void Game::Start() { shell.LoadTableWindow(); }

bool Game::CanClick(int controlId) const {
    return controlId >= 0 && controlId < ControlId::kCount && state.controls.Visible(controlId);
}

bool Game::ClickFaceDownTile(int k) {
    if (k < 1 || k > 28 || !CanClick(ControlId::PicD(k))) return false;
    deal.PickFaceDownTile(k);
    return true;
}

bool Game::ClickPlayerTile(int k) {
    if (k < 1 || k > 28 || !CanClick(ControlId::ImgP(k))) return false;
    playerTurn.ClickHandSlot(k);
    return true;
}

bool Game::ClickComputerTile(int k) {
    if (k < 1 || k > 28 || !CanClick(ControlId::PicC(k))) return false;
    // Two of the computer's slots hide a box each; the game itself is not affected.
    if (k == 4) {
        view.ShowMessage(
            "Dominoes: one player against the computer with a double-six set, in three "
            "versions of the game.",
            "About Dominoes");
    } else if (k == 2) {
        view.ShowMessage("For everyone who ever shuffled a set of dominoes on a kitchen table.",
                         "Dedication");
    }
    return true;
}

bool Game::ClickCell(int column, int row) {
    if (!Board::OnBoard(column, row) || !CanClick(ControlId::Of(Control::grdPlayField))) {
        return false;
    }
    state.board.MoveTo(column, row);
    spots.ChooseSpot();
    return true;
}

bool Game::ClickDrawPile() {
    if (!CanClick(ControlId::Of(Control::picDrawPile))) return false;
    drawPile.PlayerDraw();
    return true;
}

bool Game::ClickPass() {
    if (!CanClick(ControlId::Of(Control::cmdPass))) return false;
    drawPile.PlayerPass();
    return true;
}

void Game::ClickMenu(Menu entry) { shell.MenuClick(entry); }

}  // namespace dominoes
