/*
 * Checks how a match opens: with the highest double in either hand, with a redeal when there is
 * none, or in Big Six with a tile of the side whose turn it is to open. The tests arrange hands
 * and phase on a TestTable, run the opening by a direct step, a click or a whole round of picking,
 * then read the table state, the presenter's look and the messages the view recorded. A record
 * such as 4482828 gives the two pips, 8 for upright or 7 for lying, then column 28 and row 28.
 */
#include "Opening.h"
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

constexpr const char* kPlayerDrewIt = "You drew the highest double, Computer played, it's your turn.";
constexpr const char* kComputerDrewIt = "The Computer drew the highest double, now it's your turn.";
constexpr const char* kHighestDouble = "Highest Double Goes First";
// What the view reports, in this order, when a new deal replaces the table. Both redeal tests
// expect it right after the "Sorry!" message.
const std::vector<std::string> kRebuild = {"close", "interstitial", "table", "hide-interstitial"};

// Clicks the lowest-numbered face-down tile still shown until picking ends, searching again from 1
// after every click. The inner loop has no upper bound: it relies on a face-down tile being shown
// for as long as Picking() holds. The last pick also runs the opening, so callers find the table
// already opened or waiting for the player.
void PickUntilDone(TestTable& table) {
    while (table.game().Picking()) {
        int k = 1;
        while (!table.Shown(ControlId::PicD(k))) ++k;
        ClickFaceDownTile(table.game(), k);
    }
}

// One hidden control is enough for false, so a true result means the whole panel is up. The
// negated result would not prove that the whole panel is hidden.
bool ScorePanelShown(const TableState& s) {
    for (Control c : {Control::lblMatch, Control::lblCompMS, Control::lblCMS, Control::lblYourMS,
                      Control::lblYMS, Control::lblTotal, Control::lblCompTS, Control::lblCTS,
                      Control::lblYourTS, Control::lblYTS}) {
        if (!TablePresenter::Present(s).Visible(c)) return false;
    }
    return true;
}

// Uses EXPECT, so a failure here is reported and the calling test goes on with its remaining
// checks.
void ExpectPlayFieldSetUp(const TableState& s) {
    const Controls look = TablePresenter::Present(s);
    EXPECT_TRUE(look.Visible(Control::grdPlayField));
    // Scrolled so that the centre cell, where the opening tile lies, is in view.
    EXPECT_EQ(look.FirstVisible(), (Board::Cell{19, 25}));
}

// Hands arranged by hand after picking; the play field still hidden, as when picking ends.
class OpeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        table.ClearForPlay();
        s().FieldShown = false;
    }
    TableState& s() { return table.state(); }
    RecordingView& view() { return table.view(); }

    TestTable table;
};

