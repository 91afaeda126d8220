// The arena's yardsticks for the Master (bench code, built into this test program only): the
// seer's true deal, and the player each side of the arena builds for its seat.
#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <set>

#include "ArenaSide.h"
#include "DrawPile.h"
#include "GreedyStrategy.h"
#include "MasterPlayer.h"
#include "PlainPlayer.h"
#include "SeatViewBuilder.h"
#include "SeerPlayer.h"
#include "SkillSteps.h"
#include "TestTable.h"
#include "Versions.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using bench::ArenaSide;
using bench::SeerPlayer;
using testing::PlainPlayer;
using testing::TestTable;

TileSet YardTiles(const ai::DealSampler::Deal& deal) {
    TileSet tiles = 0;
    for (int i = 0; i < deal.yardCount; ++i) tiles |= TileSet{1} << deal.yard[static_cast<std::size_t>(i)];
    return tiles;
}

// The true deal holds exactly the tiles the seat's view calls unseen, split as the view counts
// them.
void ExpectMatchesTheView(const ai::DealSampler::Deal& deal, const SeatView& view) {
    EXPECT_EQ(deal.otherHand | YardTiles(deal), view.unseen);
    EXPECT_EQ(deal.otherHand & YardTiles(deal), 0u);
    EXPECT_EQ(std::popcount(deal.otherHand), view.otherTiles);
    EXPECT_EQ(deal.yardCount, view.boneYardTiles);
}

// A Classic position with gaps in the bone yard (entries already drawn): for either seat the
// true deal is the other side's hand and the bone yard in the order the engine then deals it
// out, draw after draw.
TEST(ArenaYardstickTest, TheSeersDealIsTheOtherHandAndTheBoneYardInDrawingOrder) {
    for (const Seat seat : {Seat::Computer, Seat::Player}) {
        SCOPED_TRACE(seat == Seat::Computer ? "computer" : "player");
        TestTable t;
        t.ClearForPlay();
        t.SetVersion(Menu::mnuClassic);
        for (const char* rec : {"6682828", "6572728", "6472928"}) t.Lay(rec);
        t.GiveComputer({"53.ico", "41.ico", "22.ico", "63.ico", "60.ico", "55.ico"});
        t.GivePlayer({"62.ico", "33.ico", "30.ico", "54.ico", "51.ico", "50.ico"});
        t.SetBoneYard({"NA", "61.ico", "NA", "NA", "00.ico", "44.ico", "NA", "52.ico", "10.ico",
                       "43.ico", "42.ico", "40.ico", "32.ico", "31.ico", "21.ico", "20.ico", "11.ico"});
        const TableState& s = t.game().State();

        const ai::DealSampler::Deal deal = SeerPlayer::TrueDeal(s, seat);
        const Side& other = s.Of(seat == Seat::Player ? Seat::Computer : Seat::Player);
        TileSet otherHand = 0;
        for (std::size_t k = 1; k <= 28; ++k) {
            if (other.Hand[k]) otherHand |= other.Hand[k]->Bit();
        }
        EXPECT_EQ(deal.otherHand, otherHand);
        ExpectMatchesTheView(deal, SeatViewBuilder::Build(s, seat));

        ASSERT_EQ(deal.yardCount, 13);
        DrawPile pile(t.state());
        for (int i = 0; i < deal.yardCount; ++i) {
            ASSERT_TRUE(pile.DrawFor(seat).drew);
            EXPECT_EQ(t.game().State().DrawnTile->tile.Index(), deal.yard[static_cast<std::size_t>(i)])
                << "draw " << i;
        }
    }
}

// A strategy that checks, at every choice the engine asks of it, that the true deal fits the
// view it was given, then chooses greedily.
struct CheckingStrategy : SeatStrategy {
    const TableState* table = nullptr;
    int choices = 0;
    std::size_t Choose(const SeatView& view) override {
        ++choices;
        ExpectMatchesTheView(SeerPlayer::TrueDeal(*table, view.seat), view);
        return greedy.Choose(view);
    }
    GreedyStrategy greedy;
};

// Through whole games in every version, with draws and match ends: at each of the computer's
// choices (its Big Six openings included) and at each turn of the player, the seer's deal holds
// just the tiles the seat's view leaves unseen.
TEST(ArenaYardstickTest, TheSeersDealFitsTheViewThroughWholeGames) {
    for (const VersionInfo& version : Versions::All()) {
        SCOPED_TRACE(version.key);
        CheckingStrategy computer;
        TestTable t(5, computer);
        computer.table = &t.game().State();
        Game& game = t.game();
        ClickMenu(game, version.menu);
        ClickMenu(game, Menu::mnu5Doms);
        ClickMenu(game, Menu::mnuMaster);
        ClickMenu(game, Menu::mnuNew);
        int playerTurns = 0;
        for (int move = 0; move < 600 && PlainPlayer::Move(game); ++move) {
            if (game.Picking() || game.LegalPlaysOf(Seat::Player).empty()) continue;
            ++playerTurns;
            ExpectMatchesTheView(SeerPlayer::TrueDeal(game.State(), Seat::Player),
                                 SeatViewBuilder::Build(game.State(), Seat::Player));
        }
        EXPECT_GT(computer.choices, 10);
        EXPECT_GT(playerTurns, 10);
    }
}

