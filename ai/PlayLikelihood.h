#pragma once

#include <array>
#include <span>

#include "Options.h"
#include "PlayClue.h"

namespace dominoes::ai {

// How likely the other side's plays were under a guess of the hand it holds now. Its choice
// among the tiles that fitted is modelled as a softmax over a score of each tile: the fives
// points it would have made, its pips and whether it is a double, each with a weight fitted on
// whole games. The hand it held at a play is the hand now, less the tiles it may have drawn
// since, plus the tiles it laid later that fitted then; a tile of the hand now that fitted then
// counts in full when the side has not drawn since, and in the share of the hand that is not
// drawn tiles otherwise.
class PlayLikelihood {
public:
    struct Model {
        double points = 0.35;
        double pips = 0.45;
        double isDouble = 0.6;
        double high = 0.0;  // the tile's higher pip: the tile number's first digit
    };

    // `handTiles`: how many tiles the other side holds now.
    PlayLikelihood(std::span<const PlayClue> clues, int handTiles, Model model);

    // The log of the likelihood of the plays for the other hand `hand`.
    double LogWeight(TileSet hand) const;

    // The ways of play the other side is read by, each with its prior share: mild (fitted on
    // the Master's own choices), heavy tiles first, and the most points then the heaviest tile.
    // A deal's weight is the mixture's likelihood, so the plays themselves tell which way of
    // play fits them best.
    struct Prior {
        Model model;
        double share;
    };
    static std::array<Prior, 3> ModelsOf(Version version);

private:
    struct Step {
        TileSet fitted;
        double known;  // the laid tile's worth and the worths of the tiles held for certain
        double share;  // how much a fitting tile of the hand now counts
        double laidLog;  // the log of the laid tile's worth
    };
    double Worth(const PlayClue& clue, int tile) const;

    Model model_;
    std::array<Step, 64> steps_{};
    int stepCount_ = 0;
    std::array<std::array<double, 28>, 64> worths_{};
};

}  // namespace dominoes::ai
