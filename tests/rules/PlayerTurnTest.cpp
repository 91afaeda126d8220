/*
 * Plays the human player's turn through clicks: a cell is chosen first, then a tile in the hand,
 * and the computer's answer runs inside that same tile click. The tests lay out a position, act on
 * it, then compare messages, state, board and records. In a record such as 5672728 the first two
 * digits are the pips as they lie and the last four are column 27 and row 28. The hands matter as
 * much as the board: a spare tile keeps a match from ending, and a computer hand that fits no open
 * end keeps its answer out of the records.
 */
#include "ClickFlow.h"
#include "TablePresenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TestTable.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using testing::RecordingView;
using testing::TestTable;

const RecordingView::Message kReminder{"Reminder", "Click on the area first, then the domino."};
const RecordingView::Message kCantBePlayed{
    "Domino Can't Be Played", "Select a domino that can be played or go to the Draw Pile."};
const RecordingView::Message kComputerPasses{"Can't Play", "Computer Must Pass!"};

// A match in play with an empty bone yard (the pass button shown).
class PlayerTurnTest : public ::testing::Test {
protected:
    void SetUp() override { table.ClearForPlay(); }
    TableState& s() { return table.state(); }
    Game& game() { return table.game(); }
    std::vector<RecordingView::Message>& messages() { return table.view().messages; }

    TestTable table;
};

