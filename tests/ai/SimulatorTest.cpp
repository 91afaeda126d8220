// The simulator's layouts against the engine's own placement and fives count: random walks of
// plays from an opening, for every version of the table with the layout class it names,
// comparing at every step where each unlaid tile may go, the points each play scores, and the
// end sum, both for a layout read from the ledger and for one kept up to date play by play; and
// the player's seat, which lays only against a laid tile that a click on a free cell chooses,
// against the same spots.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <tuple>

#include "LaidBoard.h"
#include "LayoutOf.h"
#include "PlayoutPolicy.h"
#include "FivesCount.h"
#include "Placement.h"
#include "SeatViews.h"
#include "TestTable.h"
#include "Tiles.h"
#include "VersionParam.h"
#include "Versions.h"

namespace dominoes {
namespace {

using testing::SeatViews;
using testing::TestTable;
namespace tiles = ai::tiles;

// Where a tile may go: the tile, the laid tile it goes against, the receiving cell (Classic
// only: the other layouts keep no cells) and the points it scores.
using Spot = std::tuple<int, int, int, int, int>;

int IdOf(Tile tile) { return tile.Index(); }
int IdOf(const std::optional<LaidTile>& laid) { return laid->Of().Index(); }

std::set<Spot> EngineSpots(TestTable& table, const HandTiles& hand, bool cells,
                           Seat seat = Seat::Computer) {
    std::set<Spot> spots;
    for (const LegalPlay& p : SeatViews::EnginePlays(table.game(), hand, seat)) {
        const std::optional<LaidTile>& target = table.state().OpenEnds[static_cast<std::size_t>(p.entry)];
        spots.insert({IdOf(p.tile), IdOf(target), cells ? p.cell.column : -1,
                      cells ? p.cell.row : -1, p.points});
    }
    return spots;
}

template <class Layout>
std::set<Spot> SimSpots(const Layout& layout, TileSet hand) {
    std::set<Spot> spots;
    for (TileSet rest = hand; rest != 0; rest &= rest - 1) {
        const int t = std::countr_zero(rest);
        for (int e = 0; e < layout.EndCount(); ++e) {
            if (!ai::PlayoutPolicy::Takes(layout, e, t)) continue;
            int column = -1;
            int row = -1;
            if constexpr (std::is_same_v<Layout, ai::ClassicLayout>) {
                column = layout.EndColumn(e);
                row = layout.EndRow(e);
            }
            spots.insert({t, layout.EndTarget(e), column, row, layout.PointsIf(t, e)});
        }
    }
    return spots;
}

template <class Layout>
int EndFor(const Layout& layout, int tile, const LegalPlay& play, int target) {
    for (int e = 0; e < layout.EndCount(); ++e) {
        if (!ai::PlayoutPolicy::Takes(layout, e, tile) || layout.EndTarget(e) != target) continue;
        if constexpr (std::is_same_v<Layout, ai::ClassicLayout>) {
            if (layout.EndColumn(e) != play.cell.column || layout.EndRow(e) != play.cell.row) continue;
        }
        return e;
    }
    return -1;
}

// The playout policy's test of a play that leaves the other side nothing to follow, for every
// play of the unlaid tiles against a random other hand of them: when it says so, no tile of
// that hand fits the layout after the play; where lines cannot meet (every layout but
// Classic's) it says so exactly then.
template <class Layout>
void ExpectBlocksOnlyWhenNothingFollows(const Layout& layout, TileSet unlaid, std::mt19937& rng, int& blocks) {
    for (TileSet rest = unlaid; rest != 0; rest &= rest - 1) {
        const int t = std::countr_zero(rest);
        TileSet other = 0;
        for (TileSet o = unlaid & ~tiles::Bit(t); o != 0; o &= o - 1) {
            if (rng() % 4 == 0) other |= o & -o;
        }
        for (int e = 0; e < layout.EndCount(); ++e) {
            if (!ai::PlayoutPolicy::Takes(layout, e, t)) continue;
            Layout after = layout;
            after.Play(t, e);
            const bool nothingFollows = (other & tiles::kTouching[after.OpenPips()]) == 0;
            const bool blocked = ai::PlayoutPolicy::Blocks(layout, t, e, other);
            if (blocked) {
                ++blocks;
                ASSERT_TRUE(nothingFollows) << "tile " << t << " at end " << e;
            } else if constexpr (!std::is_same_v<Layout, ai::ClassicLayout>) {
                ASSERT_FALSE(nothingFollows) << "tile " << t << " at end " << e;
            }
        }
    }
}

template <class Layout>
void RandomWalk(const VersionInfo& version, std::uint32_t seed, int& blocks) {
    std::mt19937 rng(seed);
    TestTable table(seed);
    table.ClearForPlay();
    table.SetVersion(version.menu);
    TableState& s = table.state();
    const bool cells = std::is_same_v<Layout, ai::ClassicLayout>;

    // The opening: a double in the centre, or where the winner chooses the opening tile any
    // tile (with a spinner, a double in entry 1).
    const bool anyTile = version.opening == VersionInfo::Opening::WinnerChooses;
    const int first = anyTile ? static_cast<int>(rng() % 28) : static_cast<int>(rng() % 7);
    const Tile name = Tile::FromIndex(first);
    const bool dbl = name.IsDouble();
    const Face face = dbl && !version.doublesInLine ? Face::Upright(name) : Face::Lying(name);
    const std::string opening = text::Record(LaidTile{face, {28, 28}, std::nullopt}).str();
    table.LayAt(version.spinner && !dbl ? 2 : 1, opening.c_str());

    HandTiles hand{};
    int slot = 1;
    for (int n = 0; n < 28; ++n) {
        if (n != first) hand[static_cast<std::size_t>(slot++)] = Tile::FromIndex(n);
    }
    Layout kept;
    kept.Read(ai::LaidBoard(s.OpenEnds, version.version));
    for (int step = 0; step < 27; ++step) {
        const TileSet unlaid = SeatViews::TilesOf(hand);
        ExpectBlocksOnlyWhenNothingFollows(kept, unlaid, rng, blocks);
        if (::testing::Test::HasFatalFailure()) return;
        const std::set<Spot> engine = EngineSpots(table, hand, cells);
        Layout read;
        read.Read(ai::LaidBoard(s.OpenEnds, version.version));
        ASSERT_EQ(SimSpots(read, unlaid), engine) << "read from the ledger, step " << step;
        ASSERT_EQ(SimSpots(kept, unlaid), engine) << "kept play by play, step " << step;
        // The player lays only against a laid tile that a free cell chooses; the simulator
        // plays both seats by one rule, which holds while every end is choosable.
        ASSERT_EQ(EngineSpots(table, hand, cells, Seat::Player), engine)
            << "the player's seat, step " << step;
        if (engine.empty()) break;

        const auto plays = SeatViews::EnginePlays(table.game(), hand);
        const LegalPlay& play = plays[rng() % plays.size()];
        const int t = IdOf(play.tile);
        const int target = IdOf(s.OpenEnds[static_cast<std::size_t>(play.entry)]);
        const int end = EndFor(kept, t, play, target);
        ASSERT_GE(end, 0);
        EXPECT_EQ(kept.Play(t, end), play.points) << "step " << step;

        const auto laying =
            Placement::Find(Placement::RulesFor(s.options.version), s.board, s.OpenEnds[1],
                            *s.OpenEnds[static_cast<std::size_t>(play.entry)], play.tile);
        ASSERT_TRUE(laying.has_value());
        s.board.MoveTo(laying->cell.column, laying->cell.row);
        s.board.Lay(laying->face);
        dominoes::Ledger::Add(s.OpenEnds,
                              LaidTile{laying->face, laying->cell,
                                       s.OpenEnds[static_cast<std::size_t>(play.entry)]->cell},
                              version.spinner);
        s.board.ResetCursor();
        hand[static_cast<std::size_t>(play.slot)].reset();
        if constexpr (Layout::kCountsFives) {
            EXPECT_EQ(kept.EndSum(), FivesCount::Sum(FivesCount::EndValues(s.board, s.OpenEnds)));
        }
    }
}

constexpr int kWalks = 16;

// Every version of the table, with the layout class its entry names.
class VersionLayoutTest : public ::testing::TestWithParam<VersionInfo> {};

TEST_P(VersionLayoutTest, FollowsTheEnginePlayByPlay) {
    const VersionInfo& version = GetParam();
    int blocks = 0;
    for (std::uint32_t seed = 1; seed <= kWalks; ++seed) {
        ai::WithLayoutOf(version.version, [&]<class Layout>() { RandomWalk<Layout>(version, seed, blocks); });
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(blocks, 0) << "no play blocked the other side";
}

INSTANTIATE_TEST_SUITE_P(SimulatorTest, VersionLayoutTest, ::testing::ValuesIn(Versions::All()),
                         testing::VersionParamName());

// Lines that run into each other: the line up from the double six and the line round the
// double five both end at the cell (28, 26). Both ends take a 3 until a tile is laid there;
// then the other line's end is gone.
TEST(SimulatorTest, ClassicEndTakenByAnotherLineIsGone) {
    TestTable table;
    table.ClearForPlay();
    table.SetVersion(Menu::mnuClassic);
    for (const char* rec : {"6682828", "3682827", "5672728", "5582628", "4582627", "4472626",
                            "4372726"}) {
        table.Lay(rec);
    }
    const ai::LaidBoard before(table.state().OpenEnds, Version::Classic);
    ai::ClassicLayout layout;
    layout.Read(before);
    int endsThere = 0;
    int upEnd = -1;
    for (int e = 0; e < layout.EndCount(); ++e) {
        if (layout.EndColumn(e) != 28 || layout.EndRow(e) != 26) continue;
        ++endsThere;
        if (layout.EndTarget(e) == tiles::Id(6, 3)) upEnd = e;
    }
    ASSERT_EQ(endsThere, 2);
    ASSERT_GE(upEnd, 0);

    layout.Play(tiles::Id(3, 2), upEnd);
    table.Lay("2382826");
    const TileSet unlaid = tiles::kAll & ~ai::LaidBoard(table.state().OpenEnds, Version::Classic).Laid();
    HandTiles hand{};
    int slot = 1;
    for (TileSet rest = unlaid; rest != 0; rest &= rest - 1) {
        hand[static_cast<std::size_t>(slot++)] = Tile::FromIndex(std::countr_zero(rest));
    }
    const std::set<Spot> engine = EngineSpots(table, hand, true);
    EXPECT_EQ(SimSpots(layout, unlaid), engine);
    EXPECT_EQ(EngineSpots(table, hand, true, Seat::Player), engine);
    for (const Spot& spot : engine) EXPECT_NE(std::get<1>(spot), tiles::Id(4, 3));
}

}  // namespace
}  // namespace dominoes
