/*
 * Checks what the game tells its view while a match runs: tiles laid, draws, passes, ends of
 * matches and games, and new deals. Clicks and plays go into the game, and the recording view
 * collects each kind of event in its own list. A player's action also brings the computer's answer
 * before the call returns, so one call can leave events of both seats. The tests therefore look at
 * the lists after the action, in the order the events of one kind arrived.
 */
#include "GameEvents.h"

#include <gtest/gtest.h>

#include <vector>

#include "TestTable.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using testing::TestTable;

// A Classic match in play: the double six at the centre, an empty bone yard unless a test fills
// it.
class GameEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        table.ClearForPlay();
        table.Lay("6682828");
    }
    const testing::RecordingView& view() { return table.view(); }

    TestTable table;
};

TEST_F(GameEventsTest, APlayAndTheAnswerAreToldAsLaidTiles) {
    table.GivePlayer({"65.ico", "21.ico"});
    table.GiveComputer({"64.ico", "30.ico"});
    table.Play(27, 28, 1);
    ASSERT_EQ(view().laid.size(), 2u);
    const TileLaid& mine = view().laid[0];
    EXPECT_EQ(mine.seat, Seat::Player);
    EXPECT_EQ(mine.tile, ShortText("65.ico"));
    // The tile keeps its name, 6-5, while the laid form starts with 5: it is turned so that its
    // six touches the double and the 5 becomes the open left end.
    EXPECT_EQ(mine.laid, ShortText("567"));
    EXPECT_EQ(mine.cell, (Board::Cell{27, 28}));
    EXPECT_EQ(mine.points, 0);
    EXPECT_FALSE(mine.opening);
    const TileLaid& answer = view().laid[1];
    EXPECT_EQ(answer.seat, Seat::Computer);
    EXPECT_EQ(answer.tile, ShortText("64.ico"));
    // The ends are now 5 on the left and 6 on the right, so the 6-4 fits on the right alone.
    EXPECT_EQ(answer.cell, (Board::Cell{29, 28}));
    EXPECT_TRUE(view().draws.empty());
    EXPECT_TRUE(view().passes.empty());
}

TEST_F(GameEventsTest, TheComputersDrawsOfOneTurnAreToldAtOnceBeforeItsPlay) {
    table.GivePlayer({"65.ico", "21.ico"});
    table.GiveComputer({"10.ico"});
    // With 5 and 6 open, the 1-0 in hand, the 2-0 and the 3-1 do not fit; the 5-3 does. That makes
    // three draws, told as one event with the count 3, and the 4-4 stays in the pile.
    table.SetBoneYard({"20.ico", "31.ico", "53.ico", "44.ico"});
    table.Play(27, 28, 1);
    using Draw = std::pair<Seat, int>;
    EXPECT_EQ(view().draws, (std::vector<Draw>{{Seat::Computer, 3}}));
    ASSERT_EQ(view().laid.size(), 2u);
    EXPECT_EQ(view().laid[1].tile, ShortText("53.ico"));
}

TEST_F(GameEventsTest, DrawsAndPassesOfBothSides) {
    table.GivePlayer({"21.ico", "10.ico"});
    table.GiveComputer({"30.ico"});
    table.SetBoneYard({"20.ico"});
    ASSERT_TRUE(ClickDrawPile(table.game()));
    using Draw = std::pair<Seat, int>;
    EXPECT_EQ(view().draws, (std::vector<Draw>{{Seat::Player, 1}}));
    // The bone yard is empty now: the player passes, the computer cannot play and passes.
    ASSERT_TRUE(ClickPass(table.game()));
    EXPECT_EQ(view().passes, (std::vector<Seat>{Seat::Player, Seat::Computer}));
    // A player's pass followed by the computer's does not end the match yet; the player would have
    // to pass once more.
    EXPECT_TRUE(view().matchEnds.empty());
}

