/*
 * Checks drawing and passing around the bone yard: which tile leaves it, which hand slot it fills,
 * how the count caption reads, and what changes once it is empty. The fixture lays a lone double
 * six at the centre; tests then write hands and bone yard straight into the table state and drive
 * it by simulated clicks or by calling the computer's draw step directly. Results are read from
 * that state, from what TablePresenter derives from it, and from the messages kept by the
 * recording view. Passing depends on drawing: the Pass button works once the pile has run out.
 */
#include "DrawPile.h"
#include "TablePresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestTable.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using testing::RecordingView;
using testing::TestTable;

// Title first, then text. Both are compared exactly, so changing the wording in the game breaks
// these tests.
const RecordingView::Message kPlayerDrewLast{"Draw Pile Is Empty", "All dominoes have been drawn!"};
const RecordingView::Message kComputerDrewLast{"Draw Pile Is Empty", "Computer Drew Last Domino!"};
const RecordingView::Message kComputerPasses{"Can't Play", "Computer Must Pass!"};

// Puts the last n tiles of the fixed order (smallest first: 1-0, 2-0, ...) into the bone yard.
void FillBoneYard(TestTable& t, int n) {
    TableState& s = t.state();
    // Indexes run from 0 to 27 and entry j gets index 28 - j: with n = 13, entry 1 gets 27 (the
    // 1-0) and entry 13 gets 15. An n above 28 would make the index negative.
    for (int j = 1; j <= n; ++j) s.BoneYard[j] = Tile::FromIndex((29 - j) - 1);
    s.CountShown = true;
}

// Not the opposite of BoneYardHidden: if the three controls disagree, both functions return false,
// so a half-hidden pile fails either expectation.
bool BoneYardShown(const TableState& s) {
    return TablePresenter::Present(s).Visible(Control::picDrawPile) && TablePresenter::Present(s).Visible(Control::lblDrawPile) &&
           TablePresenter::Present(s).Visible(Control::lblLeft);
}

bool BoneYardHidden(const TableState& s) {
    return !TablePresenter::Present(s).Visible(Control::picDrawPile) &&
           !TablePresenter::Present(s).Visible(Control::lblDrawPile) && !TablePresenter::Present(s).Visible(Control::lblLeft);
}

class DrawPileTest : public ::testing::Test {
protected:
    void SetUp() override {
        table.ClearForPlay();
        table.Lay("6682828");
    }
    TableState& s() { return table.state(); }
    Game& game() { return table.game(); }
    // Returns the live list. Messages pile up during a test, so an expectation has to name those
    // shown so far unless the view is cleared first.
    std::vector<RecordingView::Message>& messages() { return table.view().messages; }

    TestTable table;
};

