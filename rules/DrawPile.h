#pragma once

namespace dominoes {

class Game;

// The bone yard: the draws of both sides, its count, and the pass button once it is empty.
class DrawPile {
public:
    explicit DrawPile(Game& game) : game_(game) {}

    // The index of the entry taken, or 0 when none was left (DrawnTile is then "NA").
    int TakeBoneYardTile();
    void PlayerDraw();
    void ComputerDraw();
    void PlayerPass();

private:
    // Hides the bone yard and shows the pass button when the last tile has gone.
    void ExhaustIfEmpty(int left, const char* message);

    Game& game_;
};

}  // namespace dominoes