// Going out scores the pips left to the opponent: 4 + 3 + 2 + 1 = 10. From 95 that makes 105,
// which also ends the game, so the next deal is a new game instead of a next match. In the blocked
// case the computer wins with 10 pips against 11, and the player scores 0.
TEST_F(GameEventsTest, MatchAndGameEndsCarryTheScores) {
    struct Case {
        const char* name;
        int playerTotal;  // before the match
        MatchEnded::How how;
        std::optional<Seat> matchWinner;
        int playerScore;
        bool gameOver;
        DealReason deal;
    };
    // The player lays its last tile, 6-5; the computer keeps 4-3 and 2-1 (10 pips). Or both
    // pass with the player holding the 6-5 (11) against the 4-3 and 2-1 (10).
    const Case cases[] = {
        {"player out", 0, MatchEnded::How::PlayerOut, Seat::Player, 10, false, DealReason::NextMatch},
        {"player out past the limit", 95, MatchEnded::How::PlayerOut, Seat::Player, 10, true,
         DealReason::NewGame},
        {"blocked", 0, MatchEnded::How::Blocked, Seat::Computer, 0, false, DealReason::NextMatch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTable t;
        t.ClearForPlay();
        t.Lay("6682828");
        t.GivePlayer({"65.ico"});
        t.GiveComputer({"43.ico", "21.ico"});
        t.state().Player.TotalScore = static_cast<std::int16_t>(c.playerTotal);
        // Building a table already records a deal with the reason Start. Without clearing it, the
        // deals compared at the end would hold two entries.
        t.view().Clear();
        if (c.how == MatchEnded::How::Blocked) {
            // Stands in for an earlier computer pass, so a single click on Pass blocks the match.
            t.state().Computer.Passed = true;
            ASSERT_TRUE(ClickPass(t.game()));
        } else {
            t.Play(27, 28, 1);
        }
        ASSERT_EQ(t.view().matchEnds.size(), 1u);
        const MatchEnded& end = t.view().matchEnds[0];
        EXPECT_EQ(end.how, c.how);
        EXPECT_EQ(end.winner, c.matchWinner);
        EXPECT_EQ(end.playerScore, c.playerScore);
        EXPECT_EQ(end.computerPips, 10);
        EXPECT_EQ(end.playerPips, c.how == MatchEnded::How::Blocked ? 11 : 0);
        // Asserted rather than expected, because the lines below read element 0.
        ASSERT_EQ(t.view().gameEnds.size(), c.gameOver ? 1u : 0u);
        if (c.gameOver) {
            EXPECT_EQ(t.view().gameEnds[0].winner, Seat::Player);
            EXPECT_EQ(t.view().gameEnds[0].playerTotal, 105);
            EXPECT_EQ(t.view().gameEnds[0].computerTotal, 0);
        }
        EXPECT_EQ(t.view().deals, std::vector<DealReason>{c.deal});
    }
}

TEST(GameEventsOpeningTest, TheOpeningTileIsToldWithItsSide) {
    // Seeds until each side has opened a Classic match once.
    bool player = false;
    bool computer = false;
    // The loop stops as soon as both sides have opened; if 99 seeds are not enough, the two checks
    // after it fail.
    for (std::uint32_t seed = 1; seed < 100 && !(player && computer); ++seed) {
        TestTable t(seed);
        EXPECT_EQ(t.view().deals, std::vector<DealReason>{DealReason::Start});
        while (t.game().Picking()) {
            // Starts again at 1 for each pick and climbs until a click is accepted. There is no
            // upper bound, so this relies on some tile being free to take while Picking() holds.
            int k = 1;
            while (!ClickFaceDownTile(t.game(), k)) ++k;
        }
        if (t.view().laid.empty()) continue;  // dealt again: no doubles
        const TileLaid& opening = t.view().laid.front();
        EXPECT_TRUE(opening.opening);
        EXPECT_EQ(opening.cell, (Board::Cell{28, 28}));
        EXPECT_TRUE(opening.tile.IsDouble());
        (opening.seat == Seat::Player ? player : computer) = true;
    }
    EXPECT_TRUE(player);
    EXPECT_TRUE(computer);
}

}  // namespace
}  // namespace dominoes
