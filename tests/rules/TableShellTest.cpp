/*
 * Tests the menu and the rebuilding of the table by clicking entries on a TestTable and reading
 * back the state, the captions and what its view recorded. An option click moves the check marks
 * at once but leaves the game in progress alone. The marks reach the snapshot only when the table
 * is rebuilt, either by New, which zeroes the totals, or by the restart for the next match, which
 * keeps them. Tests that look at the events of a rebuild clear the view just before it.
 */
#include "TableShell.h"
#include "TablePresenter.h"

#include "TextCatalogue.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "TestTable.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using testing::TestTable;

// The view events of one rebuild, in order. Tests compare the whole list, so a missing, extra or
// reordered event fails them.
const std::vector<std::string> kRebuild = {"close", "interstitial", "table", "hide-interstitial"};
constexpr Menu kVersions[] = {Menu::mnuClassic, Menu::mnuBigSix, Menu::mnuE2E};
constexpr Menu kDraws[] = {Menu::mnu5Doms, Menu::mnu7Doms, Menu::mnu9Doms};

// The snapshots as the numbers they are kept as (0 when none was taken yet).
int GameVersion(const TableState& s) { return s.Snapshot ? static_cast<int>(s.Snapshot->version) : 0; }
int SkillLevel(const TableState& s) { return s.Snapshot ? static_cast<int>(s.Snapshot->skill) : 0; }
int DrawSize(const TableState& s) { return s.Snapshot ? static_cast<int>(s.Snapshot->handSize) : 0; }

// The case tables below hold these prompts as string_view, which is sound because the strings live
// as long as the program.
const std::string kPrompt5 = "Select 5 Dominoes by Clicking the Mouse on a Domino";
const std::string kPrompt7 = "Select 7 Dominoes by Clicking the Mouse on a Domino";
const std::string kPrompt9 = "Select 9 Dominoes by Clicking the Mouse on a Domino";

// Returns every checked entry of the group, in the order given. Comparing the result with a
// one-element list therefore proves two things: that entry is checked and the others are not.
std::vector<Menu> CheckedOf(const TableState& s, std::initializer_list<Menu> group) {
    std::vector<Menu> checked;
    for (Menu m : group) {
        if (s.Checked(m)) checked.push_back(m);
    }
    return checked;
}

std::vector<Menu> CheckedVersions(const TableState& s) {
    return CheckedOf(s, {Menu::mnuClassic, Menu::mnuBigSix, Menu::mnuE2E});
}
std::vector<Menu> CheckedSkills(const TableState& s) {
    return CheckedOf(s, {Menu::mnuBeginner, Menu::mnuExpert, Menu::mnuMaster});
}
std::vector<Menu> CheckedDraws(const TableState& s) {
    return CheckedOf(s, {Menu::mnu5Doms, Menu::mnu7Doms, Menu::mnu9Doms});
}

// Picks the lowest face-down tile still shown until the game leaves picking. The inner search has
// no upper bound, so it relies on at least one tile being shown as long as Picking() holds.
void PickUntilDone(TestTable& table) {
    while (table.game().Picking()) {
        int k = 1;
        while (!table.Shown(ControlId::PicD(k))) ++k;
        ClickFaceDownTile(table.game(), k);
    }
}

TEST(TableShellTest, WindowOpensWithTheDesignCheckMarks) {
    TestTable t;
    EXPECT_EQ(CheckedVersions(t.state()), std::vector<Menu>{Menu::mnuClassic});
    EXPECT_EQ(CheckedSkills(t.state()), std::vector<Menu>{Menu::mnuBeginner});
    EXPECT_EQ(CheckedDraws(t.state()), std::vector<Menu>{Menu::mnu5Doms});
}

// The nine pairs include clicking the same entry twice, which must leave it checked and not switch
// it off.
TEST(TableShellTest, VersionEntriesBehaveAsRadioButtons) {
    for (Menu from : kVersions) {
        for (Menu clicked : kVersions) {
            SCOPED_TRACE(::testing::Message() << MenuName(from) << " then " << MenuName(clicked));
            TestTable t;
            ClickMenu(t.game(), from);
            ClickMenu(t.game(), clicked);
            EXPECT_EQ(CheckedVersions(t.state()), std::vector<Menu>{clicked});
        }
    }
}