// Below ten the padding differs by side: going from 10 to 9, the player's draw gives " 9  Left"
// with a leading blank, the computer's "9  Left". From ten up both give the same text with a
// single blank, as in "10 Left".
TEST_F(DrawPileTest, CountCaptionDependsOnWhoDrew) {
    struct Case {
        bool player;
        int before;
        const char* caption;
    };
    const Case cases[] = {
        {true, 13, "12 Left"}, {false, 13, "12 Left"}, {true, 11, "10 Left"},
        {false, 11, "10 Left"}, {true, 10, " 9  Left"}, {false, 10, "9  Left"},
        {true, 2, " 1  Left"}, {false, 2, "1  Left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.player ? "player" : "computer") << " " << c.before);
        TestTable t;
        t.ClearForPlay();
        FillBoneYard(t, c.before);
        if (c.player) {
            ASSERT_TRUE(ClickDrawPile(t.game()));
        } else {
            // Runs one draw without the rest of the computer's turn, so the count falls by exactly
            // one, as it does for a player's click.
            t.steps().ComputerDraw();
        }
        EXPECT_EQ(t.CaptionOf(Caption::lblLeft), c.caption);
        EXPECT_EQ(t.state().BoneYardCount(), c.before - 1);
        EXPECT_TRUE(BoneYardShown(t.state()));
        EXPECT_FALSE(TablePresenter::Present(t.state()).Visible(Control::cmdPass));
        EXPECT_TRUE(t.view().messages.empty());
    }
}

TEST_F(DrawPileTest, PlayerDrawingTheLastTileShowsThePassButtonAndKeepsTheTurn) {
    table.GivePlayer({"21.ico"});
    table.GiveComputer({"64.ico", "30.ico"});
    table.SetBoneYard({"65.ico"});
    ASSERT_TRUE(ClickDrawPile(game()));
    EXPECT_EQ(messages(), std::vector<RecordingView::Message>{kPlayerDrewLast});
    EXPECT_TRUE(BoneYardHidden(s()));
    EXPECT_TRUE(TablePresenter::Present(s()).Visible(Control::cmdPass));
    // The caption is still brought down to 0 although its label is hidden by now.
    EXPECT_EQ(table.CaptionOf(Caption::lblLeft), " 0  Left");
    EXPECT_EQ(s().Player.Hand[2], ShortText("65.ico"));
    EXPECT_EQ(TablePresenter::Present(s()).PlayerPicture(2), ShortText("65.ico"));
    EXPECT_TRUE(TablePresenter::Present(s()).Visible(ControlId::ImgP(2)));
    EXPECT_EQ(s().DrawnTile, ShortText("65.ico"));
    // The computer did not move, and the bone yard can no longer be clicked.
    EXPECT_EQ(table.ComputerTiles(), 2);
    // The computer's 6-4 fits the double six, so finding no record beyond the double shows that
    // the turn stayed with the player.
    EXPECT_EQ(table.Records().size(), 1u);
    EXPECT_FALSE(ClickDrawPile(game()));
}

TEST_F(DrawPileTest, ComputerDrawingTheLastTileShowsThePassButton) {
    table.GiveComputer({"30.ico"});
    table.SetBoneYard({"65.ico"});
    // Set beforehand so that the 0 expected at the end shows the draw clearing an earlier pass.
    s().Computer.Passed = 1;
    table.steps().ComputerDraw();
    EXPECT_EQ(messages(), std::vector<RecordingView::Message>{kComputerDrewLast});
    EXPECT_TRUE(BoneYardHidden(s()));
    EXPECT_TRUE(TablePresenter::Present(s()).Visible(Control::cmdPass));
    EXPECT_EQ(table.CaptionOf(Caption::lblLeft), "0  Left");
    // The 6-5 would fit the double six, yet it stays in the hand: this step draws and does not
    // play.
    EXPECT_EQ(s().Computer.Hand[2], ShortText("65.ico"));
    EXPECT_EQ(TablePresenter::Present(s()).ComputerPicture(2), ShortText("back.ico"));
    EXPECT_EQ(s().Computer.Passed, 0);
}

TEST_F(DrawPileTest, DrawsTakeTheLowestBoneYardEntryIntoTheFirstEmptySlot) {
    table.PutPlayer(1, "21.ico");
    table.PutPlayer(3, "31.ico");
    table.PutComputer(1, "20.ico");
    table.PutComputer(2, "30.ico");
    table.PutComputer(4, "40.ico");
    // NA marks a used entry. The player's draw skips entry 1 and puts the 4-3 from entry 2 into
    // the gap at slot 2; the computer's then skips to entry 4 and puts the 5-3 into its gap at
    // slot 3.
    table.SetBoneYard({"NA", "43.ico", "NA", "53.ico", "10.ico"});
    ClickDrawPile(game());
    EXPECT_EQ(s().Player.Hand[2], ShortText("43.ico"));
    EXPECT_EQ(s().BoneYard[2], kNA);
    table.steps().ComputerDraw();
    EXPECT_EQ(s().Computer.Hand[3], ShortText("53.ico"));
    EXPECT_TRUE(TablePresenter::Present(s()).Visible(ControlId::PicC(3)));
    EXPECT_EQ(s().BoneYard[4], kNA);
    EXPECT_EQ(s().BoneYard[5], ShortText("10.ico"));
    EXPECT_EQ(s().Player.Hand[4], kBlank);
    EXPECT_EQ(s().Computer.Hand[5], kBlank);
}

TEST_F(DrawPileTest, SlotEmptiedByAPlayIsFilledByTheNextDraw) {
    table.GivePlayer({"21.ico", "65.ico", "43.ico"});
    table.GiveComputer({"64.ico", "10.ico"});
    table.SetBoneYard({"52.ico", "11.ico"});
    // Arguments are column, row and hand slot. The 6-5 leaves slot 2, and the computer answers
    // with its 6-4 without drawing, so the 5-2 is still first in the pile and lands in slot 2
    // rather than behind the 4-3.
    table.Play(27, 28, 2);
    ASSERT_EQ(table.Records(), (std::vector<std::string>{"6682828", "5672728", "6472928"}));
    ClickDrawPile(game());
    EXPECT_EQ(s().Player.Hand[2], ShortText("52.ico"));
    EXPECT_EQ(s().Player.Hand[4], kBlank);
}

TEST_F(DrawPileTest, TakingFromAnEmptyBoneYardGivesNA) {
    // Running out is an ordinary result: 0 comes back and DrawnTile becomes NA.
    EXPECT_EQ(DrawPile(s()).TakeBoneYardTile(), 0);
    EXPECT_EQ(s().DrawnTile, kNA);
}

TEST_F(DrawPileTest, PassButtonCannotBeClickedWhileTilesRemain) {
    table.GivePlayer({"21.ico"});
    table.GiveComputer({"10.ico"});
    table.SetBoneYard({"65.ico"});
    EXPECT_FALSE(ClickPass(game()));
    EXPECT_EQ(s().Player.Passed, 0);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(s().BoneYardCount(), 1);
    EXPECT_EQ(table.ComputerTiles(), 1);
}

TEST_F(DrawPileTest, TwoPassesInARowBlockTheMatch) {
    // The player holds a playable 6-5 and passes anyway; the computer cannot play.
    table.GivePlayer({"21.ico", "65.ico"});
    table.GiveComputer({"10.ico", "30.ico"});
    ASSERT_TRUE(ClickPass(game()));
    EXPECT_EQ(messages(), std::vector<RecordingView::Message>{kComputerPasses});
    EXPECT_EQ(s().Player.Passed, 1);
    EXPECT_EQ(s().Computer.Passed, 1);
    EXPECT_EQ(table.PlayerTiles(), 2);
    EXPECT_EQ(table.view().tableLoads, 1);

    // The computer's pass mark from the first round is still set, so this pass ends the match at
    // once. The computer is not asked again, which is why its own pass message appears just once
    // below.
    ASSERT_TRUE(ClickPass(game()));
    // Player 14 pips, computer 4: the computer wins the difference.
    EXPECT_EQ(messages(),
              (std::vector<RecordingView::Message>{
                  kComputerPasses,
                  {"Can't Play, Match Is Over",
                   "The player with the least points wins the difference of the opponent's points!"},
                  {"Match Is Over", " Computer Wins!"}}));
    EXPECT_EQ(s().Computer.TotalScore, 10);
    EXPECT_EQ(s().Player.TotalScore, 0);
    EXPECT_EQ(table.view().tableLoads, 2);
}

TEST_F(DrawPileTest, PassAnsweredByAPlayIsNotABlock) {
    table.GivePlayer({"21.ico", "65.ico"});
    table.GiveComputer({"64.ico", "30.ico", "10.ico"});
    ClickPass(game());
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(table.Records(), (std::vector<std::string>{"6682828", "4672728"}));
    // The computer's play leaves the player's mark standing; it is cleared when the player lays a
    // tile further down.
    EXPECT_EQ(s().Player.Passed, 1);
    EXPECT_EQ(s().Computer.Passed, 0);

    // The computer cannot lay 3-0 or 1-0 and passes; a play of the player comes in between.
    ClickPass(game());
    ASSERT_EQ(s().Computer.Passed, 1);
    table.Play(29, 28, 2);
    EXPECT_EQ(s().Player.Passed, 0);
    ASSERT_EQ(table.Records().size(), 3u);
    EXPECT_EQ(s().Computer.Passed, 1);  // passed again after the play
    // Drops the message of the computer's passes, so that the titles below come from the last pass
    // alone.
    table.view().Clear();
    // Both passed last, so this pass ends the match.
    ClickPass(game());
    EXPECT_EQ(table.view().Titles(),
              (std::vector<std::string>{"Can't Play, Match Is Over", "Match Is Over"}));
}

}  // namespace
}  // namespace dominoes
