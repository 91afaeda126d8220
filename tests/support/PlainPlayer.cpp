#include "PlainPlayer.h"

#include "SpotSelection.h"

namespace dominoes::testing {

bool PlainPlayer::Move(Game& game) {
    const Controls& c = game.State().controls;
    if (game.Picking()) {
        for (int k = 1; k <= 28; ++k) {
            if (c.Visible(ControlId::PicD(k))) return game.ClickFaceDownTile(k);
        }
    }
    if (game.State().board.LaidCells().empty()) {
        for (int k = 1; k <= 9; ++k) {
            if (c.Visible(ControlId::ImgP(k))) return game.ClickPlayerTile(k);
        }
    }
    for (const LegalPlay& play : game.LegalPlaysOf(Seat::Player)) {
        const auto cell = SpotSelection::CellChoosing(game.State().board, play.target);
        if (!cell) continue;
        game.ClickCell(cell->column, cell->row);
        return game.ClickPlayerTile(play.slot);
    }
    return game.ClickDrawPile() || game.ClickPass();
}

}  // namespace dominoes::testing