// The result depends only on the entry checked before, not on the one clicked: with Beginner
// checked, a click on Beginner itself moves the mark to Expert.
TEST(TableShellTest, EitherSkillEntryInvertsBoth) {
    const std::tuple<Menu, Menu, Menu> cases[] = {
        {Menu::mnuBeginner, Menu::mnuExpert, Menu::mnuExpert},
        {Menu::mnuBeginner, Menu::mnuBeginner, Menu::mnuExpert},
        {Menu::mnuExpert, Menu::mnuBeginner, Menu::mnuBeginner},
        {Menu::mnuExpert, Menu::mnuExpert, Menu::mnuBeginner},
    };
    for (const auto& [from, clicked, result] : cases) {
        SCOPED_TRACE(::testing::Message() << MenuName(from) << " then " << MenuName(clicked));
        TestTable t;
        t.SetSkill(from);
        ClickMenu(t.game(), clicked);
        EXPECT_EQ(CheckedSkills(t.state()), std::vector<Menu>{result});
    }
}

// Leaving Master selects the entry that was clicked, unlike the inversion between the two others.
// In the last case Master then Expert gives Expert, and the second Expert click inverts to
// Beginner.
TEST(TableShellTest, MasterIsCheckedAloneAndLeftByAClickOnTheOthers) {
    struct Case {
        std::vector<Menu> clicks;
        Menu result;
    };
    const Case cases[] = {
        {{Menu::mnuMaster}, Menu::mnuMaster},
        {{Menu::mnuExpert, Menu::mnuMaster}, Menu::mnuMaster},
        {{Menu::mnuMaster, Menu::mnuMaster}, Menu::mnuMaster},
        {{Menu::mnuMaster, Menu::mnuBeginner}, Menu::mnuBeginner},
        {{Menu::mnuMaster, Menu::mnuExpert}, Menu::mnuExpert},
        // Away from Master the two others invert again, whichever is clicked.
        {{Menu::mnuMaster, Menu::mnuExpert, Menu::mnuExpert}, Menu::mnuBeginner},
    };
    for (const Case& c : cases) {
        // A new table for each case, so every click sequence starts from Beginner.
        TestTable t;
        std::string trace;
        for (Menu m : c.clicks) {
            ClickMenu(t.game(), m);
            trace += std::string(MenuName(m)) + " ";
        }
        SCOPED_TRACE(trace);
        EXPECT_EQ(CheckedSkills(t.state()), std::vector<Menu>{c.result});
    }
    // The snapshot keeps Master over a rebuild as 3.
    TestTable t;
    ClickMenu(t.game(), Menu::mnuMaster);
    // The snapshot is empty until a rebuild, so New has to be clicked before the level can be
    // read.
    ClickMenu(t.game(), Menu::mnuNew);
    EXPECT_EQ(SkillLevel(t.state()), 3);
    EXPECT_EQ(CheckedSkills(t.state()), std::vector<Menu>{Menu::mnuMaster});
}

// One table serves all the cases, so each click starts from the mark left by the one before. The
// list begins with 7 because 5 is already checked, and ends with 5 twice to show that a repeated
// click keeps the mark.
TEST(TableShellTest, DrawEntriesCheckThemselvesAndRewriteThePromptAtOnce) {
    const std::pair<Menu, std::string_view> cases[] = {
        {Menu::mnu7Doms, kPrompt7}, {Menu::mnu9Doms, kPrompt9}, {Menu::mnu5Doms, kPrompt5},
        {Menu::mnu5Doms, kPrompt5}};
    TestTable t(7);
    PickUntilDone(t);  // the prompt is blank after picking; the caption is still rewritten
    // Makes sure the old prompt is gone, so the text found below can only come from the click.
    ASSERT_EQ(t.CaptionOf(Caption::lblPick5), " ");
    for (const auto& [entry, prompt] : cases) {
        SCOPED_TRACE(MenuName(entry));
        ClickMenu(t.game(), entry);
        EXPECT_EQ(CheckedDraws(t.state()), std::vector<Menu>{entry});
        EXPECT_EQ(t.CaptionOf(Caption::lblPick5), prompt);
    }
}

TEST(TableShellTest, OptionEntriesChangeNothingElse) {
    TestTable t;
    t.ClearForPlay();
    t.Lay("6682828");
    t.GivePlayer({"65.ico"});
    t.GiveComputer({"43.ico"});
    TableState& s = t.state();
    // The total and the chosen spot get values of their own, so that a reset by one of the clicks
    // would show.
    s.Player.TotalScore = 12;
    s.SpotChosen = 1;
    // Covers all the option entries except Master.
    for (Menu m : {Menu::mnuBigSix, Menu::mnuExpert, Menu::mnu9Doms, Menu::mnuE2E,
                   Menu::mnuBeginner, Menu::mnu7Doms, Menu::mnuClassic}) {
        ClickMenu(t.game(), m);
    }
    EXPECT_EQ(t.Records(), std::vector<std::string>{"6682828"});
    EXPECT_EQ(s.Player.Hand[1], ShortText("65.ico"));
    EXPECT_EQ(s.Computer.Hand[1], ShortText("43.ico"));
    EXPECT_EQ(s.Player.TotalScore, 12);
    EXPECT_EQ(s.SpotChosen, 1);
    EXPECT_EQ(s.GamePhase, Phase::Playing);
    EXPECT_TRUE(t.view().messages.empty());
    EXPECT_TRUE(t.view().events.empty());
    // The snapshots are written by the rebuilds only.
    EXPECT_FALSE(s.Snapshot.has_value());
}

