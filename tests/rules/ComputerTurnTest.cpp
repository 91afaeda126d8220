/*
 * Runs single computer turns on tables laid by hand and checks which tile is laid where, what is
 * drawn, which messages appear and what state is left behind. Each test lays its records first,
 * fills the hands and, where drawing matters, the bone yard, then calls the turn step directly
 * with no player's click before it. A record is written as two pips, one more digit, then column
 * and row, so 5672728 is a 5-6 at column 27, row 28. Tests with a list of cases build a new table
 * for each case, because a turn changes hands, records and scores.
 */
#include "ClickFlow.h"
#include "TablePresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestTable.h"

namespace dominoes {
namespace {

using testing::RecordingView;
using testing::TestTable;

// Title and text are compared exactly, and the order in a list counts too, so the last-tile
// message has to come before the pass message.
const RecordingView::Message kComputerDrewLast{"Draw Pile Is Empty", "Computer Drew Last Domino!"};
const RecordingView::Message kComputerPasses{"Can't Play", "Computer Must Pass!"};

class ComputerTurnTest : public ::testing::Test {
protected:
    void SetUp() override { table.ClearForPlay(); }
    TableState& s() { return table.state(); }
    void Turn() { table.game().Steps().ComputerTurn(); }
    std::vector<RecordingView::Message>& messages() { return table.view().messages; }
    // The cursor has to be back at column 1, row 1 however the turn ended: tests call this after a
    // tile laid, a pass and a run of refused placements.
    void ExpectCursorAtRest() {
        EXPECT_EQ(s().board.Column(), 1);
        EXPECT_EQ(s().board.Row(), 1);
    }