TEST_F(OpeningTest, HighestDoubleDecidesWhoOpensAndWithWhich) {
    struct Case {
        const char* name;
        std::vector<const char*> player;
        std::vector<const char*> computer;
        bool playerLeads;
        // Slots count from 1, in the order the hand is listed.
        int openingSlot;  // holder's slot of the opening double
        const char* record;
    };
    // Where the player leads, the computer's hand has no tile with the opening pip: against the
    // four-four it holds 3-3, 6-5, 3-1, 1-0 and 2-0. That keeps its tile count unchanged for the
    // check at the end. Where the computer leads, the turn passes to the player, so a matching
    // tile such as the 6-1 against the six-six stays in the hand.
    const Case cases[] = {
        {"player's four-four beats three-three", {"21.ico", "44.ico", "22.ico", "61.ico", "50.ico"},
         {"33.ico", "65.ico", "31.ico", "10.ico", "20.ico"}, true, 2, "4482828"},
        {"computer's six-six beats anything", {"55.ico", "44.ico", "00.ico", "61.ico", "50.ico"},
         {"43.ico", "21.ico", "10.ico", "32.ico", "66.ico"}, false, 5, "6682828"},
        {"double blank decides when no other double", {"61.ico", "00.ico", "43.ico", "52.ico", "30.ico"},
         {"62.ico", "51.ico", "54.ico", "21.ico", "31.ico"}, true, 2, "0082828"},
        {"computer's double blank", {"61.ico", "65.ico", "43.ico", "52.ico", "30.ico"},
         {"62.ico", "10.ico", "00.ico", "21.ico", "31.ico"}, false, 3, "0082828"},
        {"double one beats the double blank", {"61.ico", "00.ico", "43.ico", "52.ico", "30.ico"},
         {"62.ico", "10.ico", "11.ico", "21.ico", "31.ico"}, false, 3, "1182828"},
        {"highest of several doubles in slot nine",
         {"22.ico", "33.ico", "10.ico", "20.ico", "30.ico", "40.ico", "50.ico", "60.ico", "55.ico"},
         {"44.ico", "21.ico", "31.ico", "41.ico", "61.ico", "32.ico", "42.ico", "43.ico", "62.ico"},
         true, 9, "5582828"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A table of its own for each case, so no tile, message or phase is carried over from the
        // case before; the fixture's table is not used here.
        TestTable t;
        t.ClearForPlay();
        TableState& st = t.state();
        st.FieldShown = false;
        int k = 1;
        for (const char* name : c.player) t.PutPlayer(k++, name);
        k = 1;
        for (const char* name : c.computer) t.PutComputer(k++, name);
        // The first two digits of the record name the picture: "4482828" gives "44" and so
        // "44.ico". There is no h in the name because the double stands upright here.
        const std::string openingTile = std::string(c.record).substr(0, 2) + ".ico";

        t.game().Steps().OpenWithHighestDouble();

        // Stops the test before messages[0] is read from an empty list. The first message alone is
        // compared, because a computer that can neither play nor draw adds messages of its own
        // after it.
        ASSERT_FALSE(t.view().messages.empty());
        EXPECT_EQ(t.view().messages[0],
                  (RecordingView::Message{kHighestDouble, c.playerLeads ? kPlayerDrewIt : kComputerDrewIt}));
        EXPECT_EQ(t.Picture(28, 28), openingTile);
        EXPECT_EQ(st.OpenEnds[1], ShortText(c.record));
        const std::optional<Tile>& slot = c.playerLeads ? st.Player.Hand[c.openingSlot] : st.Computer.Hand[c.openingSlot];
        // The double leaves a gap where it was arranged: the six-six in the computer's slot 5
        // leaves slot 5 blank. This opening does not sort the hand first, unlike
        // ComputerOpensMatch, which empties slot 1.
        EXPECT_EQ(slot, kBlank);
        const int control = c.playerLeads ? ControlId::ImgP(c.openingSlot) : ControlId::PicC(c.openingSlot);
        EXPECT_FALSE(TablePresenter::Present(st).Visible(control));
        EXPECT_EQ(st.GamePhase, Phase::Playing);
        EXPECT_TRUE(ScorePanelShown(st));
        ExpectPlayFieldSetUp(st);
        EXPECT_EQ(st.board.Column(), 1);
        EXPECT_EQ(st.board.Row(), 1);
        // The other side's hand is untouched by the opening (the computer answered nothing it
        // could play here, with no bone yard to draw from).
        if (c.playerLeads) {
            EXPECT_EQ(t.ComputerTiles(), static_cast<int>(c.computer.size()));
        } else {
            EXPECT_EQ(t.PlayerTiles(), static_cast<int>(c.player.size()));
        }
    }
}

TEST_F(OpeningTest, PlayerLeadsThenTheComputerAnswersAfterTheMessage) {
    // Four-four beats the computer's three-three. Of the computer's tiles the 4-1 alone has a
    // four, so it goes to the left at column 27 with its 1 outward, recorded as 1472728, and the
    // three-three stays in the hand.
    table.GivePlayer({"44.ico", "22.ico", "61.ico"});
    table.GiveComputer({"33.ico", "41.ico"});
    table.SetBoneYard({"65.ico"});
    table.game().Steps().OpenWithHighestDouble();
    // The computer laid its 4-1 against the double four within the same call.
    EXPECT_EQ(table.Records(), (std::vector<std::string>{"4482828", "1472728"}));
    EXPECT_EQ(table.ComputerTiles(), 1);
    EXPECT_EQ(view().messages,
              (std::vector<RecordingView::Message>{{kHighestDouble, kPlayerDrewIt}}));
    // The answer came from the hand, so the one tile of the bone yard was not drawn.
    EXPECT_EQ(table.CaptionOf(Caption::lblLeft), "1 Left");
}

TEST_F(OpeningTest, ComputerAnswerMessagesFollowTheOpeningMessage) {
    // The double five leads, and neither 3-1 nor 4-2 has a five, which forces the computer to
    // draw.
    table.GivePlayer({"55.ico", "21.ico"});
    table.GiveComputer({"31.ico", "42.ico"});
    table.SetBoneYard({"60.ico"});  // the computer draws it, cannot lay it, and passes
    table.game().Steps().OpenWithHighestDouble();
    EXPECT_EQ(view().Titles(), (std::vector<std::string>{kHighestDouble, "Draw Pile Is Empty",
                                                         "Can't Play"}));
    EXPECT_EQ(s().Computer.Passed, 1);
}

TEST_F(OpeningTest, EndToEndLaysTheOpeningDoubleLying) {
    table.SetVersion(Menu::mnuE2E);
    table.GivePlayer({"21.ico", "66.ico"});
    table.GiveComputer({"33.ico", "43.ico"});
    table.game().Steps().OpenWithHighestDouble();
    // Lying shows twice: as the h in the picture name and as the 7 in the record, where the other
    // versions have 66.ico and 8.
    EXPECT_EQ(table.Picture(28, 28), "66h.ico");
    EXPECT_EQ(s().OpenEnds[1], ShortText("6672828"));
}

TEST_F(OpeningTest, BigSixCountsTheOpeningDoubleForTheSideThatLaidIt) {
    struct Case {
        bool playerLeads;
        Menu version;
        int playerPoints;
        int computerPoints;
    };
    // A double five alone at the centre shows ten.
    const Case cases[] = {
        {true, Menu::mnuBigSix, 10, 0},
        {false, Menu::mnuBigSix, 0, 10},
        {true, Menu::mnuClassic, 0, 0},
        {false, Menu::mnuE2E, 0, 0},
    };
    // The side that does not lead holds 3-1 and 4-2, neither with a five, so whatever is counted
    // comes from the opening double alone: 5 + 5 = 10 in Big Six and nothing in Classic or End to
    // End.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerLeads ? "player leads" : "computer leads");
        TestTable t;
        t.ClearForPlay();
        t.SetVersion(c.version);
        // The other side holds nothing it can lay, and the bone yard is empty.
        if (c.playerLeads) {
            t.GivePlayer({"55.ico", "21.ico"});
            t.GiveComputer({"31.ico", "42.ico"});
        } else {
            t.GivePlayer({"31.ico", "42.ico"});
            t.GiveComputer({"55.ico", "21.ico"});
        }
        t.game().Steps().OpenWithHighestDouble();
        EXPECT_EQ(t.state().Player.CountPoints, c.playerPoints);
        EXPECT_EQ(t.state().Computer.CountPoints, c.computerPoints);
        EXPECT_EQ(t.CaptionOf(Caption::lblYMS), std::to_string(c.playerPoints));
        EXPECT_EQ(t.CaptionOf(Caption::lblCMS), std::to_string(c.computerPoints));
    }
}

