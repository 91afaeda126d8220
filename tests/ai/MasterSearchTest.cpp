#include "MasterSearch.h"

#include <gtest/gtest.h>

#include "EndToEndLayout.h"
#include "Tiles.h"

namespace dominoes {
namespace {

namespace tiles = ai::tiles;
using Search = ai::MasterSearch<ai::EndToEndLayout>;

// Eight unseen tiles, three of them in the other hand, which has laid light tiles three times
// while the double six and the six-five also fitted, and never drawn.
ai::SearchInput<ai::EndToEndLayout> LightPlaysOverHeavyTiles() {
    ai::SearchInput<ai::EndToEndLayout> in;
    in.version = Version::EndToEnd;
    for (const auto& [a, b] : {std::pair{6, 6}, {6, 5}, {5, 5}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {2, 1}}) {
        in.unseen |= tiles::Bit(tiles::Id(a, b));
    }
    in.otherTiles = 3;
    in.seed = 7;
    in.candidates.resize(2);
    for (const int laid : {tiles::Id(1, 1), tiles::Id(2, 2), tiles::Id(3, 3)}) {
        ai::PlayClue clue;
        clue.tile = static_cast<std::int8_t>(laid);
        clue.fitted = tiles::Bit(tiles::Id(6, 6)) | tiles::Bit(tiles::Id(6, 5));
        in.clues.push_back(clue);
    }
    return in;
}

// How often the deals give the other hand the double six.
double ShareWithDoubleSix(const std::vector<ai::DealSampler::Deal>& deals) {
    double with = 0;
    for (const auto& deal : deals) with += (deal.otherHand & tiles::Bit(tiles::Id(6, 6))) != 0 ? 1 : 0;
    return with / static_cast<double>(deals.size());
}

TEST(MasterSearchTest, ReadingPlaysDrawsFewerDealsThatThePlaysMakeUnlikely) {
    const auto in = LightPlaysOverHeavyTiles();
    const ai::SearchSettings settings;
    ai::DealSampler sampler(in.unseen, in.otherTiles, in.lacks, 1);
    const auto read = Search::ReadDeals(in, settings, sampler);
    ASSERT_EQ(static_cast<int>(read.size()), Search::SampleCount(2, settings));
    std::vector<ai::DealSampler::Deal> plain;
    for (std::size_t i = 0; i < read.size(); ++i) plain.push_back(sampler.Next());
    EXPECT_NEAR(ShareWithDoubleSix(plain), 3.0 / 8, 0.03);
    EXPECT_LT(ShareWithDoubleSix(read), 0.8 * ShareWithDoubleSix(plain));
    for (const auto& deal : read) {
        ASSERT_EQ(std::popcount(deal.otherHand), 3);
        ASSERT_EQ(deal.otherHand & ~in.unseen, 0u);
    }
    // The same input gives the same deals.
    ai::DealSampler again(in.unseen, in.otherTiles, in.lacks, 1);
    const auto twice = Search::ReadDeals(in, settings, again);
    for (std::size_t i = 0; i < read.size(); ++i) ASSERT_EQ(read[i].otherHand, twice[i].otherHand);
}

}  // namespace
}  // namespace dominoes
