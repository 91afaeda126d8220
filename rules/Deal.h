#pragma once

namespace dominoes {

class Game;

// The deal: the shuffle onto 28 face-down positions, the reset of a match and the face-down
// pick of both hands.
class Deal {
public:
    explicit Deal(Game& game) : game_(game) {}

    void ShuffleFaceDownTiles();
    void ResetTable();
    void PickFaceDownTile(int k);
    void ComputerPickTile();
    void EndPicking();
    // True while any face-down tile is still shown: the hands are being picked.
    bool Picking() const;

private:
    Game& game_;
};

}  // namespace dominoes
