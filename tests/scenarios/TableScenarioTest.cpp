#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ScriptProcess.h"
#include "TableChecks.h"
#include "TableSnapshot.h"

// Single rules seen through the program: the option menus, the hand size during picking, the
// clicks that must change nothing, New in the middle of a match, a version change in the
// middle of a match, and a play tried with a cell chosen before a pass.

namespace dominoes::scenario {
namespace {

class TableScenario : public testing::Test {
protected:
    void Start(std::uint32_t seed) {
        program_ = std::make_unique<ScriptProcess>(seed);
        ASSERT_EQ(program_->ReadLine(), R"({"event":"table"})");
        table_ = TableSnapshot(program_->State());
    }

    // One click; its events, with the table afterwards in table_. No click here may fail.
    ScriptProcess::Reply Click(const std::string& command) {
        auto reply = program_->Exchange(command);
        for (const auto& event : reply.events) {
            EXPECT_NE(event.Text("event"), "error") << command << ": " << event.Text("text");
        }
        table_ = TableSnapshot(reply.state);
        for (const auto& fault : TableChecks::Faults(table_)) ADD_FAILURE() << command << ": " << fault;
        return reply;
    }

    // Clicks the first face-down tile still shown.
    ScriptProcess::Reply Pick() {
        for (int k = 1; k <= 28; ++k) {
            const std::string name = "picD" + std::to_string(k);
            if (table_.Visible(name)) return Click("click " + name);
        }
        ADD_FAILURE() << "no face-down tile left to pick";
        return {};
    }

    // The command lines of a replayed game, up to and including the `after` command lines that
    // follow the comment starting with `marker`.
    void PlayGameUpTo(const std::string& game, const std::string& marker, int after) {
        std::ifstream in(std::filesystem::path(DOMINOES_SCENARIO_GAMES) / (game + ".script"));
        std::string line;
        std::getline(in, line);
        Start(static_cast<std::uint32_t>(std::stoul(line.substr(7))));
        bool found = false;
        while (std::getline(in, line)) {
            if (line.rfind(marker, 0) == 0) {
                if (after == 0) return;
                found = true;
                continue;
            }
            if (line.empty() || line[0] == '#' || line == "state") continue;
            Click(line);
            if (found && --after == 0) return;
        }
        FAIL() << "no line after " << marker << " in " << game;
    }

    std::unique_ptr<ScriptProcess> program_;
    TableSnapshot table_;
};

struct MenuCase {
    const char* name;
    std::vector<std::string> clicks;
    std::vector<std::string> checked;
    int promptSize;