    TestTable table;
};

// With the records in the outer loop, the 6-3 in slot 2 would meet the double six first and land
// at column 29. With the slots outside, 5-1 fails on entry 1, fits the 5 of entry 2 and goes to
// column 26 as entry 3.
TEST_F(ComputerTurnTest, SearchTriesEverySlotAgainstAllRecordsBeforeTheNextSlot) {
    table.Lay("6682828");
    table.Lay("5672728");
    // Slot 1 fits only the 5-6 (entry 2); slot 2 fits the double (entry 1).
    table.GiveComputer({"51.ico", "63.ico"});
    Turn();
    EXPECT_EQ(table.Picture(26, 28), "15h.ico");
    EXPECT_EQ(s().OpenEnds[3], ShortText("1572628"));
    EXPECT_TRUE(table.Picture(29, 28).empty());
    // The emptied slot stays as a gap: 6-3 remains in slot 2 and is not moved down.
    EXPECT_EQ(s().Computer.Hand[1], kBlank);
    EXPECT_FALSE(TablePresenter::Present(s()).Visible(ControlId::PicC(1)));
    EXPECT_TRUE(TablePresenter::Present(s()).ComputerPicture(1).Empty());
    EXPECT_EQ(s().Computer.Hand[2], ShortText("63.ico"));
    EXPECT_EQ(s().Computer.Passed, 0);
    EXPECT_TRUE(messages().empty());
    ExpectCursorAtRest();
}

// Draws follow the bone yard's order into the next slots. 2-0 and 3-1 have no 6 for the double
// six, so drawing goes on; 6-2 fits and stops it, leaving 5-4 at its old position 4 in the yard.
TEST_F(ComputerTurnTest, DrawsOneTileAtATimeUntilItCanPlay) {
    table.Lay("6682828");
    table.GiveComputer({"10.ico", "30.ico"});
    table.SetBoneYard({"20.ico", "31.ico", "62.ico", "54.ico"});
    Turn();
    EXPECT_EQ(s().Computer.Hand[3], ShortText("20.ico"));
    EXPECT_EQ(s().Computer.Hand[4], ShortText("31.ico"));
    EXPECT_EQ(TablePresenter::Present(s()).ComputerPicture(4), ShortText("back.ico"));
    // The third draw, 6-2, went to slot 5 and was laid at once.
    EXPECT_EQ(s().Computer.Hand[5], kBlank);
    EXPECT_FALSE(TablePresenter::Present(s()).Visible(ControlId::PicC(5)));
    EXPECT_EQ(s().OpenEnds[2], ShortText("2672728"));
    EXPECT_EQ(s().BoneYardCount(), 1);
    EXPECT_EQ(s().BoneYard[4], ShortText("54.ico"));
    EXPECT_EQ(table.CaptionOf(Caption::lblLeft), "1  Left");
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(s().Computer.Passed, 0);
    ExpectCursorAtRest();
}

// Taking the last tile does not end the turn. With 2-0 nothing fits and a pass is counted; with
// 6-2 the tile becomes the second record and no pass is counted. In both cases the draw pile gives
// way to the Pass button.
TEST_F(ComputerTurnTest, LastTileDrawnThenPlayedOrPassedInTheSameTurn) {
    struct Case {
        const char* last;
        std::vector<RecordingView::Message> messages;
        int passed;
        int records;
    };
    const Case cases[] = {
        {"20.ico", {kComputerDrewLast, kComputerPasses}, 1, 1},
        {"62.ico", {kComputerDrewLast}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        TestTable t;
        t.ClearForPlay();
        t.Lay("6682828");
        t.GiveComputer({"10.ico", "30.ico"});
        t.SetBoneYard({c.last});
        t.game().Steps().ComputerTurn();
        EXPECT_EQ(t.view().messages, c.messages);
        EXPECT_EQ(t.state().Computer.Passed, c.passed);
        EXPECT_EQ(t.Records().size(), static_cast<std::size_t>(c.records));
        EXPECT_TRUE(TablePresenter::Present(t.state()).Visible(Control::cmdPass));
        EXPECT_FALSE(TablePresenter::Present(t.state()).Visible(Control::picDrawPile));
        EXPECT_EQ(t.state().BoneYardCount(), 0);
    }
}

TEST_F(ComputerTurnTest, WithThePassButtonShownItPassesWithoutDrawing) {
    table.Lay("6682828");
    table.GiveComputer({"10.ico", "30.ico"});
    Turn();
    EXPECT_EQ(messages(), std::vector<RecordingView::Message>{kComputerPasses});
    EXPECT_EQ(s().Computer.Passed, 1);
    EXPECT_EQ(table.ComputerTiles(), 2);
    // Slot 3 still blank shows that the hand did not grow before the pass.
    EXPECT_EQ(s().Computer.Hand[3], kBlank);
    EXPECT_EQ(table.Records().size(), 1u);
    ExpectCursorAtRest();
}

TEST_F(ComputerTurnTest, RefusedPlacementsLeaveTheBoardAndKeepTheLastPairTried) {
    // The double six is closed on all four sides; 6-2 shares a pip with every tile but fits
    // nowhere, 2-0 shares none.
    table.Lay("6682828");
    table.Lay("5672728");
    table.Lay("6472928");
    table.Lay("3682827");
    table.Lay("6182829");
    table.GiveComputer({"62.ico", "20.ico"});
    Turn();
    EXPECT_EQ(messages(), std::vector<RecordingView::Message>{kComputerPasses});
    EXPECT_EQ(s().board.LaidCells().size(), 5u);
    // 6-2 is refused at five records in turn, so the last pair kept is 6-2 with the fifth. 2-0
    // comes later in the hand but shares no pip, so it must not replace that pair.
    EXPECT_EQ(s().TileInPlay, ShortText("62.ico"));
    EXPECT_EQ(s().TargetEnd, ShortText("6182829"));
    EXPECT_EQ(s().PlayResult, 0);
    EXPECT_EQ(table.ComputerTiles(), 2);
    ExpectCursorAtRest();
}

// Both tiles are playable, so the choice is down to skill. Swapping the two slots must leave the
// Expert's choice alone but change the Beginner's. The 1-1 fits neither end and keeps the hand
// from running out.
TEST_F(ComputerTurnTest, ExpertPlaysItsHighestNumberedTileBeginnerItsLowestSlot) {
    struct Case {
        Menu skill;
        const char* slot1;
        const char* slot2;
        const char* laid;  // the tile now gone from the hand
    };
    // A lying 5-0 at the centre: 5-5 stands on its left, 6-0 lies on its right.
    const Case cases[] = {
        {Menu::mnuExpert, "55.ico", "60.ico", "60.ico"},
        {Menu::mnuExpert, "60.ico", "55.ico", "60.ico"},
        {Menu::mnuBeginner, "55.ico", "60.ico", "55.ico"},
        {Menu::mnuBeginner, "60.ico", "55.ico", "60.ico"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.skill == Menu::mnuExpert ? "Expert " : "Beginner ")
                                          << c.slot1 << " " << c.slot2);
        TestTable t;
        t.ClearForPlay();
        t.SetSkill(c.skill);
        t.Lay("5072828");
        t.GiveComputer({c.slot1, c.slot2, "11.ico"});
        t.game().Steps().ComputerTurn();
        // Each case expects one side filled and the other empty, so laying the other tile fails
        // both picture checks.
        const bool sixBlank = std::string(c.laid) == "60.ico";
        EXPECT_EQ(t.Picture(29, 28), sixBlank ? "06h.ico" : "");
        EXPECT_EQ(t.Picture(27, 28), sixBlank ? "" : "55.ico");
        EXPECT_EQ(t.Records().size(), 2u);
        EXPECT_EQ(t.ComputerTiles(), 2);
    }
}

// The hand is put in falling order with its gaps closed: slots 2, 5 and 9 become 6-4, 3-0 and 1-0
// in slots 1 to 3. After 6-4 is laid from slot 1, the hand is not closed up again.
TEST_F(ComputerTurnTest, ExpertHandIsSortedBeforeTheSearch) {
    table.SetSkill(Menu::mnuExpert);
    table.Lay("6682828");
    table.PutComputer(2, "10.ico");
    table.PutComputer(5, "30.ico");
    table.PutComputer(9, "64.ico");
    Turn();
    EXPECT_EQ(s().OpenEnds[2], ShortText("4672728"));
    EXPECT_EQ(s().Computer.Hand[1], kBlank);
    EXPECT_EQ(s().Computer.Hand[2], ShortText("30.ico"));
    EXPECT_EQ(s().Computer.Hand[3], ShortText("10.ico"));
    EXPECT_EQ(s().Computer.Hand[9], kBlank);
}

// 5-4 fits both ends: its 5 at the double five, column 30, and its 4 at the 4-6, column 26. The
// search goes by entry number and not by laying order, so entry 1 wins.
TEST_F(ComputerTurnTest, BigSixSpinnerIsOfferedTheTileFirst) {
    table.SetVersion(Menu::mnuBigSix);
    // Opening 6-5 in entry 2, then 4-6 on its left, then the double five on its right: the
    // spinner was laid last but sits in entry 1.
    table.LayAt(2, "6572828");
    table.LayAt(3, "4672728");
    table.LayAt(1, "5582928");
    table.GiveComputer({"54.ico", "20.ico"});
    Turn();
    EXPECT_EQ(table.Picture(30, 28), "54h.ico");
    EXPECT_TRUE(table.Picture(26, 28).empty());
    EXPECT_EQ(s().OpenEnds[4], ShortText("5473028"));
}

TEST_F(ComputerTurnTest, LayingItsLastTileEndsTheMatch) {
    struct Case {
        Menu version;
        int computerTotal;
        int phase;
    };
    // The computer lays 6-3 left of the double six; the player keeps 2-1 and 4-3 (10 pips).
    // Big Six: 3 + 12 = 15 counted first, then 10 + 15.
    const Case cases[] = {{Menu::mnuClassic, 10, 1}, {Menu::mnuBigSix, 25, 3}};
    for (const Case& c : cases) {
        TestTable t;
        t.ClearForPlay();
        t.SetVersion(c.version);
        t.Lay("6682828");
        t.GivePlayer({"21.ico", "43.ico"});
        // The one tile sits in slot 5, so the end of the match has to depend on the whole hand
        // being empty, not on slot 1.
        t.PutComputer(5, "63.ico");
        t.game().Steps().ComputerTurn();
        EXPECT_EQ(t.view().messages,
                  (std::vector<RecordingView::Message>{{"Match Is Over", " Computer Wins!"}}));
        EXPECT_EQ(t.state().Computer.TotalScore, c.computerTotal);
        EXPECT_EQ(t.state().Player.TotalScore, 0);
        EXPECT_EQ(t.PhaseNumber(), c.phase);
        EXPECT_EQ(t.view().tableLoads, 2);
    }
}

}  // namespace
}  // namespace dominoes
