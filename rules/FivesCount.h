#pragma once

namespace dominoes {

class Game;

// The Big Six count: the four arm ends of the layout, summed, scored at multiples of five.
class FivesCount {
public:
    explicit FivesCount(Game& game) : game_(game) {}

    void ShowScoreLabels();
    void ComputeEndValues();
    void CountPlayerFives();
    void CountComputerFives();
    static int FivesPoints(int endSum);

private:
    int EndSum() const;

    Game& game_;
};

}  // namespace dominoes
