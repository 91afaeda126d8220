#include "ClueLog.h"

#include <gtest/gtest.h>

#include "BigSixLayout.h"
#include "OpenedLayout.h"
#include "Tiles.h"

namespace dominoes {
namespace {

namespace tiles = ai::tiles;

// A Big Six board with the double five alone in the centre: every tile with a five fits.
ai::BigSixLayout DoubleFiveAlone() { return ai::OpenedLayout<ai::BigSixLayout>(Version::BigSix, tiles::Id(5, 5)); }

TEST(ClueLogTest, AClueListsTheOtherFittingTilesAndTheirPoints) {
    const ai::BigSixLayout layout = DoubleFiveAlone();
    const ai::PlayClue clue = ai::ClueLog::ClueOf(layout, tiles::Id(5, 4));
    EXPECT_EQ(clue.tile, tiles::Id(5, 4));
    EXPECT_EQ(clue.fitted & tiles::Bit(tiles::Id(5, 4)), 0u) << "the laid tile is not among the others";
    for (int pip = 0; pip <= 6; ++pip) {
        if (pip != 4) {
            EXPECT_NE(clue.fitted & tiles::Bit(tiles::Id(5, pip)), 0u) << "5-" << pip;
        }
    }
    EXPECT_EQ(clue.fitted & tiles::kWithPip[6] & ~tiles::kWithPip[5], 0u) << "a six alone fits nothing";
    // The double five counts ten: a blank beside it keeps ten on the ends, a four makes 14.
    EXPECT_GT(clue.points[static_cast<std::size_t>(tiles::Id(5, 0))], 0);
    EXPECT_EQ(clue.points[static_cast<std::size_t>(tiles::Id(5, 4))], 0);
}

// What later plays and draws say of the hand held at a play.
TEST(ClueLogTest, LaterPlaysShowWhatWasHeldUntilTheSideDraws) {
    const ai::BigSixLayout layout = DoubleFiveAlone();
    ai::ClueLog log;
    log.Laid(layout, tiles::Id(5, 4));
    log.Laid(layout, tiles::Id(5, 3));  // fitted at the first play, laid with no draw between
    log.Drew();
    log.Laid(layout, tiles::Id(5, 2));  // may be the tile just drawn
    ASSERT_EQ(log.Clues().size(), 3u);
    const ai::PlayClue& first = log.Clues()[0];
    EXPECT_EQ(first.heldThen, tiles::Bit(tiles::Id(5, 3)));
    EXPECT_EQ(first.drawsSince, 1);
    EXPECT_EQ(log.Clues()[1].heldThen, 0u);
    EXPECT_EQ(log.Clues()[2].drawsSince, 0);
    log.Clear();
    EXPECT_TRUE(log.Clues().empty());
}

}  // namespace
}  // namespace dominoes
