#include "PlayVerdict.h"
#include "VerdictSummary.h"

#include <gtest/gtest.h>

#include "ReviewPositions.h"
#include "TestTable.h"
#include "TileTexts.h"

namespace dominoes {
namespace {

using testing::ReviewPositions;
using testing::TestTable;

const ai::MasterPlayer kMaster(ai::SearchSettings{6000, 64, 600, 10});

TileLaid Laid(const LegalPlay& play) {
    return TileLaid{Seat::Player, play.slot, play.tile, play.laid, play.cell, play.points, false};
}

// The 6-3 ends the game in the player's favour; the 6-1 throws that away: a blunder, with the
// 6-3 named as the Master's play. The 6-3 itself is the Master's choice and is not marked.
// Judging reads the table and changes nothing.
TEST(PlayVerdictTest, ThrowingAWonGameAwayIsABlunderAndTheWinningPlayIsNamed) {
    TestTable t;
    ReviewPositions::ArrangeFivesThatWinTheGame(t);
    const TableState before = t.state();
    const LegalPlay winning = ReviewPositions::PlayOf(t.game(), "63.ico");
    const LegalPlay losing = ReviewPositions::PlayOf(t.game(), "61.ico");

    const auto lost = ai::PlayVerdict::Judge(before, Laid(losing), kMaster);
    ASSERT_TRUE(lost.has_value());
    EXPECT_EQ(lost->Marked(), ai::PlayVerdict::Mark::Blunder);
    EXPECT_FALSE(lost->Matched());
    ASSERT_TRUE(lost->preferred.has_value());
    EXPECT_EQ(*lost->preferred, winning);
    EXPECT_EQ(lost->play, losing);
    EXPECT_GE(lost->Lost(), ai::PlayVerdict::kBlunder);

    const auto won = ai::PlayVerdict::Judge(before, Laid(winning), kMaster);
    ASSERT_TRUE(won.has_value());
    EXPECT_TRUE(won->Matched());
    EXPECT_EQ(won->Marked(), ai::PlayVerdict::Mark::None);
    EXPECT_DOUBLE_EQ(won->made, won->best);
    EXPECT_DOUBLE_EQ(won->best, lost->best);
    EXPECT_DOUBLE_EQ(won->Lost(), 0.0);

    EXPECT_TRUE(t.state() == before);
}

// An opening is no choice to weigh, nor a play the advice does not list.
TEST(PlayVerdictTest, NoVerdictOnAnOpeningOrAPlayNotListed) {
    TestTable t;
    ReviewPositions::ArrangeFivesThatWinTheGame(t);
    TileLaid opening = Laid(ReviewPositions::PlayOf(t.game(), "63.ico"));
    opening.opening = true;
    EXPECT_FALSE(ai::PlayVerdict::Judge(t.state(), opening, kMaster).has_value());
    TileLaid elsewhere = Laid(ReviewPositions::PlayOf(t.game(), "63.ico"));
    elsewhere.cell = Board::Cell{3, 3};
    EXPECT_FALSE(ai::PlayVerdict::Judge(t.state(), elsewhere, kMaster).has_value());
}

// The marks at their edges, and the summary of a few verdicts: the share of plays that were
// the Master's choice and the chance lost agree with the verdicts added.
TEST(PlayVerdictTest, MarksFollowTheChanceLostAndTheSummaryAddsThemUp) {
    struct Case {
        double best, made;
        ai::PlayVerdict::Mark mark;
        bool matched;
    };
    const Case cases[] = {
        {0.60, 0.60, ai::PlayVerdict::Mark::None, true},
        {0.60, 0.501, ai::PlayVerdict::Mark::None, false},
        {0.60, 0.50, ai::PlayVerdict::Mark::Mistake, false},
        {0.90, 0.651, ai::PlayVerdict::Mark::Mistake, false},
        {0.90, 0.65, ai::PlayVerdict::Mark::Blunder, false},
        {1.00, 0.00, ai::PlayVerdict::Mark::Blunder, false},
    };
    ai::VerdictSummary summary;
    double lost = 0;
    int matched = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made);
        ai::PlayVerdict v;
        v.best = c.best;
        v.made = c.made;
        if (!c.matched) v.preferred = LegalPlay{};
        EXPECT_EQ(v.Marked(), c.mark);
        EXPECT_NEAR(v.Lost(), (c.best - c.made) * 100, 1e-9);
        summary.Add(v);
        lost += (c.best - c.made) * 100;
        matched += c.matched ? 1 : 0;
    }
    EXPECT_EQ(summary.plays, 6);
    EXPECT_EQ(summary.matched, matched);
    EXPECT_EQ(summary.mistakes, 2);
    EXPECT_EQ(summary.blunders, 2);
    EXPECT_NEAR(summary.lost, lost, 1e-9);
    EXPECT_DOUBLE_EQ(summary.Share(), 1.0 / 6.0);
    EXPECT_DOUBLE_EQ(ai::VerdictSummary{}.Share(), 1.0);
}

}  // namespace
}  // namespace dominoes