// Starts from a game in progress with tiles, scores and a phase that all differ from a fresh
// table, so each reset can be seen.
TEST(TableShellTest, NewGameRebuildsWithTheMarksInForceAndZeroTotals) {
    TestTable t;
    t.ClearForPlay();
    t.Lay("6682828");
    t.GivePlayer({"65.ico"});
    ClickMenu(t.game(), Menu::mnuBigSix);
    ClickMenu(t.game(), Menu::mnuExpert);
    ClickMenu(t.game(), Menu::mnu9Doms);
    // This reference is read again after New, so the test also relies on the rebuild changing the
    // state in place and not replacing the object.
    TableState& s = t.state();
    s.Player.TotalScore = 40;
    s.Computer.TotalScore = 25;
    s.Player.CountPoints = 10;
    s.Computer.CountPoints = 5;
    s.GamePhase = Phase::ComputerOpensNext;
    // Drops what the setup recorded, so that the events compared below are those of New alone.
    t.view().Clear();

    ClickMenu(t.game(), Menu::mnuNew);

    EXPECT_EQ(t.view().events, kRebuild);
    EXPECT_TRUE(t.view().messages.empty());
    // The snapshot stores the position of an entry in its group, counted from 1: the Big Six is 2,
    // Expert is 2, and nine tiles is 3, not 9.
    EXPECT_EQ(GameVersion(s), 2);
    EXPECT_EQ(SkillLevel(s), 2);
    EXPECT_EQ(DrawSize(s), 3);
    EXPECT_EQ(CheckedVersions(s), std::vector<Menu>{Menu::mnuBigSix});
    EXPECT_EQ(CheckedSkills(s), std::vector<Menu>{Menu::mnuExpert});
    EXPECT_EQ(CheckedDraws(s), std::vector<Menu>{Menu::mnu9Doms});
    EXPECT_EQ(TextCatalogue::Render(TablePresenter::Present(s).CaptionText(Caption::lblPick5)), kPrompt9);
    EXPECT_EQ(s.Player.TotalScore, 0);
    EXPECT_EQ(s.Computer.TotalScore, 0);
    EXPECT_EQ(s.Player.CountPoints, 0);
    EXPECT_EQ(s.Computer.CountPoints, 0);
    EXPECT_EQ(s.GamePhase, Phase::Playing);
    // A fresh deal: 28 face-down tiles, empty hands, the board hidden and empty.
    for (int k = 1; k <= 28; ++k) EXPECT_TRUE(TablePresenter::Present(s).Visible(ControlId::PicD(k))) << k;
    EXPECT_EQ(t.PlayerTiles(), 0);
    EXPECT_EQ(t.ComputerTiles(), 0);
    EXPECT_TRUE(s.board.LaidCells().empty());
    // The playing field stays hidden while tiles are still to be picked.
    EXPECT_FALSE(TablePresenter::Present(s).Visible(Control::grdPlayField));
    EXPECT_EQ(t.Records(), std::vector<std::string>{});
}