// The hand-only seer keeps the other hand and the bone yard's tiles, and only their order is
// new: it changes from one deal to the next, every order of a small bone yard coming up.
TEST(ArenaYardstickTest, TheHandOnlySeerReshufflesTheBoneYardAlone) {
    ai::DealSampler::Deal deal;
    deal.otherHand = 0b1011'0000'0110;
    for (const std::uint8_t tile : {std::uint8_t{20}, std::uint8_t{3}, std::uint8_t{17}}) {
        deal.yard[static_cast<std::size_t>(deal.yardCount++)] = tile;
    }
    ai::SimRandom random(7);
    std::set<std::array<std::uint8_t, 3>> orders;
    for (int i = 0; i < 200; ++i) {
        const ai::DealSampler::Deal shuffled = SeerPlayer::Reshuffled(deal, random);
        EXPECT_EQ(shuffled.otherHand, deal.otherHand);
        ASSERT_EQ(shuffled.yardCount, deal.yardCount);
        EXPECT_EQ(YardTiles(shuffled), YardTiles(deal));
        orders.insert({shuffled.yard[0], shuffled.yard[1], shuffled.yard[2]});
    }
    EXPECT_EQ(orders.size(), 6u);
}

// Each side builds a player of its own for its seat: Master with the arena's settings, its
// switches included; Previous with SearchSettings::Previous() on the Master's budget and random
// plays; the seer with the Master's settings; Greedy the greedy scorer.
TEST(ArenaYardstickTest, EachSideBuildsItsOwnPlayerWithItsSettings) {
    ai::SearchSettings master;
    master.playouts = 1234;
    master.randomPercent = 7;
    master.solveEndgames = false;
    master.blockInPlayouts = false;
    ai::SearchSettings previous = ai::SearchSettings::Previous();
    previous.playouts = 1234;
    previous.randomPercent = 7;
    struct Case {
        ArenaSide side;
        bool master;  // a MasterPlayer, else a SeerPlayer
        ai::SearchSettings settings;
        SeerPlayer::Sees sees = SeerPlayer::Sees::Everything;
    };
    const Case cases[] = {
        {ArenaSide::Master, true, master},
        {ArenaSide::Previous, true, previous},
        {ArenaSide::Seer, false, master},
        {ArenaSide::HandSeer, false, master, SeerPlayer::Sees::HandOnly},
        // The steps of skill search as the game would have them, whatever the arena's Master.
        {ArenaSide::Adept, true, ai::SettingsForStep(ai::SkillStep::Adept)},
        {ArenaSide::Veteran, true, ai::SettingsForStep(ai::SkillStep::Veteran)},
        {ArenaSide::Champion, true, ai::SettingsForStep(ai::SkillStep::Champion)},
    };
    TestTable t;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(bench::NameOf(c.side)));
        EXPECT_EQ(bench::SideNamed(bench::NameOf(c.side)), c.side);
        EXPECT_TRUE(bench::ChoosesThroughStrategy(c.side));
        EXPECT_EQ(bench::SkillMenuOf(c.side), Menu::mnuMaster);
        const auto one = bench::StrategyFor(c.side, master, t.game().State());
        const auto two = bench::StrategyFor(c.side, master, t.game().State());
        EXPECT_NE(one.get(), two.get());
        const ai::SearchSettings* got = nullptr;
        if (c.master) {
            const auto* player = dynamic_cast<const ai::MasterPlayer*>(one.get());
            ASSERT_NE(player, nullptr);
            got = &player->Settings();
        } else {
            const auto* seer = dynamic_cast<const SeerPlayer*>(one.get());
            ASSERT_NE(seer, nullptr);
            got = &seer->Settings();
            EXPECT_EQ(seer->Seeing(), c.sees);
        }
        EXPECT_EQ(got->playouts, c.settings.playouts);
        EXPECT_EQ(got->minSamples, c.settings.minSamples);
        EXPECT_EQ(got->maxSamples, c.settings.maxSamples);
        EXPECT_EQ(got->randomPercent, c.settings.randomPercent);
        EXPECT_EQ(got->readPlays, c.settings.readPlays);
        EXPECT_EQ(got->solveEndgames, c.settings.solveEndgames);
        EXPECT_EQ(got->blockInPlayouts, c.settings.blockInPlayouts);
        EXPECT_EQ(*got, c.settings);
    }
    EXPECT_NE(dynamic_cast<GreedyStrategy*>(bench::StrategyFor(ArenaSide::Greedy, master, t.game().State()).get()),
              nullptr);
}

}  // namespace
}  // namespace dominoes