TEST_F(OpeningTest, NoDoubleRedealsAsNewGameWhenBothTotalsAreZero) {
    TestTable t;  // fresh table: the phase has never been set
    t.PutPlayer(1, "65.ico");
    t.PutPlayer(2, "43.ico");
    t.PutComputer(1, "21.ico");
    t.PutComputer(2, "10.ico");
    // Drops what the view recorded while the table was set up, so that the events compared below
    // begin with the message.
    t.view().Clear();
    t.game().Steps().OpenWithHighestDouble();
    ASSERT_EQ(t.view().messages.size(), 1u);
    EXPECT_EQ(t.view().messages[0],
              (RecordingView::Message{"Sorry!", "There were no double dominoes selected, draw again!"}));
    std::vector<std::string> expected = {"message:Sorry!"};
    expected.insert(expected.end(), kRebuild.begin(), kRebuild.end());
    EXPECT_EQ(t.view().events, expected);
    EXPECT_EQ(t.state().GamePhase, Phase::Playing);  // set by the new game
    EXPECT_TRUE(t.game().Picking());
    // The 6-5 put here is gone and picking has begun again, which shows that a fresh deal took the
    // place of the arranged hands.
    EXPECT_EQ(t.state().Player.Hand[1], kBlank);
    EXPECT_TRUE(t.state().board.LaidCells().empty());
}

