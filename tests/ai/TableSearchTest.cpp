#include "TableSearch.h"

#include <gtest/gtest.h>

#include "ClassicLayout.h"
#include "GameClicks.h"
#include "GameOdds.h"
#include "MasterPlayer.h"
#include "PlainPlayer.h"
#include "SeatViewBuilder.h"
#include "SideOdds.h"
#include "TableInvariants.h"
#include "TestTable.h"
#include "Tiles.h"
#include "Versions.h"

namespace dominoes {
namespace {

namespace tiles = ai::tiles;
using testing::TestTable;

TileSet TilesIn(const HandTiles& hand) {
    TileSet set = 0;
    for (const auto& slot : hand) set |= slot ? slot->Bit() : 0;
    return set;
}

// Partners, both teams at 95: whoever wins this match wins the game. Right holds the 6-5 and
// the 6-4 against the double six alone; Across (an opponent) holds the 2-2 and the 1-1, Left
// (Right's partner) the 5-3, the player the 4-1. The 6-5 lets Across pass and the partner go out;
// the 6-4 lets Across and the partner pass and the player go out.
class PartnersEndgame : public ::testing::Test {
protected:
    void SetUp() override {
        t.SeatTable(Seating::Partners);
        t.ClearForPlay();
        t.Lay("6682828");
        t.GiveSeat(Seat::You, {"41.ico"});
        t.GiveSeat(Seat::Right, {"65.ico", "64.ico"});
        t.GiveSeat(Seat::Across, {"22.ico", "11.ico"});
        t.GiveSeat(Seat::Left, {"53.ico"});
        t.state().Player.TotalScore = 95;
        t.state().Computer.TotalScore = 95;
    }
    // The deal as it lies, by place in turn order (You, Right, Across, Left).
    ai::TableSampler::Deal TrueDeal() {
        ai::TableSampler::Deal deal;
        const TableState& s = t.game().State();
        for (const Seat seat : {Seat::You, Seat::Across, Seat::Left}) {
            deal.hands[static_cast<std::size_t>(Seats::IndexOf(Seating::Partners, seat))] = TilesIn(s.Of(seat).Hand);
        }
        return deal;
    }
    TestTable t;
};

// On the deal as it lies, the search's chance of each play is its team's: the play after which
// the partner goes out wins the game, the other loses it.
TEST_F(PartnersEndgame, ThePartnersWinIsTheSeatsWin) {
    const SeatView view = SeatViewBuilder::Build(t.game().State(), Seat::Right);
    ASSERT_FALSE(view.plays.empty());
    ai::SearchSettings settings;
    settings.randomPercent = 0;
    const auto in = ai::MasterPlayer::ReadTable<ai::ClassicLayout>(view, settings);
    EXPECT_EQ(in.me, 1);
    EXPECT_EQ(in.OwnSide(), 1);
    const ai::TableSampler::Deal deal = TrueDeal();
    const std::vector<double> chances = ai::TableSearch<ai::ClassicLayout>::WeighOn(in, settings, [&] { return deal; });
    ASSERT_EQ(chances.size(), view.plays.size());
    for (std::size_t i = 0; i < chances.size(); ++i) {
        const std::string tile = text::TileName(view.plays[i].tile).str();
        if (tile == "65.ico") {
            EXPECT_GT(chances[i], 0.99) << "the 6-5 lets the partner go out";
        } else {
            EXPECT_LT(chances[i], 0.01) << "the 6-4 lets the player go out";
        }
    }
}

// The view of the partner's seat is the same whatever the partner holds: the Master plays for
// its team without seeing its partner's hand, and chooses alike.
TEST_F(PartnersEndgame, ThePartnersHandIsAsHiddenAsTheOpponents) {
    ai::MasterPlayer master;
    const SeatView view = SeatViewBuilder::Build(t.game().State(), Seat::Right);
    t.GiveSeat(Seat::Left, {"22.ico"});
    t.GiveSeat(Seat::Across, {"53.ico", "11.ico"});
    const SeatView swapped = SeatViewBuilder::Build(t.game().State(), Seat::Right);
    EXPECT_TRUE(view == swapped);
    EXPECT_EQ(master.Choose(view), master.Choose(swapped));
    EXPECT_EQ(master.Weigh(view), master.Weigh(swapped));
}

TEST(SideOddsTest, TheChancesOfTheSidesAddUpAndFollowTheTotals) {
    for (const VersionInfo& version : Versions::All()) {
        SCOPED_TRACE(version.key);
        const int limit = ai::Scoring::GameLimit(version.version, HandSize::Five);
        // Two sides: the two-seat game's chance itself.
        EXPECT_DOUBLE_EQ(ai::SideOdds::WinChance(version.version, HandSize::Five, limit, {60, 30, 0, 0}, 2, 0, -1),
                         ai::GameOdds::WinChance(version.version, HandSize::Five, limit, 60, 30,
                                                 ai::GameOdds::Opener::HighestDouble));
        for (const int sides : {3, 4}) {
            const std::array<int, 4> totals{50, 20, 80, 35};
            double sum = 0;
            for (int side = 0; side < sides; ++side) {
                sum += ai::SideOdds::WinChance(version.version, HandSize::Five, limit, totals, sides, side, -1);
            }
            EXPECT_NEAR(sum, 1.0, 1e-9);
            EXPECT_GT(ai::SideOdds::WinChance(version.version, HandSize::Five, limit, totals, sides, 2, -1),
                      ai::SideOdds::WinChance(version.version, HandSize::Five, limit, totals, sides, 0, -1));
        }
        // A match that ends the game: the winner's, a tie shared by the sides on top.
        EXPECT_EQ(ai::SideOdds::WinChance(version.version, HandSize::Five, limit, {120, 20, 80, 0}, 3, 0, 0), 1.0);
        EXPECT_EQ(ai::SideOdds::WinChance(version.version, HandSize::Five, limit, {120, 20, 80, 0}, 3, 2, 0), 0.0);
        EXPECT_EQ(ai::SideOdds::WinChance(version.version, HandSize::Five, limit, {120, 120, 80, 0}, 3, 1, 1), 0.5);
    }
}

// Whole games with the Master at every computer seat of every table (on a small budget): every
// decision is one of the seat's plays, and the table keeps every invariant to the game's end.
TEST(TableSearchTest, TheMasterPlaysEverySeatOfEveryTableToTheGamesEnd) {
    ai::SearchSettings settings;
    settings.playouts = 1500;
    settings.minSamples = 12;
    ai::MasterPlayer master(settings);
    for (const Seating seating : {Seating::Three, Seating::Four, Seating::Partners}) {
        const VersionInfo& version = Versions::All()[static_cast<std::size_t>(seating) % Versions::All().size()];
        SCOPED_TRACE(version.key);
        TestTable t(31, master);
        ClickMenu(t.game(), version.menu);
        ClickMenu(t.game(), Menu::mnuMaster);
        t.game().Click(Command::ChoosePlayers(seating));
        ClickMenu(t.game(), Menu::mnuNew);
        testing::TableInvariants invariants(t.view().tableLoads);
        for (int click = 0; click < 3000 && t.view().gameEnds.empty(); ++click) {
            ASSERT_TRUE(testing::PlainPlayer::Move(t.game()));
            const auto broken = invariants.Check(t.game().State());
            ASSERT_TRUE(broken.empty()) << broken.front();
        }
        ASSERT_EQ(t.view().gameEnds.size(), 1u);
        EXPECT_EQ(t.view().gameEnds.front().seating, seating);
    }
}

}  // namespace
}  // namespace dominoes