// In the third case the numbers are 3, 1 and 3, so a skill level copied from the version or the
// hand size would be caught; the first two cases have equal numbers and could not show that.
TEST(TableShellTest, SnapshotsFollowTheMarks) {
    struct Case {
        Menu version;
        Menu skill;
        Menu draw;
        int gameVersion;
        int skillLevel;
        int drawSize;
        std::string_view prompt;
    };
    const Case cases[] = {
        {Menu::mnuClassic, Menu::mnuBeginner, Menu::mnu5Doms, 1, 1, 1, kPrompt5},
        {Menu::mnuBigSix, Menu::mnuExpert, Menu::mnu7Doms, 2, 2, 2, kPrompt7},
        {Menu::mnuE2E, Menu::mnuBeginner, Menu::mnu9Doms, 3, 1, 3, kPrompt9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(MenuName(c.version));
        TestTable t;
        t.SetVersion(c.version);
        t.SetSkill(c.skill);
        t.SetDraw(c.draw);
        ClickMenu(t.game(), Menu::mnuNew);
        const TableState& s = t.state();
        EXPECT_EQ(GameVersion(s), c.gameVersion);
        EXPECT_EQ(SkillLevel(s), c.skillLevel);
        EXPECT_EQ(DrawSize(s), c.drawSize);
        EXPECT_EQ(CheckedVersions(s), std::vector<Menu>{c.version});
        EXPECT_EQ(CheckedSkills(s), std::vector<Menu>{c.skill});
        EXPECT_EQ(CheckedDraws(s), std::vector<Menu>{c.draw});
        EXPECT_EQ(TextCatalogue::Render(TablePresenter::Present(s).CaptionText(Caption::lblPick5)), c.prompt);
    }
}

TEST(TableShellTest, NewGameOpensWithZeroTotalsOnThePanel) {
    TestTable t(7);
    t.state().Player.TotalScore = 40;
    t.state().Computer.TotalScore = 25;
    ClickMenu(t.game(), Menu::mnuNew);
    // The score panel is read only after the picks, and the ASSERT below confirms that it is then
    // visible.
    PickUntilDone(t);
    ASSERT_TRUE(TablePresenter::Present(t.state()).Visible(Control::lblCTS));
    EXPECT_EQ(t.CaptionOf(Caption::lblCTS), "0");
    EXPECT_EQ(t.CaptionOf(Caption::lblYTS), "0");
}

// The counterpart of the New test: the same rebuild events and a new round of picking, but totals
// and phase come through unchanged.
TEST(TableShellTest, NextMatchKeepsTotalsPhaseAndMarks) {
    TestTable t;
    ClickMenu(t.game(), Menu::mnuE2E);
    ClickMenu(t.game(), Menu::mnu7Doms);
    TableState& s = t.state();
    s.Player.TotalScore = 40;
    s.Computer.TotalScore = 25;
    s.GamePhase = Phase::PlayerOpensNext;
    t.view().Clear();
    // Called directly, so the test needs no match played to its end.
    t.game().Steps().RestartForNextMatch();
    EXPECT_EQ(t.view().events, kRebuild);
    EXPECT_EQ(s.Player.TotalScore, 40);
    EXPECT_EQ(s.Computer.TotalScore, 25);
    EXPECT_EQ(s.GamePhase, Phase::PlayerOpensNext);
    EXPECT_EQ(CheckedVersions(s), std::vector<Menu>{Menu::mnuE2E});
    EXPECT_EQ(CheckedSkills(s), std::vector<Menu>{Menu::mnuBeginner});
    EXPECT_EQ(CheckedDraws(s), std::vector<Menu>{Menu::mnu7Doms});
    EXPECT_EQ(TextCatalogue::Render(TablePresenter::Present(s).CaptionText(Caption::lblPick5)), kPrompt7);
    EXPECT_TRUE(t.game().Picking());
}

TEST(TableShellTest, HelpOpensAtContentsAndExitEndsTheProgram) {
    TestTable t;
    ClickMenu(t.game(), Menu::mnuHelp);
    EXPECT_EQ(t.view().helpKeywords, std::vector<std::string>{"Contents"});
    EXPECT_FALSE(t.view().exited);
    // Opening the help in the middle of the picks neither ends the program nor disturbs the
    // picking.
    EXPECT_TRUE(t.game().Picking());
    ClickMenu(t.game(), Menu::mnuExit);
    EXPECT_TRUE(t.view().exited);
    EXPECT_TRUE(t.view().messages.empty());
}

TEST(TableShellTest, ComputerSlotsFourAndTwoEachShowABoxAndNothingElse) {
    TestTable t;
    t.ClearForPlay();
    t.GiveComputer({"65.ico", "43.ico", "21.ico", "10.ico", "00.ico"});
    // All five clicks are accepted, though only two of them lead to a message. Clicking in slot
    // order is what ties the first message to slot 2 and the second to slot 4.
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(ClickComputerTile(t.game(), k));
    // An ASSERT, because the lines below index both messages.
    ASSERT_EQ(t.view().messages.size(), 2u);
    EXPECT_FALSE(t.view().messages[0].text.empty());  // slot 2
    EXPECT_FALSE(t.view().messages[1].text.empty());  // slot 4
    EXPECT_NE(t.view().messages[0], t.view().messages[1]);
    EXPECT_EQ(t.ComputerTiles(), 5);
    // Slot 4 was among those that showed a box, and it still holds the tile it was given.
    EXPECT_EQ(t.state().Computer.Hand[4], ShortText("10.ico"));
}

}  // namespace
}  // namespace dominoes