    friend void PrintTo(const MenuCase& value, std::ostream* out) { *out << value.name; }
};

class OptionMenus : public TableScenario, public testing::WithParamInterface<MenuCase> {};

TEST_P(OptionMenus, ClicksLeaveTheseMarksAndNothingElse) {
    Start(3);
    const TableSnapshot before = table_;
    for (const auto& menu : GetParam().clicks) {
        EXPECT_TRUE(Click("click " + menu).events.empty());
    }
    EXPECT_EQ(table_.CheckedMenus(), GetParam().checked);
    EXPECT_EQ(table_.Caption("lblPick5"), TableChecks::Prompt(GetParam().promptSize));
    EXPECT_EQ(table_.json()["BoneYard"], before.json()["BoneYard"]);
    EXPECT_EQ(table_.VisibleControls(), before.VisibleControls());
}

INSTANTIATE_TEST_SUITE_P(
    Marks, OptionMenus,
    testing::Values(
        MenuCase{"Design", {}, {"mnuClassic", "mnuBeginner", "mnu5Doms"}, 5},
        MenuCase{"Expert", {"mnuExpert"}, {"mnuClassic", "mnuExpert", "mnu5Doms"}, 5},
        MenuCase{"ExpertTwiceIsBeginner", {"mnuExpert", "mnuExpert"}, {"mnuClassic", "mnuBeginner", "mnu5Doms"}, 5},
        MenuCase{"CheckedBeginnerTurnsToExpert", {"mnuBeginner"}, {"mnuClassic", "mnuExpert", "mnu5Doms"}, 5},
        MenuCase{"BigSixTwiceStaysBigSix", {"mnuBigSix", "mnuBigSix"}, {"mnuBigSix", "mnuBeginner", "mnu5Doms"}, 5},
        MenuCase{"BackToClassic", {"mnuBigSix", "mnuClassic"}, {"mnuClassic", "mnuBeginner", "mnu5Doms"}, 5},
        MenuCase{"EndToEndThenBigSix", {"mnuE2E", "mnuBigSix"}, {"mnuBigSix", "mnuBeginner", "mnu5Doms"}, 5},
        MenuCase{"NineTiles", {"mnu9Doms"}, {"mnuClassic", "mnuBeginner", "mnu9Doms"}, 9},
        MenuCase{"SevenThenFive", {"mnu7Doms", "mnu5Doms"}, {"mnuClassic", "mnuBeginner", "mnu5Doms"}, 5},
        MenuCase{"AllGroups", {"mnuE2E", "mnuExpert", "mnu7Doms"}, {"mnuE2E", "mnuExpert", "mnu7Doms"}, 7}),
    [](const testing::TestParamInfo<MenuCase>& param) { return std::string(param.param.name); });

TEST_F(TableScenario, SevenChosenDuringPickingMakesHandsOfSeven) {
    Start(5);
    for (int i = 0; i < 3; ++i) Pick();
    Click("click mnu7Doms");
    EXPECT_EQ(table_.Caption("lblPick5"), TableChecks::Prompt(7));
    Pick();
    Pick();
    EXPECT_TRUE(table_.Picking()) << "picking must go on past five tiles";
    Pick();
    const auto last = Pick();
    EXPECT_FALSE(table_.Picking());
    EXPECT_TRUE(last.HasMessage("Highest Double Goes First"));
    EXPECT_EQ(table_.Caption("lblLeft"), "14 Left");
}

TEST_F(TableScenario, FiveChosenAfterSixPicksRunsOnToNine) {
    Start(5);
    Click("click mnu7Doms");
    for (int i = 0; i < 6; ++i) Pick();
    Click("click mnu5Doms");
    Pick();
    Pick();
    EXPECT_TRUE(table_.Picking()) << "the test at slot 7 fails with 5 checked";
    const auto last = Pick();
    EXPECT_FALSE(table_.Picking());
    EXPECT_TRUE(last.HasMessage("Highest Double Goes First"));
    EXPECT_EQ(table_.Caption("lblLeft"), "10 Left");
}

TEST_F(TableScenario, HandTilesDoNothingWhilePicking) {
    Start(7);
    Pick();
    Pick();
    const TableSnapshot before = table_;
    for (const char* slot : {"click imgP1", "click imgP2"}) {
        const auto reply = Click(slot);
        EXPECT_TRUE(reply.events.empty()) << slot;
        EXPECT_EQ(table_.json(), before.json()) << slot;
    }
}

TEST_F(TableScenario, HelpAndTheComputersHiddenBoxesChangeNothing) {
    Start(7);
    for (int i = 0; i < 5; ++i) Pick();
    ASSERT_TRUE(table_.Visible("picC2") && table_.Visible("picC4") && table_.Visible("picC1"));
    const TableSnapshot before = table_;
    const auto help = Click("click mnuHelp");
    EXPECT_EQ(help.lines, std::vector<std::string>{R"({"event":"help","keyword":"Contents"})"});
    for (const char* slot : {"click picC4", "click picC2"}) {
        const auto reply = Click(slot);
        ASSERT_EQ(reply.events.size(), 1u) << slot;
        EXPECT_EQ(reply.events.front().Text("event"), "message");
        EXPECT_FALSE(reply.events.front().Text("text").empty());
    }
    EXPECT_TRUE(Click("click picC1").events.empty());
    EXPECT_EQ(table_.json(), before.json());
}

TEST_F(TableScenario, NewInTheMiddleOfAGameKeepsTheMarksAndClearsTheTotals) {
    // The player has won 17 points in the first match and the next deal is being picked.
    PlayGameUpTo("classic-match", "# The player's last tile", 2);
    ASSERT_EQ(table_.Number("PlayerTotalScore"), 17);
    Click("click mnuBigSix");
    Click("click mnuExpert");
    Click("click mnu7Doms");
    Pick();
    const auto reply = Click("click mnuNew");
    EXPECT_EQ(reply.lines, std::vector<std::string>{R"({"event":"table"})"});
    EXPECT_EQ(table_.CheckedMenus(), (std::vector<std::string>{"mnuBigSix", "mnuExpert", "mnu7Doms"}));
    EXPECT_EQ(table_.Caption("lblPick5"), TableChecks::Prompt(7));
    EXPECT_EQ(table_.Number("PlayerTotalScore"), 0);
    EXPECT_EQ(table_.Number("ComputerTotalScore"), 0);
    EXPECT_EQ(table_.Number("GamePhase"), 1);
    EXPECT_EQ(table_.Number("GameVersion"), 2);
    EXPECT_EQ(table_.Number("SkillLevel"), 2);
    EXPECT_EQ(table_.Number("DrawSize"), 2);
    EXPECT_TRUE(table_.Picking());
    EXPECT_TRUE(table_.PlayerTiles().empty());
    // The first match of the new game opens with the highest double, even in Big Six.
    for (int i = 0; i < 6; ++i) Pick();
    EXPECT_TRUE(Pick().HasMessage("Highest Double Goes First"));
}

// Seed 50: the player opens a Classic match with 4-4, the computer answers 0-4 on its left.
// Big Six is then chosen: the player's 4-5 on the right makes 0 + 5, and the computer's 5-0
// on the left makes 5 + 5; in Classic nobody counts.
TEST_F(TableScenario, BigSixChosenDuringAClassicMatchCountsFromTheNextPlay) {
    for (const bool change : {false, true}) {
        SCOPED_TRACE(change ? "Big Six chosen" : "Classic kept");
        Start(50);
        for (int i = 0; i < 5; ++i) Pick();
        ASSERT_EQ(table_.Records(), (std::vector<std::string>{"4482828", "0472728"}));
        if (change) Click("click mnuBigSix");
        Click("click grdPlayField 29 28");
        Click("click imgP1");
        EXPECT_EQ(table_.Records(), (std::vector<std::string>{"4482828", "0472728", "4572928", "5072628"}));
        EXPECT_EQ(table_.Number("PlayerCountPoints"), change ? 5 : 0);
        EXPECT_EQ(table_.Number("ComputerCountPoints"), change ? 10 : 0);
        EXPECT_EQ(table_.Caption("lblYMS"), change ? "5" : "0");
        EXPECT_EQ(table_.Caption("lblCMS"), change ? "10" : "0");
    }
}

// A cell chosen before a pass stays chosen, but the computer's turn moves the cursor back to
// column 1, row 1: the next hand tile matches no laid tile and is refused before it is taken
// into play, so TileInPlay, TargetEnd and PlayResult keep the values of the computer's turn.
TEST_F(TableScenario, ACellChosenBeforeAPassPlaysNothing) {
    PlayGameUpTo("classic-draws", "# The player draws the last tile", 1);
    ASSERT_TRUE(table_.Visible("cmdPass"));
    Click("click grdPlayField 27 26");
    ASSERT_EQ(table_.Number("SpotChosen"), 1);
    const auto pass = Click("click cmdPass");
    EXPECT_FALSE(pass.HasMessage("Can't Play"));
    EXPECT_EQ(table_.Number("SpotChosen"), 1);
    EXPECT_EQ(table_.CursorColumn(), 1);
    EXPECT_EQ(table_.CursorRow(), 1);
    const TableSnapshot before = table_;
    const auto play = Click("click imgP1");
    EXPECT_EQ(play.Messages(), std::vector<std::string>{
        "Domino Can't Be Played|Select a domino that can be played or go to the Draw Pile."});
    for (const char* name : {"TileInPlay", "TargetEnd", "PlayResult", "PlayerHand", "ComputerHand",
                             "OpenEnds", "Board", "PlayerPassed"}) {
        EXPECT_EQ(table_.json()[name], before.json()[name]) << name;
    }
    EXPECT_EQ(table_.Number("SpotChosen"), 0);
}

// While the player owes the Big Six opening, slots 1 to 9 open the match, whatever the version
// menu says by then; a tile drawn into slot 10 or later goes through the ordinary play and,
// with no cell chosen, only gets the reminder.
TEST_F(TableScenario, TheOwedBigSixOpeningIsLaidAsInBigSixAfterAVersionChange) {
    PlayGameUpTo("bigsix-player-opens", "# The player is to open", 0);
    ASSERT_TRUE(table_.PlayerOwesOpening());
    Click("click mnuClassic");
    const auto reply = Click("click imgP1");
    EXPECT_TRUE(reply.Messages().empty());
    EXPECT_EQ(table_.OpenEnds(2), "6572828") << "a lying opening keeps entry 1 free";
    EXPECT_EQ(table_.OpenEnds(1), "4672728") << "the Classic answer is stored from entry 1";
    EXPECT_EQ(table_.Number("GamePhase"), 1);
}

TEST_F(TableScenario, ADrawnTileInSlotTenCannotOpenTheMatch) {
    PlayGameUpTo("bigsix-player-opens", "# The player is to open", 0);
    for (int i = 0; i < 5; ++i) Click("click picDrawPile");
    ASSERT_TRUE(table_.Visible("imgP10"));
    const TableSnapshot before = table_;
    EXPECT_EQ(Click("click imgP10").Messages(),
              std::vector<std::string>{"Reminder|Click on the area first, then the domino."});
    EXPECT_EQ(table_.json()["Board"], before.json()["Board"]);
    EXPECT_TRUE(table_.PlayerOwesOpening());
    // A drawn tile in slot 6 is among the nine that may open.
    Click("click imgP6");
    EXPECT_EQ(table_.OpenEnds(2), "5472828");
}

}  // namespace
}  // namespace dominoes::scenario
