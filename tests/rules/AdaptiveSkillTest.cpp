// Skill Level's steps and Adaptive Skill in the engine: the skill entries check as documented
// (Beginner and Expert invert each other while either is checked; any other entry is checked
// alone), and with Adaptive Skill checked the computer moves a rung up after the player wins
// two matches in a row and a rung down after two losses, along Beginner, Expert, Adept,
// Veteran, Champion, Master. Scripted players that always win climb to the top and stay there,
// those that always lose fall to the bottom and stay there, and one that wins every other match
// stays where it is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "SkillLadder.h"
#include "TestTable.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using testing::TestTable;

TEST(SkillLadderTest, FromTheWeakestToTheMasterWithItsEndsKept) {
    EXPECT_EQ(SkillLadder::kRungs, (std::array<Skill, kSkillCount>{Skill::Beginner, Skill::Expert, Skill::Adept,
                                                                  Skill::Veteran, Skill::Champion, Skill::Master}));
    for (std::size_t i = 0; i + 1 < SkillLadder::kRungs.size(); ++i) {
        EXPECT_EQ(SkillLadder::Up(SkillLadder::kRungs[i]), SkillLadder::kRungs[i + 1]);
        EXPECT_EQ(SkillLadder::Down(SkillLadder::kRungs[i + 1]), SkillLadder::kRungs[i]);
    }
    // Each step and the Master rated above the rung below; Beginner and Expert, which win about
    // as many matches against each other, within 20 points.
    for (std::size_t i = 1; i + 1 < SkillLadder::kRungs.size(); ++i) {
        EXPECT_LT(SkillLadder::Rating(SkillLadder::kRungs[i]), SkillLadder::Rating(SkillLadder::kRungs[i + 1]));
    }
    EXPECT_LE(std::abs(SkillLadder::Rating(Skill::Expert) - SkillLadder::Rating(Skill::Beginner)), 20);
    EXPECT_EQ(SkillLadder::Up(Skill::Master), Skill::Master);
    EXPECT_EQ(SkillLadder::Down(Skill::Beginner), Skill::Beginner);
}

TEST(SkillMenuTest, EachEntryChecksAsDocumentedAndTheStepsTakeNewNumbers) {
    const struct {
        const char* name;
        std::vector<Menu> clicks;
        Skill checked;
    } cases[] = {
        {"Expert inverts", {Menu::mnuExpert}, Skill::Expert},
        {"Beginner inverts too", {Menu::mnuBeginner}, Skill::Expert},
        {"Expert twice", {Menu::mnuExpert, Menu::mnuExpert}, Skill::Beginner},
        {"Master alone", {Menu::mnuMaster}, Skill::Master},
        {"Master twice", {Menu::mnuMaster, Menu::mnuMaster}, Skill::Master},
        {"Beginner after Master", {Menu::mnuMaster, Menu::mnuBeginner}, Skill::Beginner},
        {"Expert after Master", {Menu::mnuMaster, Menu::mnuExpert}, Skill::Expert},
        {"a step alone", {Menu::mnuVeteran}, Skill::Veteran},
        {"a step twice", {Menu::mnuAdept, Menu::mnuAdept}, Skill::Adept},
        {"Expert after a step", {Menu::mnuChampion, Menu::mnuExpert}, Skill::Expert},
        {"Beginner after a step", {Menu::mnuChampion, Menu::mnuBeginner}, Skill::Beginner},
        {"a step after Master", {Menu::mnuMaster, Menu::mnuChampion}, Skill::Champion},
        {"Master after a step", {Menu::mnuAdept, Menu::mnuMaster}, Skill::Master},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestTable t;
        for (const Menu entry : c.clicks) ASSERT_TRUE(ClickMenu(t.game(), entry));
        EXPECT_EQ(t.state().options.skill, c.checked);
        int checked = 0;
        for (const Menu entry : {Menu::mnuBeginner, Menu::mnuExpert, Menu::mnuAdept, Menu::mnuVeteran,
                                 Menu::mnuChampion, Menu::mnuMaster}) {
            checked += t.state().Checked(entry) ? 1 : 0;
        }
        EXPECT_EQ(checked, 1) << "one skill is checked";
    }
    EXPECT_EQ(static_cast<int>(Skill::Master), 3);
    EXPECT_EQ(static_cast<int>(Skill::Adept), 4);
    EXPECT_EQ(static_cast<int>(Skill::Veteran), 5);
    EXPECT_EQ(static_cast<int>(Skill::Champion), 6);
}

// A match the scripted player wins, loses or ties in one or two clicks, on a table laid by
// hand: the double six in the centre, the player's last tile beside it, or the computer's.
enum class Result { Win, Loss, Tie };

void PlayMatch(TestTable& t, Result result) {
    t.ClearForPlay();
    t.Lay("6682828");
    switch (result) {
        case Result::Win:
            t.GivePlayer({"65.ico"});
            t.GiveComputer({"10.ico", "20.ico"});
            t.Play(27, 28, 1);
            break;
        case Result::Loss:
            t.GivePlayer({"10.ico"});
            t.GiveComputer({"65.ico"});
            ASSERT_TRUE(ClickPass(t.game()));
            break;
        case Result::Tie:
            // Neither fits and the pips are equal: both pass, and the match is blocked even.
            t.GivePlayer({"43.ico"});
            t.GiveComputer({"52.ico"});
            ASSERT_TRUE(ClickPass(t.game()));
            ASSERT_TRUE(ClickPass(t.game()));
            break;
    }
}

