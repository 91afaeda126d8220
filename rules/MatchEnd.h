#pragma once

namespace dominoes {

class Game;

// The end of a match: by an emptied hand, or blocked when both sides have passed.
class MatchEnd {
public:
    explicit MatchEnd(Game& game) : game_(game) {}

    void EndMatchPlayerOut();
    void EndMatchComputerOut();
    void RevealComputerHand();
    void EndBlockedMatch();

private:
    void EndMatchOut(bool playerWentOut);

    Game& game_;
};

}  // namespace dominoes
