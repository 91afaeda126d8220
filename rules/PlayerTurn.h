#pragma once

namespace dominoes {

class Game;

// The player's second click of a play: a tile of the hand laid against the chosen tile.
class PlayerTurn {
public:
    explicit PlayerTurn(Game& game) : game_(game) {}

    // The click of hand slot k: the opening play, the play sequence, or nothing.
    void ClickHandSlot(int k);
    void PlayFromHand(int k);
    void AfterPlayerPlay();
    // Stores the record of the tile just laid (shared with the computer's bookkeeping).
    void AddOpenEndRecord();

private:
    Game& game_;
};

}  // namespace dominoes
