#pragma once

namespace dominoes {

class Game;

// The Expert ordering: the computer's tiles in slots 1, 2, 3 ... highest number first.
class HandOrdering {
public:
    explicit HandOrdering(Game& game) : game_(game) {}

    void SortComputerHand();

private:
    Game& game_;
};

}  // namespace dominoes
