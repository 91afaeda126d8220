/*
 * Turns a drop into the click and play it stands for, trying the tile's legal plays first and the
 * dropped cell itself second.
 */
#include "TileDrop.h"

#include "SpotSelection.h"

namespace dominoes {

std::optional<TileDrop::Aim> TileDrop::At(const Board& board, const std::vector<LegalPlay>& plays,
                                          int slot, Board::Cell dropped) {
    if (!Board::OnBoard(dropped.column, dropped.row)) return std::nullopt;
    for (const LegalPlay& play : plays) {
        if (play.slot != slot || (play.cell != dropped && play.target != dropped)) continue;
        // A matching play whose laid tile has no cell to choose it is passed over, and the search
        // goes on.
        if (const auto click = SpotSelection::CellChoosing(board, play.target)) return Aim{*click, play};
    }
    if (!SpotSelection::CanChoose(board, dropped.column, dropped.row)) return std::nullopt;
    const Board::Cell target = SpotSelection::AdjustSpot(board, dropped.column, dropped.row);
    Aim aim{dropped, std::nullopt};
    for (const LegalPlay& play : plays) {
        // Without a match the aim keeps its click but no play; with several, the last one stands.
        if (play.slot == slot && play.target == target) aim.play = play;
    }
    return aim;
}

std::vector<Board::Cell> TileDrop::Landings(const Board& board, const std::vector<LegalPlay>& plays, int slot) {
    std::vector<Board::Cell> cells;
    for (const LegalPlay& play : plays) {
        // The same test as in At, so a play no click can make gives no cell.
        if (play.slot == slot && SpotSelection::CellChoosing(board, play.target)) cells.push_back(play.cell);
    }
    return cells;
}

}  // namespace dominoes
