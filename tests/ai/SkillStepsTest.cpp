// The computer's steps of skill above Expert: numbered and named for the menus, each the
// Master's search with less of it, the top one the Master itself, and the coach always the
// strongest whatever step the computer plays.
#include "SkillSteps.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MasterPlayer.h"
#include "PlayAdvice.h"
#include "ReviewPositions.h"
#include "TestTable.h"

namespace dominoes {
namespace {

using ai::SkillStep;

TEST(SkillStepsTest, StepsAreNumberedFromTheWeakestAndNamedOnce) {
    std::set<std::string> names;
    int number = 0;
    for (const ai::SkillStepInfo& info : ai::SkillSteps()) {
        SCOPED_TRACE(info.name);
        EXPECT_EQ(info.number, ++number);
        EXPECT_EQ(ai::StepNumbered(info.number), info.step);
        EXPECT_EQ(ai::StepNamed(info.name), info.step);
        EXPECT_EQ(&ai::InfoOf(info.step), &info);
        EXPECT_FALSE(info.name.empty());
        EXPECT_TRUE(names.insert(std::string(info.name)).second);
    }
    EXPECT_EQ(number, ai::kSkillSteps);
    EXPECT_EQ(ai::SkillSteps().back().step, SkillStep::Master);
    for (const int n : {0, -1, ai::kSkillSteps + 1}) EXPECT_FALSE(ai::StepNumbered(n).has_value()) << n;
    for (const char* name : {"", "master", "Expert", "Beginner"}) EXPECT_FALSE(ai::StepNamed(name).has_value()) << name;
}

// Each step searches with no more than the step above it: playouts, deals and every way of
// reading, solving and blocking; the lowest blocks and reads nothing; the top is the Master.
TEST(SkillStepsTest, EachStepSearchesWithLessThanTheOneAbove) {
    const ai::SearchSettings lowest = ai::SettingsForStep(SkillStep::Adept);
    EXPECT_FALSE(lowest.blockInPlayouts);
    EXPECT_FALSE(lowest.readPlays);
    EXPECT_FALSE(lowest.readOpening);
    EXPECT_FALSE(lowest.solveEndgames);
    for (std::size_t i = 1; i < ai::SkillSteps().size(); ++i) {
        const ai::SearchSettings below = ai::SettingsForStep(ai::SkillSteps()[i - 1].step);
        const ai::SearchSettings above = ai::SettingsForStep(ai::SkillSteps()[i].step);
        SCOPED_TRACE(ai::SkillSteps()[i].name);
        EXPECT_NE(below, above);
        EXPECT_LE(below.playouts, above.playouts);
        EXPECT_LE(below.minSamples, above.minSamples);
        EXPECT_LE(below.maxSamples, above.maxSamples);
        for (const auto flag : {&ai::SearchSettings::readPlays, &ai::SearchSettings::solveEndgames,
                                &ai::SearchSettings::blockInPlayouts, &ai::SearchSettings::readOpening}) {
            EXPECT_LE(below.*flag, above.*flag);
        }
    }
    EXPECT_EQ(ai::SettingsForStep(SkillStep::Master), ai::SearchSettings{});
}

// The coach's chances come from the strongest Master: the same as the Master's own, and not
// those of a lower step, whatever the computer plays at.
TEST(SkillStepsTest, TheCoachWeighsWithTheStrongestMaster) {
    EXPECT_EQ(ai::CoachSettings(), ai::SettingsForStep(SkillStep::Master));
    EXPECT_EQ(ai::MasterPlayer().Settings(), ai::CoachSettings());
    testing::TestTable t;
    testing::ReviewPositions::ArrangeBigSixBesideTheDoubleSix(t, Seat::Player, 0, 0);
    const auto coach = ai::PlayAdvice::For(t.game().State(), Seat::Player);
    const auto master = ai::PlayAdvice::For(t.game().State(), Seat::Player, ai::MasterPlayer(ai::CoachSettings()));
    ASSERT_EQ(coach.size(), master.size());
    ASSERT_GE(coach.size(), 2u);
    for (std::size_t i = 0; i < coach.size(); ++i) EXPECT_EQ(coach[i].win, master[i].win) << i;
}

}  // namespace
}  // namespace dominoes
