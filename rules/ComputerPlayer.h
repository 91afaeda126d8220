#pragma once

namespace dominoes {

class Game;

// The computer's answer: the first tile in slot order that fits a laid tile in record order;
// draws while nothing fits, passes when nothing is left to draw.
class ComputerPlayer {
public:
    explicit ComputerPlayer(Game& game) : game_(game) {}

    void ComputerTurn();
    void AfterComputerPlay();

private:
    bool SearchAndPlay();

    Game& game_;
};

}  // namespace dominoes
