#pragma once

#include "Command.h"
#include "Game.h"
#include "SpotSelection.h"

// The clicks of the table window's controls made straight on a game, as the tests and the tools
// make them: each is Game::Click of the control's command (the attached view told), false when
// the click cannot reach its control.
namespace dominoes {

inline bool ClickFaceDownTile(Game& game, int k) { return game.Click(Command::FaceDown(k)); }
inline bool ClickPlayerTile(Game& game, int k) { return game.Click(Command::Hand(k)); }
inline bool ClickComputerTile(Game& game, int k) { return game.Click(Command::Computer(k)); }
inline bool ClickCell(Game& game, int column, int row) { return game.Click(Command::At(column, row)); }
inline bool ClickDrawPile(Game& game) { return game.Click(Command::Draw()); }
inline bool ClickPass(Game& game) { return game.Click(Command::PassTurn()); }
inline bool ClickMenu(Game& game, Menu entry) { return game.Click(Command::Choose(entry)); }
// Options, Undo; and the move undone last made again.
inline bool Undo(Game& game) { return game.Click(Command::Choose(Menu::mnuUndo)); }
inline bool Redo(Game& game) { return game.Click(Command::RedoMove()); }
// The player's `tile` laid by its two clicks (the cell, then the tile), against the first laid
// tile it fits; false when it has no play there or a click did not reach its control.
inline bool LayPlayerTile(Game& game, Tile tile) {
    for (const LegalPlay& play : game.LegalPlaysOf(Seat::Player)) {
        if (play.tile != tile) continue;
        const auto cell = SpotSelection::CellChoosing(game.State().board, play.target);
        return cell && ClickCell(game, cell->column, cell->row) && ClickPlayerTile(game, play.slot);
    }
    return false;
}

}  // namespace dominoes
