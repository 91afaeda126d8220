#include "SpotSelection.h"

#include "Game.h"

namespace dominoes {

namespace {
// Neighbours are always probed left, right, above, below.
constexpr int kNeighbourSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
}  // namespace

void SpotSelection::ChooseSpot() {
    TableState& s = game_.state;
    Board& board = s.board;
    const int column = board.Column();
    const int row = board.Row();
    if (!board.CellIsOccupied()) {
        for (const auto& step : kNeighbourSteps) {
            board.MoveTo(column + step[0], row + step[1]);
            if (board.CellIsOccupied()) {
                board.MoveTo(column, row);
                s.SpotChosen = 1;
                return;
            }
        }
    }
    game_.view.ShowMessage("Try another location!", "Illegal Move");
    board.ResetCursor();
    s.SpotChosen = 0;
}

void SpotSelection::AdjustSpot() {
    Board& board = game_.state.board;
    if (board.CellIsOccupied()) return;
    const int column = board.Column();
    const int row = board.Row();
    for (const auto& step : kNeighbourSteps) {
        board.MoveTo(column + step[0], row + step[1]);
        if (board.CellIsOccupied()) return;
    }
    board.ResetCursor();
}

}  // namespace dominoes