TEST_F(OpeningTest, NoDoubleRedealsAsNextMatchWhenATotalIsNotZero) {
    TestTable t;
    // One total other than zero is enough to make the redeal a next match. The view's events are
    // the same as for a new game, so the kept 30 and the untouched phase are what tell the two
    // apart.
    t.state().Computer.TotalScore = 30;
    t.PutPlayer(1, "65.ico");
    t.PutComputer(1, "21.ico");
    t.view().Clear();
    t.game().Steps().OpenWithHighestDouble();
    std::vector<std::string> expected = {"message:Sorry!"};
    expected.insert(expected.end(), kRebuild.begin(), kRebuild.end());
    EXPECT_EQ(t.view().events, expected);
    EXPECT_EQ(t.state().Computer.TotalScore, 30);
    EXPECT_EQ(t.state().Player.TotalScore, 0);
    EXPECT_FALSE(t.state().GamePhase.has_value());  // the next match keeps the phase
    EXPECT_TRUE(t.game().Picking());
}

// ---- Big Six openings by the winner of the previous match ----

TEST_F(OpeningTest, PlayerStartsMatchAsksForATileAndWaits) {
    // Goes through real picking instead of arranged hands, because the request to the player has
    // to come from the last pick itself.
    TestTable t(5);
    t.SetVersion(Menu::mnuBigSix);
    t.state().GamePhase = Phase::PlayerOpensNext;
    PickUntilDone(t);
    const TableState& st = t.state();
    EXPECT_EQ(t.view().messages,
              (std::vector<RecordingView::Message>{
                  {"Player Starts the Game",
                   "Select the domino you want to play by clicking once on the domino."}}));
    ExpectPlayFieldSetUp(st);
    // The phase stays until the player clicks a tile; that click is then taken as the opening, as
    // the next tests show.
    EXPECT_EQ(st.GamePhase, Phase::PlayerOpensNext);
    EXPECT_TRUE(st.board.LaidCells().empty());
    EXPECT_FALSE(TablePresenter::Present(st).Visible(Control::lblLeft));
    EXPECT_FALSE(TablePresenter::Present(st).Visible(Control::lblCMS));
    // Nothing is laid yet, so both sides still hold all five tiles they were dealt.
    EXPECT_EQ(t.PlayerTiles(), 5);
    EXPECT_EQ(t.ComputerTiles(), 5);
}

TEST_F(OpeningTest, PlayerOpensWithADoubleFromSlotThreeAndTheComputerAnswers) {
    table.SetVersion(Menu::mnuBigSix);
    s().GamePhase = Phase::PlayerOpensNext;
    // The player may open with a tile other than the first: slot 3 holds the 4-4, and the click
    // has to take that one.
    table.GivePlayer({"61.ico", "52.ico", "44.ico", "20.ico", "30.ico"});
    table.GiveComputer({"43.ico", "21.ico"});
    table.SetBoneYard({"65.ico", "10.ico"});
    EXPECT_TRUE(ClickPlayerTile(table.game(), 3));
    EXPECT_FALSE(TablePresenter::Present(s()).Visible(ControlId::ImgP(3)));
    EXPECT_TRUE(TablePresenter::Present(s()).PlayerPicture(3).Empty());
    EXPECT_EQ(s().Player.Hand[3], kBlank);
    EXPECT_EQ(table.Picture(28, 28), "44.ico");
    EXPECT_EQ(s().OpenEnds[1], ShortText("4482828"));
    // The computer's 4-3 followed without another click, stored from entry 2 on.
    EXPECT_EQ(table.Records(), (std::vector<std::string>{"4482828", "3472728"}));
    EXPECT_EQ(s().GamePhase, Phase::Playing);
    EXPECT_EQ(s().Player.Passed, 0);
    EXPECT_TRUE(ScorePanelShown(s()));
    // The computer's 4-3 came from its hand, so both tiles of the bone yard are left.
    EXPECT_EQ(table.CaptionOf(Caption::lblLeft), "2 Left");
    EXPECT_TRUE(view().messages.empty());
}

