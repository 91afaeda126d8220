/*
 * Checks how a finished match turns into game totals and what happens next. Pips left in a hand
 * are rounded and joined with counted points, match scores are added to the totals, and the totals
 * are then held against a limit that depends on the version and, in Big Six, on the draw size.
 * Settling either announces the end and starts a new game from zero or deals the next match with
 * the totals kept; both ways rebuild the table and return to picking tiles.
 */
#include "ScoreKeeper.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "TestTable.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using testing::RecordingView;
using testing::TestTable;

// The view events that follow settling, whether or not the game ended. They are compared as a
// sequence, so a change of order fails as well as a missing step.
const std::vector<std::string> kRebuild = {"close", "interstitial", "table", "hide-interstitial"};

// Up to 100 the raw pips go to the nearest five before the count is added: 12 becomes 10, and a
// count of 5 makes 15. Above 100 the raw value comes back as it is and the count is left out, so
// 101 with a count of 10 stays 101.
TEST(ScoreKeeperTest, NearestFiveRoundsToFivesUpToOneHundredAndAddsTheCount) {
    struct Case {
        int raw;
        int count;
        int score;
    };
    const Case cases[] = {
        {2, 15, 15}, {3, 0, 5},     {100, 10, 110}, {101, 10, 101}, {0, 0, 0},
        {7, 0, 5},   {8, 0, 10},    {12, 5, 15},    {13, 0, 15},    {97, 0, 95},
        {98, 0, 100}, {100, 0, 100}, {104, 30, 104},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreKeeper::NearestFive(c.raw, c.count), c.score)
            << "raw " << c.raw << " count " << c.count;
    }
}

TEST(ScoreKeeperTest, GameLimitByVersionAndDrawSizeInForce) {
    // Draw size matters only in Big Six, where the limit rises from 99 to 149 and 199.
    const std::tuple<Menu, Menu, int> cases[] = {
        {Menu::mnuClassic, Menu::mnu5Doms, 99},  {Menu::mnuClassic, Menu::mnu7Doms, 99},
        {Menu::mnuClassic, Menu::mnu9Doms, 99},  {Menu::mnuE2E, Menu::mnu5Doms, 99},
        {Menu::mnuE2E, Menu::mnu7Doms, 99},      {Menu::mnuE2E, Menu::mnu9Doms, 99},
        {Menu::mnuBigSix, Menu::mnu5Doms, 99},   {Menu::mnuBigSix, Menu::mnu7Doms, 149},
        {Menu::mnuBigSix, Menu::mnu9Doms, 199},
    };
    // One table serves all the cases, so each limit must follow the latest menu choices and not
    // the ones a game began with.
    TestTable t;
    for (const auto& [version, draw, limit] : cases) {
        // Through the menus, as the player changes them during a game.
        ClickMenu(t.game(), version);
        ClickMenu(t.game(), draw);
        EXPECT_EQ(ScoreKeeper::GameLimit(t.state().options), limit)
            << MenuName(version) << " " << MenuName(draw);
    }
}

TEST(ScoreKeeperTest, CreditMatchAddsBothScoresAndShowsThem) {
    TestTable t;
    TableState& s = t.state();
    s.Player.TotalScore = 20;
    s.Computer.TotalScore = 30;
    s.Player.MatchScore = 13;
    s.Computer.MatchScore = 5;
    s.ScoresShown = true;  // put up at the opening
    // Works directly on the table's state: 20 + 13 gives 33 and 30 + 5 gives 35, and the captions
    // must show the new totals beside the match scores.
    ScoreKeeper(s).CreditMatch();
    EXPECT_EQ(s.Player.TotalScore, 33);
    EXPECT_EQ(s.Computer.TotalScore, 35);
    EXPECT_EQ(t.CaptionOf(Caption::lblCMS), "5");
    EXPECT_EQ(t.CaptionOf(Caption::lblYMS), "13");
    EXPECT_EQ(t.CaptionOf(Caption::lblCTS), "35");
    EXPECT_EQ(t.CaptionOf(Caption::lblYTS), "33");
}

