#include "PlayLikelihood.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "Tiles.h"

namespace dominoes::ai {

PlayLikelihood::PlayLikelihood(std::span<const PlayClue> clues, int handTiles, Model model)
    : model_(model) {
    // The newest clues are kept when there are more than the steps hold.
    const std::size_t first = clues.size() > steps_.size() ? clues.size() - steps_.size() : 0;
    for (std::size_t i = first; i < clues.size(); ++i) {
        const PlayClue& clue = clues[i];
        if (clue.tile < 0 || clue.tile >= tiles::kCount || clue.fitted == 0) continue;
        Step& step = steps_[static_cast<std::size_t>(stepCount_)];
        auto& worths = worths_[static_cast<std::size_t>(stepCount_)];
        step.fitted = clue.fitted & ~clue.heldThen;
        for (TileSet rest = step.fitted; rest != 0; rest &= rest - 1) {
            const int t = std::countr_zero(rest);
            worths[static_cast<std::size_t>(t)] = Worth(clue, t);
        }
        step.known = Worth(clue, clue.tile);
        step.laidLog = std::log(step.known);
        for (TileSet rest = clue.heldThen & clue.fitted; rest != 0; rest &= rest - 1) {
            step.known += Worth(clue, std::countr_zero(rest));
        }
        step.share = handTiles <= 0 ? 1.0
                                    : std::clamp(static_cast<double>(handTiles - clue.drawsSince) / handTiles, 0.0, 1.0);
        ++stepCount_;
    }
}

double PlayLikelihood::Worth(const PlayClue& clue, int tile) const {
    const auto t = static_cast<std::size_t>(tile);
    return std::exp(model_.points * clue.points[t] + model_.pips * tiles::PipTotal(tile) +
                    (tiles::IsDouble(tile) ? model_.isDouble : 0.0) + model_.high * tiles::High(tile));
}

double PlayLikelihood::LogWeight(TileSet hand) const {
    double log = 0;
    for (int s = 0; s < stepCount_; ++s) {
        const Step& step = steps_[static_cast<std::size_t>(s)];
        const auto& worths = worths_[static_cast<std::size_t>(s)];
        double others = 0;
        for (TileSet rest = hand & step.fitted; rest != 0; rest &= rest - 1) {
            others += worths[static_cast<std::size_t>(std::countr_zero(rest))];
        }
        log += step.laidLog - std::log(step.known + step.share * others);
    }
    return log;
}

// Fitted on the choices of the Master itself in whole games of its own simulator (hands of 7):
// the softmax that made those choices most likely. Few of them follow from these features
// alone, so the weights are mild, and a side that plays by them more strictly is still read in
// the right direction. The third way of play takes the most points, then the most pips; in Big
// Six, where it was measured against the greedy scorer, then the tile with the higher pip (the
// higher tile number), as that scorer does: a double of as many pips as another tile comes after
// it, so it weighs nothing of its own.
std::array<PlayLikelihood::Prior, 3> PlayLikelihood::ModelsOf(Version version) {
    Model mild{0.0, 0.096, 0.868};
    Model most{8.0, 4.0, 2.0};
    if (version == Version::BigSix) {
        mild = {0.235, 0.007, 0.543};
        most = {8.0, 4.0, 0.0, 1.0};
    }
    if (version == Version::EndToEnd) mild = {0.0, 0.057, 0.926};
    return {{{mild, 0.5}, {{0.0, 1.5, -0.8}, 0.25}, {most, 0.25}}};
}

}  // namespace dominoes::ai