// A tile that is no double opens lying and goes into entry 2, which leaves entry 1 free for the
// first double laid later. Here the computer's 5-5 follows at once, standing across the line at
// column 27 beside the five of the 5-0.
TEST_F(OpeningTest, PlayerOpensWithANonDoubleLyingInEntryTwoAndScoresIt) {
    table.SetVersion(Menu::mnuBigSix);
    s().GamePhase = Phase::PlayerOpensNext;
    table.GivePlayer({"61.ico", "50.ico", "44.ico"});
    table.GiveComputer({"55.ico", "21.ico"});
    ClickPlayerTile(table.game(), 2);
    EXPECT_EQ(table.Picture(28, 28), "50h.ico");
    EXPECT_EQ(s().OpenEnds[2], ShortText("5072828"));
    EXPECT_EQ(s().Player.Hand[2], kBlank);
    EXPECT_EQ(s().Player.CountPoints, 5);  // 5 + 0 at the centre
    // The computer's double five is the first double: it takes entry 1, the spinner.
    EXPECT_EQ(s().OpenEnds[1], ShortText("5582728"));
    EXPECT_EQ(table.Picture(27, 28), "55.ico");
}

TEST_F(OpeningTest, PlayerOpeningIsLaidAsInBigSixAfterTheVersionWasChanged) {
    table.SetVersion(Menu::mnuBigSix);
    s().GamePhase = Phase::PlayerOpensNext;
    table.GivePlayer({"50.ico", "44.ico"});
    table.GiveComputer({"31.ico"});
    // The phase was set under Big Six and outlasts the change to Classic. The 5-0 is still laid
    // lying in entry 2 and still counts 5.
    ClickMenu(table.game(), Menu::mnuClassic);
    ClickPlayerTile(table.game(), 1);
    // The computer's 3-1 does not fit the 5-0, so no double has been laid and entry 1 stays
    // unused.
    EXPECT_EQ(s().OpenEnds[1], kNA);
    EXPECT_EQ(s().OpenEnds[2], ShortText("5072828"));
    EXPECT_EQ(s().Player.CountPoints, 5);
    EXPECT_EQ(s().GamePhase, Phase::Playing);
}