// The limit itself does not end a game, only a total above it: 99 plays on in Classic and 100 ends
// it. The higher total wins when both are over, and equal totals over the limit are a tie.
TEST(ScoreKeeperTest, SettleGameEndsTheGameOrDealsTheNextMatch) {
    struct Case {
        Menu version;
        Menu draw;
        int player;
        int computer;
        const char* gameOver;  // nullptr: the game goes on
    };
    const Case cases[] = {
        {Menu::mnuClassic, Menu::mnu5Doms, 99, 40, nullptr},
        {Menu::mnuClassic, Menu::mnu5Doms, 40, 99, nullptr},
        {Menu::mnuClassic, Menu::mnu5Doms, 100, 40, "You have 100 points."},
        {Menu::mnuE2E, Menu::mnu9Doms, 40, 100, "Computer has 100 points."},
        {Menu::mnuBigSix, Menu::mnu7Doms, 149, 120, nullptr},
        {Menu::mnuBigSix, Menu::mnu7Doms, 150, 120, "You have 150 points."},
        {Menu::mnuBigSix, Menu::mnu7Doms, 120, 150, "Computer has 150 points."},
        {Menu::mnuBigSix, Menu::mnu9Doms, 199, 160, nullptr},
        // Both over the limit: only the winner's total is named.
        {Menu::mnuClassic, Menu::mnu5Doms, 120, 105, "You have 120 points."},
        {Menu::mnuClassic, Menu::mnu5Doms, 105, 120, "Computer has 120 points."},
        // A Big Six game with nine tiles switched to Classic before the match end.
        {Menu::mnuClassic, Menu::mnu9Doms, 160, 120, "You have 160 points."},
        // Ties.
        {Menu::mnuBigSix, Menu::mnu5Doms, 100, 100, "It's a Tie, you both have 100 points."},
        {Menu::mnuBigSix, Menu::mnu5Doms, 90, 90, nullptr},
        {Menu::mnuBigSix, Menu::mnu9Doms, 150, 150, nullptr},
        {Menu::mnuClassic, Menu::mnu5Doms, 100, 100, "It's a Tie, you both have 100 points."},
        {Menu::mnuE2E, Menu::mnu7Doms, 120, 120, "It's a Tie, you both have 120 points."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << MenuName(c.version) << " " << MenuName(c.draw) << " "
                                          << c.player << "/" << c.computer);
        TestTable t;
        t.SetVersion(c.version);
        t.SetDraw(c.draw);
        TableState& s = t.state();
        s.Player.TotalScore = static_cast<std::int16_t>(c.player);
        s.Computer.TotalScore = static_cast<std::int16_t>(c.computer);
        // Neither outcome may be mistaken for the other: a new game must replace this phase with
        // Playing, while the next match must carry it over unchanged.
        s.GamePhase = Phase::ComputerOpensNext;
        t.view().Clear();
        t.game().Steps().SettleGame();
        std::vector<std::string> events;
        if (c.gameOver != nullptr) {
            EXPECT_EQ(t.view().messages,
                      (std::vector<RecordingView::Message>{{"Game Is Over", c.gameOver}}));
            // The announcement has to come before the table is closed and rebuilt, so it heads the
            // expected events.
            events.push_back("message:Game Is Over");
            // A new game.
            EXPECT_EQ(s.Player.TotalScore, 0);
            EXPECT_EQ(s.Computer.TotalScore, 0);
            EXPECT_EQ(s.GamePhase, Phase::Playing);
        } else {
            EXPECT_TRUE(t.view().messages.empty());
            // The next match of the same game.
            EXPECT_EQ(s.Player.TotalScore, c.player);
            EXPECT_EQ(s.Computer.TotalScore, c.computer);
            EXPECT_EQ(s.GamePhase, Phase::ComputerOpensNext);
        }
        events.insert(events.end(), kRebuild.begin(), kRebuild.end());
        EXPECT_EQ(t.view().events, events);
        EXPECT_TRUE(t.game().Picking());
        // Version and draw size outlive even a finished game; only the totals and the phase start
        // afresh.
        EXPECT_TRUE(s.Checked(c.version));
        EXPECT_TRUE(s.Checked(c.draw));
    }
}

// Totals of 45 and 60 are far below the limit of 149 for Big Six with seven tiles, so settling
// deals another match. Counted points belong to a single match and return to zero, while totals,
// opening phase and menu choices carry over.
TEST(ScoreKeeperTest, NextMatchKeepsTotalsAndOptionsWithFreshCounts) {
    TestTable t;
    ClickMenu(t.game(), Menu::mnuBigSix);
    ClickMenu(t.game(), Menu::mnuExpert);
    ClickMenu(t.game(), Menu::mnu7Doms);
    TableState& s = t.state();
    s.Player.TotalScore = 45;
    s.Computer.TotalScore = 60;
    s.Player.CountPoints = 25;
    s.Computer.CountPoints = 15;
    s.GamePhase = Phase::PlayerOpensNext;
    t.game().Steps().SettleGame();
    EXPECT_EQ(s.Player.TotalScore, 45);
    EXPECT_EQ(s.Computer.TotalScore, 60);
    EXPECT_EQ(s.Player.CountPoints, 0);
    EXPECT_EQ(s.Computer.CountPoints, 0);
    EXPECT_EQ(s.GamePhase, Phase::PlayerOpensNext);
    EXPECT_TRUE(s.Checked(Menu::mnuBigSix));
    EXPECT_TRUE(s.Checked(Menu::mnuExpert));
    EXPECT_FALSE(s.Checked(Menu::mnuBeginner));
    EXPECT_TRUE(s.Checked(Menu::mnu7Doms));
    // The prompt for the new deal names seven tiles, so the kept draw size reaches the picking
    // step as well as the menu.
    EXPECT_EQ(t.CaptionOf(Caption::lblPick5), "Select 7 Dominoes by Clicking the Mouse on a Domino");
}

}  // namespace
}  // namespace dominoes
