#pragma once

namespace dominoes {

class Game;

// Game totals: crediting a match, the Big Six rounding, and the end-of-game test.
class GameScore {
public:
    explicit GameScore(Game& game) : game_(game) {}

    // The Big Six match score of a raw pip score and the winner's count points.
    static int NearestFive(int raw, int countPoints);
    void CreditMatch();
    void SettleGame();
    // The highest total that does not yet end the game, for the options in force.
    int GameLimit() const;
    // Shows both match scores and both totals in the score panel.
    void ShowMatchAndTotals();

private:
    Game& game_;
};

}  // namespace dominoes
