#include "SeatViewBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "PlainPlayer.h"
#include "TestTable.h"
#include "Versions.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using testing::PlainPlayer;
using testing::TestTable;

// The table with the tiles `seat` cannot see dealt again: the other hand's tiles and the bone
// yard's shuffled among the places they fill. Whether anything moved is told in `moved`.
TableState HiddenTilesDealtAgain(const TableState& s, Seat seat, std::mt19937& random, bool& moved) {
    TableState other = s;
    std::vector<std::optional<Tile>*> places;
    for (std::size_t k = 1; k <= 28; ++k) {
        if (other.Of(Other(seat)).Hand[k]) places.push_back(&other.Of(Other(seat)).Hand[k]);
        if (other.BoneYard[k]) places.push_back(&other.BoneYard[k]);
    }
    std::vector<Tile> tiles;
    for (const auto* place : places) tiles.push_back(**place);
    std::shuffle(tiles.begin(), tiles.end(), random);
    moved = false;
    for (std::size_t i = 0; i < places.size(); ++i) {
        moved = moved || **places[i] != tiles[i];
        *places[i] = tiles[i];
    }
    return other;
}

// A view gives nothing away of the hidden tiles: at every position of plain games in every
// version and hand size, for either seat, the deal with the other hand and the bone yard dealt
// again gives the same view, seed included, so no view tells which of the two deals it came
// from. The games go through draws and passes, whose lacks the views hold.
TEST(SeatViewBuilderTest, DealsThatDifferOnlyInHiddenTilesGiveEqualViews) {
    std::mt19937 random(11);
    int compared = 0;
    int withLacks = 0;
    int withPlays = 0;
    for (const VersionInfo& version : Versions::All()) {
        for (Menu hand : {Menu::mnu5Doms, Menu::mnu7Doms, Menu::mnu9Doms}) {
            for (std::uint32_t seed : {1u, 2u}) {
                TestTable t(seed);
                ClickMenu(t.game(), version.menu);
                ClickMenu(t.game(), hand);
                ClickMenu(t.game(), Menu::mnuNew);
                for (int move = 0; move < 120 && PlainPlayer::Move(t.game()); ++move) {
                    const TableState& s = t.game().State();
                    if (s.Picking) continue;
                    for (Seat seat : {Seat::Player, Seat::Computer}) {
                        bool moved = false;
                        const TableState again = HiddenTilesDealtAgain(s, seat, random, moved);
                        if (!moved) continue;
                        const SeatView view = SeatViewBuilder::Build(s, seat);
                        EXPECT_TRUE(view == SeatViewBuilder::Build(again, seat))
                            << version.key << " seed " << seed << " move " << move << " seat "
                            << static_cast<int>(seat);
                        ++compared;
                        if (view.lackCount > 0) ++withLacks;
                        if (view.history.size() > 3) ++withPlays;
                    }
                }
            }
        }
    }
    EXPECT_GT(compared, 500);
    EXPECT_GT(withLacks, 50);
    EXPECT_GT(withPlays, 300) << "views with the record of several moves";
}

// At a table of more seats a seat sees every other hand as hidden, its partner's too: the tiles
// of all the other hands and of the bone yard dealt again among their places (each hand keeping
// its count) give the same view, seed included, for every seat.
TEST(SeatViewBuilderTest, AtATableOfMoreSeatsEveryOtherHandIsHidden) {
    std::mt19937 random(17);
    int compared = 0;
    int withLacks = 0;
    for (const Seating seating : {Seating::Three, Seating::Four, Seating::Partners}) {
        for (const VersionInfo& version : Versions::All()) {
            TestTable t(static_cast<std::uint32_t>(seating) * 7);
            ClickMenu(t.game(), version.menu);
            t.game().Click(Command::ChoosePlayers(seating));
            ClickMenu(t.game(), Menu::mnuNew);
            for (int move = 0; move < 150 && PlainPlayer::Move(t.game()); ++move) {
                const TableState& s = t.game().State();
                if (s.Picking) continue;
                for (const Seat seat : s.SeatsInPlay()) {
                    TableState again = s;
                    std::vector<std::optional<Tile>*> places;
                    for (const Seat other : s.SeatsInPlay()) {
                        if (other == seat) continue;
                        for (std::size_t k = 1; k <= 28; ++k) {
                            if (again.Of(other).Hand[k]) places.push_back(&again.Of(other).Hand[k]);
                        }
                    }
                    for (std::size_t k = 1; k <= 28; ++k) {
                        if (again.BoneYard[k]) places.push_back(&again.BoneYard[k]);
                    }
                    std::vector<Tile> tiles;
                    for (const auto* place : places) tiles.push_back(**place);
                    std::shuffle(tiles.begin(), tiles.end(), random);
                    for (std::size_t i = 0; i < places.size(); ++i) *places[i] = tiles[i];
                    const SeatView view = SeatViewBuilder::Build(s, seat);
                    EXPECT_TRUE(view == SeatViewBuilder::Build(again, seat)) << Seats::Name(seat) << " move " << move;
                    EXPECT_EQ(view.others.size(), s.SeatsInPlay().size() - 1);
                    ++compared;
                    for (const auto& other : view.others) withLacks += other.lacks.empty() ? 0 : 1;
                }
            }
        }
    }
    EXPECT_GT(compared, 1000);
    EXPECT_GT(withLacks, 50);
}

// The seed is a function of the view: it changes with what the seat sees.
TEST(SeatViewBuilderTest, TheSeedFollowsWhatTheSeatSees) {
    TestTable t(5);
    while (t.game().Picking()) PlainPlayer::Move(t.game());
    const SeatView before = SeatViewBuilder::Build(t.game().State(), Seat::Computer);
    t.state().Player.TotalScore += 1;
    const SeatView scored = SeatViewBuilder::Build(t.game().State(), Seat::Computer);
    EXPECT_NE(before.seed, scored.seed);
    EXPECT_NE(before.seed, SeatViewBuilder::Build(t.game().State(), Seat::Player).seed);
}

}  // namespace
}  // namespace dominoes
