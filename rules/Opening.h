#pragma once

namespace dominoes {

class Game;

// The opening of a match: by the highest double, or in Big Six by the winner of the previous
// match (the player by a free choice of tile, the computer with its highest tile).
class Opening {
public:
    explicit Opening(Game& game) : game_(game) {}

    void OpenWithHighestDouble();
    void SetUpPlayField();
    void PlayerStartsMatch();
    void PlayerOpeningPlay();
    void ComputerOpensMatch();

private:
    void LayOpeningTile();
    void ShowBoneYardCount();

    Game& game_;
};

}  // namespace dominoes
