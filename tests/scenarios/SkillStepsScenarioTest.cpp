#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptProcess.h"
#include "TableSnapshot.h"

// The steps of Skill Level and Adaptive Skill through the program: their entries are clicked by
// their script names, are listed among the check marks in menu order, and the snapshot of a
// rebuild numbers the steps 4, 5 and 6 after Beginner 1, Expert 2 and Master 3.

namespace dominoes::scenario {
namespace {

TEST(SkillStepsScenarioTest, TheStepsAndAdaptiveSkillAreCheckedInMenuOrderAndNumberedAfterTheMaster) {
    ScriptProcess process(5);
    ASSERT_EQ(process.ReadLine(), R"({"event":"table"})");
    const struct {
        const char* entry;
        std::vector<std::string> checked;
        long long level;  // SkillLevel after New
    } cases[] = {
        {"mnuAdept", {"mnuClassic", "mnuAdept", "mnu5Doms"}, 4},
        {"mnuVeteran", {"mnuClassic", "mnuVeteran", "mnu5Doms"}, 5},
        {"mnuChampion", {"mnuClassic", "mnuChampion", "mnu5Doms"}, 6},
        {"mnuMaster", {"mnuClassic", "mnuMaster", "mnu5Doms"}, 3},
        {"mnuExpert", {"mnuClassic", "mnuExpert", "mnu5Doms"}, 2},
        {"mnuExpert", {"mnuClassic", "mnuBeginner", "mnu5Doms"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const ScriptProcess::Reply reply = process.Exchange(std::string("click ") + c.entry);
        EXPECT_TRUE(reply.events.empty()) << "a check mark changes and nothing is printed";
        EXPECT_EQ(TableSnapshot(reply.state).CheckedMenus(), c.checked);
        EXPECT_EQ(TableSnapshot(process.Exchange("click mnuNew").state).Number("SkillLevel"), c.level);
    }
    TableSnapshot adaptive(process.Exchange("click mnuAdaptive").state);
    EXPECT_EQ(adaptive.CheckedMenus(), (std::vector<std::string>{"mnuClassic", "mnuBeginner", "mnuAdaptive", "mnu5Doms"}));
    TableSnapshot off(process.Exchange("click mnuAdaptive").state);
    EXPECT_EQ(off.CheckedMenus(), (std::vector<std::string>{"mnuClassic", "mnuBeginner", "mnu5Doms"}));
    process.CloseInput();
    EXPECT_EQ(process.Wait(), 0);
}

}  // namespace
}  // namespace dominoes::scenario
