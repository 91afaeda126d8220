#pragma once

namespace dominoes {

class Game;

// The first click of a play: a board cell beside a laid tile chooses that tile.
class SpotSelection {
public:
    explicit SpotSelection(Game& game) : game_(game) {}

    // The cursor is on the clicked cell.
    void ChooseSpot();
    // Moves the cursor from the chosen empty cell onto the laid tile it touches.
    void AdjustSpot();

private:
    Game& game_;
};

}  // namespace dominoes
