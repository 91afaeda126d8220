// The computer at each entry of Skill Level, as the window and the script mode build it
// (ai::StepPlayers): each step's entry asks the player of its own step, Beginner and Expert ask
// none, and at every step two games dealt from other seeds and brought to the same visible
// position get the same plays from the computer.
#include "StepPlayers.h"

#include <gtest/gtest.h>

#include <vector>

#include "ReviewPositions.h"
#include "TestTable.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using testing::ReviewPositions;
using testing::TestTable;

const struct {
    Menu entry;
    Skill skill;
    ai::SkillStep step;
} kSteps[] = {
    {Menu::mnuAdept, Skill::Adept, ai::SkillStep::Adept},
    {Menu::mnuVeteran, Skill::Veteran, ai::SkillStep::Veteran},
    {Menu::mnuChampion, Skill::Champion, ai::SkillStep::Champion},
    {Menu::mnuMaster, Skill::Master, ai::SkillStep::Master},
};

TEST(StepPlayersTest, EachSkillThatSearchesSearchesAsItsStep) {
    ai::StepPlayers players;
    for (const auto& s : kSteps) {
        SCOPED_TRACE(ai::InfoOf(s.step).name);
        auto& player = dynamic_cast<ai::MasterPlayer&>(players.At(s.skill));
        EXPECT_EQ(player.Settings(), ai::SettingsForStep(s.step));
        EXPECT_EQ(&player, &players.Of(s.step));
    }
    EXPECT_EQ(players.At(Skill::Master).Choose(SeatView{}), 0u) << "no search without a choice";
}

// Players that note which skill the engine asked, and play the first play.
class AskedPlayers : public SkillPlayers, public SeatStrategy {
public:
    SeatStrategy& At(Skill skill) override {
        asked.push_back(skill);
        return *this;
    }
    std::size_t Choose(const SeatView& /*view*/) override { return 0; }
    std::vector<Skill> asked;
};

TEST(StepPlayersTest, TheEngineAsksThePlayerOfTheSkillChecked) {
    for (const Menu entry : {Menu::mnuBeginner, Menu::mnuExpert, Menu::mnuAdept, Menu::mnuVeteran,
                             Menu::mnuChampion, Menu::mnuMaster}) {
        AskedPlayers players;
        TestTable t(3, static_cast<SkillPlayers&>(players));
        ReviewPositions::ArrangeClassicComputerToMove(t, {"62.ico", "33.ico"},
                                                      {"20.ico", "31.ico"});
        if (entry != Menu::mnuBeginner) {
            ASSERT_TRUE(ClickMenu(t.game(), entry));
        }
        ASSERT_TRUE(LayPlayerTile(t.game(), T("62.ico")));
        const Skill skill = t.state().options.skill;
        if (skill == Skill::Beginner || skill == Skill::Expert) {
            EXPECT_TRUE(players.asked.empty()) << MenuName(entry);
        } else {
            EXPECT_EQ(players.asked, std::vector<Skill>{skill}) << MenuName(entry);
        }
    }
}

// What the computer's seat can see and what it did: its hand, the board and the ledger.
struct Seen {
    HandTiles hand;
    Ledger::Entries ledger;
    bool operator==(const Seen&) const = default;
};

TEST(StepPlayersTest, AtEveryStepGamesOfOtherSeedsAtTheSameVisiblePositionGetTheSamePlays) {
    for (const auto& s : kSteps) {
        SCOPED_TRACE(ai::InfoOf(s.step).name);
        // Two deals with other hidden tiles: the player's hand but the 6-2, the bone yard.
        const struct {
            std::uint32_t seed;
            std::initializer_list<const char*> player;
            std::initializer_list<const char*> boneYard;
        } games[] = {{3, {"62.ico", "33.ico", "30.ico", "21.ico"}, {"20.ico", "31.ico"}},
                     {4, {"62.ico", "00.ico", "10.ico", "11.ico"}, {"32.ico", "44.ico"}}};
        std::vector<std::vector<Seen>> seen(2);
        for (std::size_t g = 0; g < 2; ++g) {
            ai::StepPlayers players;
            TestTable t(games[g].seed, players);
            ASSERT_TRUE(ClickMenu(t.game(), s.entry));
            ReviewPositions::ArrangeClassicComputerToMove(t, games[g].player, games[g].boneYard);
            const auto note = [&] { seen[g].push_back({t.state().Computer.Hand, t.state().OpenEnds}); };
            ASSERT_TRUE(ClickDrawPile(t.game()));
            note();
            ASSERT_TRUE(LayPlayerTile(t.game(), T("62.ico")));
            note();
            ASSERT_TRUE(ClickDrawPile(t.game()));
            note();
            ASSERT_TRUE(ClickPass(t.game()));
            note();
        }
        ASSERT_EQ(seen[0].size(), seen[1].size());
        for (std::size_t i = 0; i < seen[0].size(); ++i) EXPECT_TRUE(seen[0][i] == seen[1][i]) << "after click " << i;
        EXPECT_NE(seen[0].front().ledger, seen[0].back().ledger) << "the computer laid tiles";
    }
}

}  // namespace
}  // namespace dominoes
