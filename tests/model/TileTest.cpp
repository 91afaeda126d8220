/*
 * Checks that an index, a pair of pips and a bit all lead to the same tile, and that a face keeps
 * the order of its pips where a tile does not.
 */
#include "Tile.h"

#include <gtest/gtest.h>

#include <set>

namespace dominoes {
namespace {

TEST(TileTest, TheSetsOrderRunsFromTheDoublesDownToOneBlank) {
    const struct Case {
        int index;
        int high;
        int low;
    } cases[] = {{0, 6, 6}, {6, 0, 0}, {7, 6, 5}, {12, 6, 0}, {13, 5, 4}, {27, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const Tile tile = Tile::FromIndex(c.index);
        EXPECT_EQ(tile.High(), c.high);
        EXPECT_EQ(tile.Low(), c.low);
        EXPECT_EQ(Tile::Of(c.low, c.high), tile) << "either pip order names the same tile";
        EXPECT_EQ(tile.IsDouble(), c.high == c.low);
        EXPECT_EQ(tile.Pips(), c.high + c.low);
        // A 6-5 gives 64 + 32 = 96, while a double sets one bit, so 6-6 gives 64.
        EXPECT_EQ(tile.PipSet(), (1u << c.high) | (1u << c.low));
    }
}

TEST(TileTest, EveryTileOfTheSetOnceWithItsOwnBit) {
    std::set<std::pair<int, int>> pips;
    std::uint32_t bits = 0;
    for (const Tile tile : Tile::All()) {
        EXPECT_GE(tile.High(), tile.Low());
        EXPECT_EQ(Tile::Of(tile.High(), tile.Low()), tile);
        pips.insert({tile.High(), tile.Low()});
        EXPECT_EQ(bits & tile.Bit(), 0u);
        bits |= tile.Bit();
    }
    EXPECT_EQ(pips.size(), 28u);
    // Bits 0 to 27 are all set and none above them, so the 28 bits fill the low end without a gap.
    EXPECT_EQ(bits, (1u << 28) - 1);
}

TEST(TileTest, AFaceKeepsItsPipsInTheOrderLaid) {
    const Face face{5, 6, true};
    EXPECT_EQ(face.Of(), Tile::Of(6, 5));
    EXPECT_FALSE(face.IsDouble());
    EXPECT_EQ(Face::Upright(Tile::Of(2, 4)), (Face{4, 2, false}));
    EXPECT_EQ(Face::Lying(Tile::Of(3, 3)), (Face{3, 3, true}));
}

}  // namespace
}  // namespace dominoes