// The 6-5 in slot 1 would fit the double six, so only the missing cell can hold it back. The three
// cases reach that state from a fresh table, from a refused cell and from a refused tile, which
// shows that neither refusal leaves a usable choice behind.
TEST_F(PlayerTurnTest, HandClickWithoutAChosenCellRemindsAndChangesNothingButTheCursor) {
    struct Case {
        const char* name;
        std::function<void(TestTable&)> before;
    };
    const Case cases[] = {
        {"no cell chosen", [](TestTable&) {}},
        {"after a refused cell", [](TestTable& t) { ClickCell(t.game(), 40, 40); }},
        {"after a refused tile", [](TestTable& t) { t.Play(27, 28, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTable t;
        t.ClearForPlay();
        t.Lay("6682828");
        t.GivePlayer({"65.ico", "43.ico"});
        t.GiveComputer({"64.ico"});
        c.before(t);
        // Drops what the preparing step reported, so the comparison below sees only the reminder
        // from the hand click.
        t.view().Clear();
        // Moves the cursor off its resting place first; otherwise finding it at column 1, row 1
        // would not prove that the click put it there.
        t.state().board.MoveTo(30, 30);
        EXPECT_TRUE(ClickPlayerTile(t.game(), 1));
        EXPECT_EQ(t.view().messages, std::vector<RecordingView::Message>{kReminder});
        EXPECT_EQ(t.state().board.Column(), 1);
        EXPECT_EQ(t.state().board.Row(), 1);
        EXPECT_EQ(t.state().Player.Hand[1], ShortText("65.ico"));
        EXPECT_EQ(t.PlayerTiles(), 2);
        EXPECT_EQ(t.ComputerTiles(), 1);
        EXPECT_EQ(t.Records(), std::vector<std::string>{"6682828"});
        EXPECT_EQ(t.state().board.LaidCells().size(), 1u);
    }
}

// The 4-3 has no 6 to match the double six, so the refusal comes from the pips and not from the
// choice of cell.
TEST_F(PlayerTurnTest, TileTheRulesRefuseStaysInItsSlotAndUsesUpTheCell) {
    table.Lay("6682828");
    table.GivePlayer({"65.ico", "43.ico"});
    table.GiveComputer({"64.ico"});
    table.Play(27, 28, 2);
    EXPECT_EQ(messages(), std::vector<RecordingView::Message>{kCantBePlayed});
    EXPECT_EQ(s().Player.Hand[2], ShortText("43.ico"));
    EXPECT_TRUE(TablePresenter::Present(s()).Visible(ControlId::ImgP(2)));
    EXPECT_EQ(TablePresenter::Present(s()).PlayerPicture(2), ShortText("43.ico"));
    // A refusal by the rules comes after the attempt is noted: the tile and the end it was tried
    // against stay in the state, while the result is 0 and the chosen spot is cleared. The next
    // tile therefore needs a new cell click.
    EXPECT_EQ(s().TileInPlay, ShortText("43.ico"));
    EXPECT_EQ(s().TargetEnd, ShortText("6682828"));
    EXPECT_EQ(s().PlayResult, 0);
    EXPECT_EQ(s().SpotChosen, 0);
    // The placement's last probe was the cell below the double.
    EXPECT_EQ(s().board.Column(), 28);
    EXPECT_EQ(s().board.Row(), 29);
    EXPECT_EQ(s().board.LaidCells().size(), 1u);
    EXPECT_EQ(table.Records(), std::vector<std::string>{"6682828"});
    EXPECT_EQ(table.ComputerTiles(), 1);  // no computer turn
}

// The pass lets the computer move between the player's cell click and tile click. The 6-5 would
// still match the double at the chosen cell, so its refusal shows that the earlier choice did not
// survive the pass.
TEST_F(PlayerTurnTest, CellChosenBeforeAPassIsRefusedWithoutTouchingTheLastPlay) {
    table.Lay("6682828");
    table.GivePlayer({"65.ico", "21.ico"});
    table.GiveComputer({"64.ico", "33.ico"});
    ASSERT_TRUE(ClickCell(game(), 29, 28));
    ASSERT_TRUE(ClickPass(game()));  // the computer lays its 6-4 and rests the cursor
    ASSERT_EQ(table.Records(), (std::vector<std::string>{"6682828", "4672728"}));
    // Taken after the computer's move, so these hold its play. The refused click must leave them
    // alone, unlike a refusal by the rules, which writes the tile and the target end.
    const auto tileInPlay = s().TileInPlay;
    const auto targetEnd = s().TargetEnd;
    const auto playResult = s().PlayResult;
    table.view().Clear();

    ClickPlayerTile(game(), 1);

    EXPECT_EQ(messages(), std::vector<RecordingView::Message>{kCantBePlayed});
    EXPECT_EQ(s().TileInPlay, tileInPlay);
    EXPECT_EQ(s().TargetEnd, targetEnd);
    EXPECT_EQ(s().PlayResult, playResult);
    EXPECT_EQ(s().SpotChosen, 0);
    EXPECT_EQ(s().Player.Hand[1], ShortText("65.ico"));
    EXPECT_TRUE(TablePresenter::Present(s()).Visible(ControlId::ImgP(1)));
    // Nothing was laid against the double the computer played to.
    EXPECT_TRUE(table.Picture(29, 28).empty());
    EXPECT_EQ(s().board.LaidCells().size(), 2u);
    // The computer began with two tiles and laid one on the pass; one left means the refused click
    // gave it no second turn.
    EXPECT_EQ(table.ComputerTiles(), 1);
}

TEST_F(PlayerTurnTest, AcceptedPlayIsRecordedAndTheComputerAnswers) {
    table.Lay("6682828");
    table.GivePlayer({"21.ico", "65.ico", "33.ico"});
    table.GiveComputer({"64.ico", "10.ico"});
    // Set beforehand so that the zero checked below can only come from the accepted play.
    s().Player.Passed = 1;
    // The cell above the double chooses it; the tile goes to its first free side, the left.
    table.Play(28, 27, 2);
    // The 6-5 is turned so that its 6 touches the double on its right and its 5 faces out.
    EXPECT_EQ(table.Picture(27, 28), "56h.ico");
    EXPECT_EQ(s().Player.Hand[2], kBlank);
    EXPECT_FALSE(TablePresenter::Present(s()).Visible(ControlId::ImgP(2)));
    EXPECT_TRUE(TablePresenter::Present(s()).PlayerPicture(2).Empty());
    EXPECT_EQ(s().Player.Passed, 0);
    EXPECT_EQ(s().SpotChosen, 0);
    // The computer's 6-4 went to the right of the double within the same click.
    EXPECT_EQ(table.Records(), (std::vector<std::string>{"6682828", "5672728", "6472928"}));
    EXPECT_EQ(table.ComputerTiles(), 1);
    // The computer held a tile that fits, so no message about a pass appears either.
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(s().board.Column(), 1);
    EXPECT_EQ(s().board.Row(), 1);
}

// Each tile fits both neighbours, so the pips cannot decide where it goes. The 5-3 at cell 27, 27
// could join the 3 above the double or the 5 at the left; the side neighbour is probed before the
// one below, so it lands at column 28, row 26.
TEST_F(PlayerTurnTest, CellBesideTwoLaidTilesChoosesTheFirstInProbeOrder) {
    struct Case {
        const char* name;
        int column;
        int row;
        const char* tile;
        const char* record;  // the player's record
        int otherColumn;     // where the tile would have gone against the other neighbour
        int otherRow;
    };
    const Case cases[] = {
        // Right neighbour 3-6 before the 5-6 below.
        {"right before below", 27, 27, "53.ico", "5382826", 26, 28},
        // Left neighbour 3-6 before the 6-4 below.
        {"left before below", 29, 27, "43.ico", "4382826", 30, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTable t;
        t.ClearForPlay();
        t.Lay("6682828");
        t.Lay("3682827");
        t.Lay("5672728");
        t.Lay("6472928");
        t.GivePlayer({c.tile, "00.ico"});
        t.GiveComputer({"11.ico"});
        t.Play(c.column, c.row, 1);
        // Four tiles are laid beforehand, so the player's play is the fifth entry. The computer's
        // double one fits no open end and cannot add a record after it.
        EXPECT_EQ(t.state().OpenEnds[5], ShortText(c.record));
        EXPECT_TRUE(t.Picture(c.otherColumn, c.otherRow).empty());
    }
}

// With a 6-5 opening in entry 2, the 5-3 goes to entry 3 and leaves entry 1 free. The double six
// laid next fills entry 1 instead of 4, so entry order is not always the order of play in Big Six.
TEST_F(PlayerTurnTest, BigSixKeepsEntryOneForTheFirstDouble) {
    table.SetVersion(Menu::mnuBigSix);
    table.LayAt(2, "6572828");
    table.GivePlayer({"53.ico", "66.ico", "20.ico"});
    table.GiveComputer({"21.ico", "10.ico"});
    table.Play(29, 28, 1);
    EXPECT_EQ(s().OpenEnds[1], kNA);
    EXPECT_EQ(s().OpenEnds[3], ShortText("5372928"));
    table.Play(27, 28, 2);
    EXPECT_EQ(s().OpenEnds[1], ShortText("6682728"));
    EXPECT_EQ(s().OpenEnds[4], kNA);
    EXPECT_EQ(table.Picture(27, 28), "66.ico");
}

TEST_F(PlayerTurnTest, VersionChangedMidMatchAppliesToTheNextRecord) {
    table.SetVersion(Menu::mnuBigSix);
    table.LayAt(2, "6572828");
    table.GivePlayer({"53.ico", "20.ico"});
    table.GiveComputer({"11.ico"});
    // The opening was stored under Big Six, where this same 5-3 would go to entry 3. Finding it in
    // entry 1 shows that the storing rule is taken from the version checked when the tile is laid.
    ClickMenu(game(), Menu::mnuClassic);
    table.Play(29, 28, 1);
    // Classic stores from entry 1 on, whatever tile was laid.
    EXPECT_EQ(s().OpenEnds[1], ShortText("5372928"));
    EXPECT_EQ(s().OpenEnds[3], kNA);
}

TEST_F(PlayerTurnTest, BigSixCountsThePlayersPlayOnlyWhileBigSixIsChecked) {
    struct Case {
        Menu version;
        int points;
    };
    // 3-6 to the left of the double six: 3 + 12 = 15.
    const Case cases[] = {{Menu::mnuBigSix, 15}, {Menu::mnuClassic, 0}};
    for (const Case& c : cases) {
        TestTable t;
        t.ClearForPlay();
        t.SetVersion(c.version);
        t.Lay("6682828");
        // The spare 2-0 keeps the match going; ending it would deal again and clear the count
        // before it could be read.
        t.GivePlayer({"63.ico", "20.ico"});
        t.GiveComputer({"11.ico"});
        t.Play(27, 28, 1);
        // Checked first so that the 0 expected in Classic means an uncounted play, not a refused
        // one.
        ASSERT_EQ(t.Picture(27, 28), "36h.ico");
        EXPECT_EQ(t.state().Player.CountPoints, c.points);
    }
}

// The computer's 6-4 could be laid on the free side of the opening six. If it got a turn, only the
// 3 pips of the 2-1 would remain, so the scores also prove that it did not. Big Six rounds the 13
// pips to 15.
TEST_F(PlayerTurnTest, LastTileEndsTheMatchWithoutAComputerTurn) {
    struct Case {
        Menu version;
        const char* opening;
        int phase;
        int playerTotal;  // the computer still holds 6-4 and 2-1: 13 pips
    };
    const Case cases[] = {
        {Menu::mnuClassic, "6682828", 1, 13},
        {Menu::mnuE2E, "6672828", 1, 13},
        {Menu::mnuBigSix, "6682828", 2, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opening);
        TestTable t;
        t.ClearForPlay();
        t.SetVersion(c.version);
        t.Lay(c.opening);
        t.PutPlayer(7, "65.ico");
        t.GiveComputer({"64.ico", "21.ico"});
        t.Play(27, 28, 7);
        EXPECT_EQ(t.view().messages,
                  (std::vector<RecordingView::Message>{{"Match Is Over", "       You Win!"}}));
        EXPECT_EQ(t.state().Player.TotalScore, c.playerTotal);
        EXPECT_EQ(t.state().Computer.TotalScore, 0);
        // Big Six leaves phase 2, in which a click on a low slot opens the board; the other two
        // versions return to phase 1.
        EXPECT_EQ(t.PhaseNumber(), c.phase);
        EXPECT_EQ(t.view().tableLoads, 2);  // the next match was dealt
    }
}

// The phase is consulted only for the lower slot: slot 3 reminds in phase 1, opens in phase 2 and
// does nothing in phases 0 and 3 or with no phase. Slot 12 asks for a cell in each listed phase,
// even where slot 3 would open.
TEST_F(PlayerTurnTest, HandClickDispatchByPhaseAndSlot) {
    enum class Outcome { Reminder, Opening, Nothing };
    struct Case {
        std::optional<int> phase;
        int slot;
        Outcome outcome;
    };
    const Case cases[] = {
        {1, 3, Outcome::Reminder}, {2, 3, Outcome::Opening},     {3, 3, Outcome::Nothing},
        {0, 3, Outcome::Nothing},  {std::nullopt, 3, Outcome::Nothing},
        {1, 12, Outcome::Reminder}, {2, 12, Outcome::Reminder}, {3, 12, Outcome::Reminder},
        {std::nullopt, 12, Outcome::Reminder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "phase " << c.phase.value_or(-1) << " slot " << c.slot);
        TestTable t;
        t.ClearForPlay();
        t.SetVersion(Menu::mnuBigSix);
        t.SetPhaseNumber(c.phase);
        t.PutPlayer(3, "44.ico");
        t.PutPlayer(12, "43.ico");
        t.GiveComputer({"21.ico"});
        ClickPlayerTile(t.game(), c.slot);
        // The board starts empty, so any laid cell means the click opened the match.
        const bool opened = !t.state().board.LaidCells().empty();
        switch (c.outcome) {
            case Outcome::Reminder:
                EXPECT_FALSE(opened);
                EXPECT_EQ(t.view().messages, std::vector<RecordingView::Message>{kReminder});
                break;
            case Outcome::Opening:
                EXPECT_TRUE(opened);
                EXPECT_EQ(t.Picture(28, 28), "44.ico");
                EXPECT_EQ(t.state().OpeningSlot, 3);
                break;
            case Outcome::Nothing:
                EXPECT_FALSE(opened);
                EXPECT_TRUE(t.view().messages.empty());
                EXPECT_EQ(t.PlayerTiles(), 2);
                break;
        }
    }
}

// Complements the dispatch cases, where slot 12 had no cell chosen: once a cell is chosen the tile
// is laid, even in phase 3 or with no phase set.
TEST_F(PlayerTurnTest, SlotsFromTenOnPlayInAnyPhase) {
    for (std::optional<int> phase : {std::optional<int>(1), std::optional<int>(2),
                                     std::optional<int>(3), std::optional<int>()}) {
        SCOPED_TRACE(phase.value_or(-1));
        TestTable t;
        t.ClearForPlay();
        t.Lay("6682828");
        t.SetPhaseNumber(phase);
        t.PutPlayer(12, "65.ico");
        t.PutPlayer(1, "21.ico");
        t.GiveComputer({"11.ico"});
        t.Play(27, 28, 12);
        EXPECT_EQ(t.Records(), (std::vector<std::string>{"6682828", "5672728"}));
        EXPECT_EQ(t.state().Player.Hand[12], kBlank);
    }
}

// The opening tile needs no neighbour, so it goes straight to column 28, row 28. A 6-5 is not a
// double, so Big Six stores it in entry 2 and the computer's answer follows in entry 3.
TEST_F(PlayerTurnTest, OpeningClickNeedsNoChosenCellAndPlaysTheComputersAnswer) {
    table.SetVersion(Menu::mnuBigSix);
    s().GamePhase = Phase::PlayerOpensNext;
    table.GivePlayer({"21.ico", "65.ico"});
    table.GiveComputer({"61.ico", "30.ico"});
    ASSERT_EQ(s().SpotChosen, 0);
    ClickPlayerTile(game(), 2);
    EXPECT_EQ(s().OpenEnds[2], ShortText("6572828"));
    // The computer's 6-1 answered on the left: its 1 faces out.
    EXPECT_EQ(s().OpenEnds[3], ShortText("1672728"));
    EXPECT_EQ(table.ComputerTiles(), 1);
}

}  // namespace
}  // namespace dominoes
