#include "PlayLikelihood.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Tiles.h"

namespace dominoes {
namespace {

namespace tiles = ai::tiles;
using Model = ai::PlayLikelihood::Model;

const int kLight = tiles::Id(1, 0);
const int kHeavy = tiles::Id(6, 6);
const int kOther = tiles::Id(3, 2);

// The other side laid the one-blank while the double six also fitted.
ai::PlayClue LightOverHeavy(int drawsSince = 0, TileSet heldThen = 0) {
    ai::PlayClue clue;
    clue.tile = static_cast<std::int8_t>(kLight);
    clue.fitted = tiles::Bit(kHeavy) | tiles::Bit(kOther);
    clue.heldThen = heldThen;
    clue.drawsSince = static_cast<std::uint8_t>(drawsSince);
    return clue;
}

// How much less likely the plays are when the hand now holds the double six than when it holds
// a tile that did not fit: the log of the ratio.
double HeavyPenalty(const ai::PlayClue& clue, int handTiles, Model model) {
    const ai::PlayClue clues[] = {clue};
    const ai::PlayLikelihood likelihood(clues, handTiles, model);
    const TileSet spare = tiles::Bit(tiles::Id(4, 4));
    return likelihood.LogWeight(spare | tiles::Bit(tiles::Id(2, 2))) - likelihood.LogWeight(spare | tiles::Bit(kHeavy));
}

const Model kHeavyFirst{0.0, 1.5, -0.8};
const Model kMild{0.0, 0.1, 0.9};

TEST(PlayLikelihoodTest, AHandThatWouldHaveMadeAnotherPlayIsLessLikely) {
    EXPECT_GT(HeavyPenalty(LightOverHeavy(), 2, kHeavyFirst), 5.0);
    EXPECT_GT(HeavyPenalty(LightOverHeavy(), 2, kMild), 0.0);
    EXPECT_LT(HeavyPenalty(LightOverHeavy(), 2, kMild), HeavyPenalty(LightOverHeavy(), 2, kHeavyFirst));
}

// A draw since the play leaves open that the double six came later; a tile laid later that was
// held then weighs on every hand alike.
TEST(PlayLikelihoodTest, DrawsSinceSoftenTheClueAndTilesHeldForCertainWeighOnAllHands) {
    const double plain = HeavyPenalty(LightOverHeavy(), 2, kHeavyFirst);
    const double afterADraw = HeavyPenalty(LightOverHeavy(1), 2, kHeavyFirst);
    EXPECT_GT(afterADraw, 0.0);
    EXPECT_LT(afterADraw, plain);
    EXPECT_NEAR(HeavyPenalty(LightOverHeavy(2), 2, kHeavyFirst), 0.0, 1e-12) << "the whole hand drawn since";
    EXPECT_NEAR(HeavyPenalty(LightOverHeavy(0, tiles::Bit(kHeavy)), 2, kHeavyFirst), 0.0, 1e-12);
}

TEST(PlayLikelihoodTest, ALikelihoodIsAProbabilityAndNoCluesSayNothing) {
    const ai::PlayClue clues[] = {LightOverHeavy(), LightOverHeavy(1)};
    const ai::PlayLikelihood likelihood(clues, 3, kHeavyFirst);
    for (TileSet hand : {TileSet{0}, tiles::Bit(kHeavy), tiles::Bit(kHeavy) | tiles::Bit(kOther)}) {
        EXPECT_LE(likelihood.LogWeight(hand), 1e-12);
    }
    const ai::PlayLikelihood none({}, 3, kHeavyFirst);
    EXPECT_EQ(none.LogWeight(tiles::Bit(kHeavy)), 0.0);
    // A clue that names no tile is read past.
    ai::PlayClue broken = LightOverHeavy();
    broken.tile = -1;
    const ai::PlayClue bad[] = {broken};
    EXPECT_EQ(ai::PlayLikelihood(bad, 3, kHeavyFirst).LogWeight(tiles::Bit(kHeavy)), 0.0);
}

// The most-points way of play among tiles of equal points and pips lays the one with the higher
// pip first, as the greedy scorer does: a side that laid the five-five while the six-four fitted
// is unlikely to hold the six-four, and laying the six-four says little of the five-five.
TEST(PlayLikelihoodTest, TheGreedyWayLaysTheHigherTileOfEqualPipsFirst) {
    const Model greedy = ai::PlayLikelihood::ModelsOf(Version::BigSix)[2].model;
    const auto penalty = [&greedy](int laid, int other) {
        ai::PlayClue clue;
        clue.tile = static_cast<std::int8_t>(laid);
        clue.fitted = tiles::Bit(other);
        const ai::PlayClue clues[] = {clue};
        const ai::PlayLikelihood likelihood(clues, 2, greedy);
        const TileSet spare = tiles::Bit(tiles::Id(1, 0));
        return likelihood.LogWeight(spare | tiles::Bit(tiles::Id(2, 2))) - likelihood.LogWeight(spare | tiles::Bit(other));
    };
    const int doubleFive = tiles::Id(5, 5);
    const int sixFour = tiles::Id(6, 4);
    EXPECT_GT(penalty(doubleFive, sixFour), 1.0);
    EXPECT_LT(penalty(sixFour, doubleFive), 0.5);
}

}  // namespace
}  // namespace dominoes
