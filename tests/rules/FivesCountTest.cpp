/*
 * Checks how open ends turn into points, in three stages: reading the pips at the ends of the four
 * arms, scoring their sum, and adding the points to the side that played. ScoreKeeper works on the
 * table state, where ComputeEndValues stores the four values and CountFives later reads them. The
 * tests enter at each stage separately, so CountFives is given end values by hand instead of a
 * laid table. The score captions are checked through the same state.
 */
#include "FivesCount.h"
#include "TablePresenter.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ScoreKeeper.h"
#include "TestTable.h"

namespace dominoes {
namespace {

using testing::TestTable;

using EndValues = std::array<int, 4>;

// EndValues is empty until it has been computed. The -1 stands for that case and cannot match an
// expected layout, so a missing computation shows up as a failed comparison.
EndValues ReadEndValues(const TableState& s) {
    return s.EndValues.value_or(EndValues{-1, -1, -1, -1});
}

// Multiples of five up to 35 score their own value; 40, 45 and 50 are held at 35, while 55 and 60
// score nothing. Other sums give 0, even between scoring ones: 45 gives 35, 48 gives 0.
TEST(FivesCountTest, FivesPointsByEndSum) {
    const std::pair<int, int> cases[] = {
        {0, 0},   {3, 0},   {5, 5},   {10, 10}, {12, 0},  {15, 15}, {20, 20}, {25, 25},
        {30, 30}, {35, 35}, {36, 0},  {40, 35}, {41, 0},  {45, 35}, {48, 0},  {50, 35},
        {55, 0},  {60, 0},
    };
    for (const auto& [sum, points] : cases) {
        EXPECT_EQ(FivesCount::FivesPoints(sum), points) << "sum " << sum;
    }
}

// A record holds two pips, a third digit, then column and row with two digits each: "5672728" is
// the 5-6 at column 27, row 28. Entry 1 holds the spinner and stays empty in layouts without one.
// Entry numbers need not follow the position on the table, so the ends must be found by place: in
// the joined runs, entries 3, 2, 1, 5, 4 lie from left to right and give 2 and 3.
TEST(FivesCountTest, EndValuesOfLayouts) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> laid;  // ledger entry, record
        EndValues values;                               // left, right, up, down
    };
    const Case cases[] = {
        {"double six alone counts once, on the right", {{1, "6682828"}}, {0, 12, 0, 0}},
        {"6-3 right of the double six", {{1, "6682828"}, {2, "6372928"}}, {12, 3, 0, 0}},
        {"both arms started, the centre not counted",
         {{1, "6682828"}, {2, "5672728"}, {3, "6572928"}},
         {5, 5, 0, 0}},
        {"double four at the end of the right arm",
         {{1, "6682828"}, {2, "6472928"}, {3, "4483028"}},
         {12, 8, 0, 0}},
        {"non-double opening alone", {{2, "5072828"}}, {5, 0, 0, 0}},
        {"only the left arm: the centre stands for the right end",
         {{2, "6572828"}, {3, "4672728"}},
         {4, 5, 0, 0}},
        {"long left arm: its far end counts",
         {{1, "6682828"}, {2, "5672728"}, {3, "2572628"}},
         {2, 12, 0, 0}},
        {"runs laid apart and then joined: the far ends count",
         {{1, "6682828"}, {3, "2572628"}, {4, "4373028"}, {2, "5672728"}, {5, "6472928"}},
         {2, 3, 0, 0}},
        {"arms above and below the spinner",
         {{1, "6682828"}, {2, "3682827"}, {3, "2382826"}, {4, "6182829"}},
         {0, 12, 2, 1}},
        {"spinner beside the centre: its arms are counted from its own cell",
         {{2, "6572828"}, {1, "5582928"}, {3, "3582927"}, {4, "5182929"}},
         {6, 10, 3, 1}},
        {"no spinner: nothing counted up or down",
         {{2, "6572828"}, {3, "5472928"}, {4, "1382827"}},
         {6, 4, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTable t;
        t.ClearForPlay();
        t.SetVersion(Menu::mnuBigSix);
        // Laid in the listed order, which in the joined case leaves a gap beside the double six
        // until the last two tiles close it.
        for (const auto& [entry, rec] : c.laid) t.LayAt(entry, rec);
        ScoreKeeper(t.state()).ComputeEndValues();
        EXPECT_EQ(ReadEndValues(t.state()), c.values);
    }
}

// Fills the cells of a straight line with pictures; only the far ends carry records.
void FillLine(TableState& s, int column, int row, int dc, int dr, int count) {
    for (int n = 0; n < count; ++n) {
        s.board.MoveTo(column + n * dc, row + n * dr);
        s.board.Lay(F("11.ico"));
    }
    // The loop leaves the cursor on the last filled cell, so it is put back for whatever uses the
    // board next.
    s.board.ResetCursor();
}

// The arms run to column 0, column 55, row 0 and row 55, so counting has to stop at the last cell
// instead of stepping past it. The outward pip counts at each end: the left half of 3-4, the right
// half of 2-5, the upper half of 1-2 and the lower half of 2-4, giving 3, 5, 1, 4.
TEST(FivesCountTest, ArmsReachingTheEdgeOfTheBoardStopThere) {
    TestTable t;
    t.ClearForPlay();
    t.SetVersion(Menu::mnuBigSix);
    TableState& s = t.state();
    t.LayAt(1, "6682828");
    FillLine(s, 27, 28, -1, 0, 27);  // columns 27 down to 1
    FillLine(s, 29, 28, 1, 0, 26);   // columns 29 up to 54
    FillLine(s, 28, 27, 0, -1, 27);  // rows 27 up to 1
    FillLine(s, 28, 29, 0, 1, 26);   // rows 29 down to 54
    t.LayAt(2, "3470028");
    t.LayAt(3, "2575528");
    t.LayAt(4, "1282800");
    t.LayAt(5, "2482855");
    ScoreKeeper(t.state()).ComputeEndValues();
    EXPECT_EQ(ReadEndValues(s), (EndValues{3, 5, 1, 4}));
}

TEST(FivesCountTest, CountAddsPointsToTheSideThatPlayedAndShowsThem) {
    struct Case {
        bool player;
        EndValues values;
        int before;
        int after;
        const char* caption;  // "-1" when the play scores nothing
    };
    const Case cases[] = {
        {true, {12, 3, 0, 0}, 10, 25, "25"},
        {false, {12, 3, 0, 0}, 10, 25, "25"},
        {true, {12, 12, 8, 8}, 0, 35, "35"},   // 40
        {false, {12, 12, 12, 9}, 5, 40, "40"},  // 45
        {true, {0, 12, 0, 0}, 10, 10, "-1"},
        {false, {0, 0, 0, 0}, 5, 5, "-1"},
        {true, {12, 12, 12, 12}, 0, 0, "-1"},  // 48
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.player ? "player " : "computer ") << c.before);
        TestTable t;
        t.ClearForPlay();
        TableState& s = t.state();
        // Set by hand with no tiles laid: CountFives must use the stored values and not work them
        // out from the board.
        s.EndValues = c.values;
        const Caption label = c.player ? Caption::lblYMS : Caption::lblCMS;
        s.ScoresShown = true;
        const int sum = c.values[0] + c.values[1] + c.values[2] + c.values[3];
        if (c.player) {
            s.Player.CountPoints = c.before;
            ScoreKeeper(s).CountFives(Seat::Player);
            EXPECT_EQ(s.Player.CountPoints, c.after);
            // EndSum keeps the raw sum, not the points: ends of 12, 12, 8 and 8 leave 40 here
            // although just 35 are added.
            EXPECT_EQ(s.Player.EndSum, sum);
            // The other side's count must not move when this side scores.
            EXPECT_EQ(s.Computer.CountPoints, 0);
        } else {
            s.Computer.CountPoints = c.before;
            ScoreKeeper(s).CountFives(Seat::Computer);
            EXPECT_EQ(s.Computer.CountPoints, c.after);
            EXPECT_EQ(s.Computer.EndSum, sum);
            EXPECT_EQ(s.Player.CountPoints, 0);
        }
        // The panel shows the count points, whether or not the play scored.
        EXPECT_EQ(t.CaptionOf(label), std::to_string(c.after));
    }
}

TEST(FivesCountTest, ScorePanelOpensWithZeroMatchScoresAndTheTotals) {
    TestTable t;
    t.ClearForPlay();
    TableState& s = t.state();
    s.Computer.TotalScore = 25;
    s.Player.TotalScore = 40;
    // The totals of 25 and 40 are set first because the labels take them from the state; the match
    // scores open at 0.
    ScoreKeeper(s).ShowScoreLabels();
    for (Control c : {Control::lblMatch, Control::lblCompMS, Control::lblCMS, Control::lblYourMS,
                      Control::lblYMS, Control::lblTotal, Control::lblCompTS, Control::lblCTS,
                      Control::lblYourTS, Control::lblYTS}) {
        EXPECT_TRUE(TablePresenter::Present(s).Visible(c)) << ControlId::Name(ControlId::Of(c));
    }
    EXPECT_EQ(t.CaptionOf(Caption::lblCMS), "0");
    EXPECT_EQ(t.CaptionOf(Caption::lblYMS), "0");
    EXPECT_EQ(t.CaptionOf(Caption::lblCTS), "25");
    EXPECT_EQ(t.CaptionOf(Caption::lblYTS), "40");
}

}  // namespace
}  // namespace dominoes