TEST_F(OpeningTest, ComputerOpensWithItsHighestTile) {
    struct Case {
        const char* name;
        std::vector<const char*> hand;
        const char* picture;
        int entry;
        const char* record;
        int points;
    };
    // The points follow from the pips: 6 + 6 = 12, 6 + 5 = 11 and 1 + 0 = 1 count nothing, while 5
    // + 0 = 5 counts five.
    const Case cases[] = {
        {"double six, upright in entry 1", {"21.ico", "43.ico", "66.ico", "00.ico", "65.ico"},
         "66.ico", 1, "6682828", 0},
        {"six-five before double five, lying in entry 2", {"55.ico", "00.ico", "65.ico", "10.ico"},
         "65h.ico", 2, "6572828", 0},
        {"double blank never opens while other tiles are held", {"00.ico", "10.ico"},
         "10h.ico", 2, "1072828", 0},
        {"five-blank scores five", {"00.ico", "50.ico", "21.ico", "30.ico"}, "50h.ico", 2, "5072828", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTable t;
        t.ClearForPlay();
        t.SetVersion(Menu::mnuBigSix);
        t.state().GamePhase = Phase::ComputerOpensNext;
        // Set to 1 beforehand, so that the 0 expected below shows the opening clearing it.
        t.state().Player.Passed = 1;
        int k = 1;
        for (const char* name : c.hand) t.PutComputer(k++, name);
        t.GivePlayer({"62.ico"});
        t.game().Steps().ComputerOpensMatch();
        const TableState& st = t.state();
        EXPECT_EQ(t.Picture(28, 28), c.picture);
        EXPECT_EQ(st.OpenEnds[c.entry], ShortText(c.record));
        // The player's 6-2 would fit the six-six or the 6-5, but the opening ends with the
        // computer's tile and waits for the player.
        EXPECT_EQ(t.Records().size(), 1u);
        // The hand is sorted highest first before the opening, so the tile laid leaves slot 1
        // wherever it was put: the six-six started in slot 3.
        EXPECT_EQ(st.Computer.Hand[1], kBlank);
        EXPECT_FALSE(TablePresenter::Present(st).Visible(ControlId::PicC(1)));
        EXPECT_EQ(t.ComputerTiles(), static_cast<int>(c.hand.size()) - 1);
        EXPECT_EQ(st.Computer.CountPoints, c.points);
        EXPECT_EQ(st.GamePhase, Phase::Playing);
        EXPECT_EQ(st.Player.Passed, 0);
        EXPECT_EQ(st.board.Column(), 1);
        EXPECT_EQ(st.board.Row(), 1);
        EXPECT_TRUE(ScorePanelShown(st));
        ExpectPlayFieldSetUp(st);
        EXPECT_TRUE(t.view().messages.empty());
    }
}

TEST_F(OpeningTest, ComputerOpensSortedEvenAsBeginner) {
    table.SetVersion(Menu::mnuBigSix);
    table.SetSkill(Menu::mnuBeginner);
    s().GamePhase = Phase::ComputerOpensNext;
    // The tiles sit in slots 2, 4 and 6, lowest first, so sorting has to close the gaps as well as
    // reverse the order. 5-3 moves to slot 1 and is laid, which leaves 3-1 in slot 2 and 0-0 in
    // slot 3.
    table.PutComputer(2, "00.ico");
    table.PutComputer(4, "31.ico");
    table.PutComputer(6, "53.ico");
    table.game().Steps().ComputerOpensMatch();
    EXPECT_EQ(s().OpenEnds[2], ShortText("5372828"));
    EXPECT_EQ(s().Computer.Hand[2], ShortText("31.ico"));
    EXPECT_EQ(s().Computer.Hand[3], ShortText("00.ico"));
}

TEST_F(OpeningTest, BoneYardCaptionAfterABigSixOpeningShowsTheDeal) {
    struct Case {
        Menu draw;
        const char* caption;
    };
    // Of the 28 tiles both hands take their share: 28 - 2 * 5 = 18, 28 - 2 * 7 = 14 and 28 - 2 * 9
    // = 10. The opening draws nothing, so the caption shows exactly what the deal left.
    const Case cases[] = {{Menu::mnu5Doms, "18 Left"}, {Menu::mnu7Doms, "14 Left"},
                          {Menu::mnu9Doms, "10 Left"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        TestTable t(3);
        t.SetVersion(Menu::mnuBigSix);
        ClickMenu(t.game(), c.draw);
        t.state().GamePhase = Phase::ComputerOpensNext;
        PickUntilDone(t);
        EXPECT_EQ(t.Records().size(), 1u);
        EXPECT_TRUE(TablePresenter::Present(t.state()).Visible(Control::lblLeft));
        EXPECT_EQ(t.CaptionOf(Caption::lblLeft), c.caption);
    }
}

TEST_F(OpeningTest, BoneYardCaptionAfterAHighestDoubleOpeningByTheComputer) {
    // Seeds whose deal gives the computer the highest double, so that no answer follows.
    struct Case {
        Menu draw;
        const char* caption;
    };
    const Case cases[] = {{Menu::mnu5Doms, "18 Left"}, {Menu::mnu7Doms, "14 Left"},
                          {Menu::mnu9Doms, "10 Left"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        bool found = false;
        // Tries deals until the computer lays the first tile, then checks that one and stops.
        // After a player's opening the computer could draw for its answer, and the caption would
        // no longer show the bare deal.
        for (std::uint32_t seed = 1; seed < 200 && !found; ++seed) {
            TestTable t(seed);
            ClickMenu(t.game(), c.draw);
            PickUntilDone(t);
            // The test for an empty list has to come first, since front() needs an element.
            if (t.view().laid.empty() || t.view().laid.front().seat != Seat::Computer) continue;
            found = true;
            EXPECT_EQ(t.CaptionOf(Caption::lblLeft), c.caption);
        }
        // Without this the case would pass with nothing checked if none of the seeds 1 to 199 let
        // the computer open.
        EXPECT_TRUE(found);
    }
}

}  // namespace
}  // namespace dominoes