// The skill after each match of a scripted player, from `start`.
std::vector<Skill> SkillsAfter(const std::vector<Result>& results, Skill start, bool adaptive = true) {
    TestTable t;
    t.state().options.skill = start;
    if (adaptive) ClickMenu(t.game(), Menu::mnuAdaptive);
    std::vector<Skill> skills;
    for (const Result result : results) {
        PlayMatch(t, result);
        // The table laid by hand starts the view's record afresh.
        EXPECT_EQ(t.view().matchEnds.size(), 1u) << "each scripted match ends";
        EXPECT_EQ(t.state().options.adaptive, adaptive) << "the mark is carried to the next deal";
        skills.push_back(t.state().options.skill);
    }
    return skills;
}

using S = Skill;

TEST(AdaptiveSkillTest, APlayerWhoAlwaysWinsClimbsToTheMasterAndStaysThere) {
    const std::vector<Result> wins(16, Result::Win);
    EXPECT_EQ(SkillsAfter(wins, S::Beginner),
              (std::vector<Skill>{S::Beginner, S::Expert, S::Expert, S::Adept, S::Adept, S::Veteran, S::Veteran,
                                  S::Champion, S::Champion, S::Master, S::Master, S::Master, S::Master, S::Master,
                                  S::Master, S::Master}));
}

TEST(AdaptiveSkillTest, APlayerWhoAlwaysLosesFallsToBeginnerAndStaysThere) {
    const std::vector<Result> losses(16, Result::Loss);
    EXPECT_EQ(SkillsAfter(losses, S::Master),
              (std::vector<Skill>{S::Master, S::Champion, S::Champion, S::Veteran, S::Veteran, S::Adept, S::Adept,
                                  S::Expert, S::Expert, S::Beginner, S::Beginner, S::Beginner, S::Beginner,
                                  S::Beginner, S::Beginner, S::Beginner}));
}

TEST(AdaptiveSkillTest, APlayerWhoWinsEveryOtherMatchStaysWhereItIs) {
    std::vector<Result> alternating;
    for (int i = 0; i < 12; ++i) alternating.push_back(i % 2 == 0 ? Result::Win : Result::Loss);
    EXPECT_EQ(SkillsAfter(alternating, S::Veteran), std::vector<Skill>(12, S::Veteran));
    // Losing first, too.
    std::vector<Result> other(alternating.rbegin(), alternating.rend());
    EXPECT_EQ(SkillsAfter(other, S::Adept), std::vector<Skill>(12, S::Adept));
}

TEST(AdaptiveSkillTest, ATieOrASkillChosenByHandStartsTheCountAgain) {
    using R = Result;
    EXPECT_EQ(SkillsAfter({R::Win, R::Tie, R::Win, R::Win}, S::Expert),
              (std::vector<Skill>{S::Expert, S::Expert, S::Expert, S::Adept}))
        << "a tie is neither won nor lost and ends the run";
    EXPECT_EQ(SkillsAfter({R::Loss, R::Tie, R::Loss, R::Loss}, S::Veteran),
              (std::vector<Skill>{S::Veteran, S::Veteran, S::Veteran, S::Adept}));
    EXPECT_EQ(SkillsAfter({R::Win, R::Win, R::Win, R::Win}, S::Expert, false), std::vector<Skill>(4, S::Expert))
        << "without Adaptive Skill nothing moves";

    TestTable t;
    ClickMenu(t.game(), Menu::mnuAdaptive);
    PlayMatch(t, Result::Win);
    ClickMenu(t.game(), Menu::mnuChampion);
    PlayMatch(t, Result::Win);
    EXPECT_EQ(t.state().options.skill, S::Champion) << "the win before the choice does not count";
    PlayMatch(t, Result::Win);
    EXPECT_EQ(t.state().options.skill, S::Master);
    // Adaptive Skill unchecked and checked again also starts afresh.
    PlayMatch(t, Result::Loss);
    ClickMenu(t.game(), Menu::mnuAdaptive);
    ClickMenu(t.game(), Menu::mnuAdaptive);
    PlayMatch(t, Result::Loss);
    EXPECT_EQ(t.state().options.skill, S::Master);
}

// The step is an event of the match end's click, after the match's end and before the next
// deal, and what the state line shows follows it: the check mark moves and the snapshot
// carries the new skill.
TEST(AdaptiveSkillTest, TheStepIsToldAndTheCheckMarkMoves) {
    TestTable t;
    ClickMenu(t.game(), Menu::mnuAdaptive);
    EXPECT_TRUE(t.state().Checked(Menu::mnuAdaptive));
    PlayMatch(t, Result::Win);
    EXPECT_TRUE(t.view().skillSteps.empty());
    PlayMatch(t, Result::Win);
    EXPECT_EQ(t.view().skillSteps, (std::vector<std::pair<Skill, Skill>>{{S::Beginner, S::Expert}}));
    EXPECT_TRUE(t.state().Checked(Menu::mnuExpert));
    EXPECT_FALSE(t.state().Checked(Menu::mnuBeginner));
    ASSERT_TRUE(t.state().Snapshot.has_value());
    EXPECT_EQ(t.state().Snapshot->skill, S::Expert);
    EXPECT_TRUE(t.state().Snapshot->adaptive);
    ASSERT_EQ(t.view().matchEnds.size(), 1u);
    EXPECT_EQ(t.view().deals.size(), 1u) << "the next deal follows the step";
}

}  // namespace
}  // namespace dominoes
