#pragma once

#include <array>
#include <optional>

#include "Options.h"
#include "TableState.h"

namespace dominoes {

// The scores of a match and a game: the score panel, the Big Six fives count after a play,
// the crediting of a match to the game totals, and the end-of-game test.
class ScoreKeeper {
public:
    explicit ScoreKeeper(TableState& state) : state_(state) {}

    // Shows the ten labels of the score panel with both match scores and both totals.
    void ShowScoreLabels();
    void ShowMatchAndTotals();
    // Reads the four arm ends of the layout into EndValues.
    void ComputeEndValues();
    // Sums the arm ends last computed for a play of `seat` and adds their fives to its count
    // points (its label shows the new count); returns the points scored.
    int CountFives(Seat seat);
    // Both: the count after a play of `seat`.
    int CountAfterPlay(Seat seat) {
        ComputeEndValues();
        return CountFives(seat);
    }
    // Adds both match scores to the game totals and shows them (every side's, at a table of more
    // seats).
    void CreditMatch();
    // Who has won the game once a match has been credited: the higher total above the limit
    // of the options in force; equal totals above it are a tie (no winner). At a table of more
    // seats the highest of the sides' totals, the winner the lead seat of its side.
    struct GameResult {
        bool over = false;
        std::optional<Seat> winner;
    };
    GameResult GameOver() const;

    // Each side's game total, by side (Seats::SideOf).
    static std::array<int, 4> SideTotals(const TableState& state);

    // The Big Six match score of a raw pip score and the winner's count points.
    static int NearestFive(int raw, int countPoints);
    // The highest total that does not yet end the game.
    static int GameLimit(const Options& options);

private:
    TableState& state_;
};

}  // namespace dominoes
