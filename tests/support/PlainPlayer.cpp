/*
 * Makes one player move per call: it tries the choices in a fixed order and returns at the first
 * that applies.
 */
#include "PlainPlayer.h"

#include "SpotSelection.h"
#include "GameClicks.h"

namespace dominoes::testing {

bool PlainPlayer::Move(Game& game) {
    const TableState& s = game.State();
    if (game.Picking()) {
        for (int k = 1; k <= 28; ++k) {
            if (s.FaceDown(k)) return ClickFaceDownTile(game, k);
        }
    }
    if (s.board.LaidCells().empty()) {
        for (int k = 1; k <= 9; ++k) {
            if (s.Player.Hand[static_cast<std::size_t>(k)]) return ClickPlayerTile(game, k);
        }
    }
    for (const LegalPlay& play : game.LegalPlaysOf(Seat::Player)) {
        const auto cell = SpotSelection::CellChoosing(game.State().board, play.target);
        // A play that no cell can choose is skipped, so the loop may run out and fall through to
        // the draw.
        if (!cell) continue;
        ClickCell(game, cell->column, cell->row);
        return ClickPlayerTile(game, play.slot);
    }
    return ClickDrawPile(game) || ClickPass(game);
}

}  // namespace dominoes::testing
