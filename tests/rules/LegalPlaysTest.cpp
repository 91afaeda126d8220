#include "LegalPlays.h"
#include "TablePresenter.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "SpotSelection.h"
#include "TestTable.h"
#include "GameClicks.h"
#include "DrawPile.h"
#include "PlainPlayer.h"

namespace dominoes {
namespace {

using testing::TestTable;

// A play as a tuple, to compare lists whatever their order.
using PlayKey = std::tuple<int, std::string, int, int, int, int, int>;
PlayKey KeyOf(const LegalPlay& p) {
    return {p.slot, Name(p.tile), p.target.column, p.target.row, p.cell.column, p.cell.row,
            p.points};
}

// What two clicks do on a copy of the game: a free cell that chooses the laid tile of
// `entry`, then the hand tile of `slot`. The play as it was laid, or nothing.
std::optional<PlayKey> TryOnCopy(TestTable& table, int slot, int entry) {
    const Position position = table.game().Snapshot();
    const Board::Cell at = position.table.OpenEnds[static_cast<std::size_t>(entry)]->cell;
    const auto cell = SpotSelection::CellChoosing(position.table.board, at);
    if (!cell) return std::nullopt;
    TestTable copy;
    copy.game().Restore(position);
    copy.view().Clear();
    ClickCell(copy.game(), cell->column, cell->row);
    ClickPlayerTile(copy.game(), slot);
    if (copy.view().laid.empty() || copy.view().laid.front().seat != Seat::Player) {
        return std::nullopt;
    }
    const TileLaid& laid = copy.view().laid.front();
    return PlayKey{slot, Name(laid.tile), at.column, at.row, laid.cell.column, laid.cell.row,
                   laid.points};
}

// Plays seeded games with random legal plays, draws and option changes; at every turn of the
// player the listed plays are compared with what clicking every hand tile against every laid
// tile actually does.
TEST(LegalPlaysTest, ListedPlaysAreExactlyTheClicksThatLayATile) {
    int turnsChecked = 0;
    int playsSeen = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        TestTable table(seed);
        std::mt19937 random(seed);
        const Menu versions[] = {Menu::mnuClassic, Menu::mnuBigSix, Menu::mnuE2E};
        ClickMenu(table.game(), versions[seed % 3]);
        ClickMenu(table.game(), Menu::mnuNew);
        for (int step = 0; step < 260; ++step) {
            Game& game = table.game();
            const TableState& s = game.State();
            if (game.Picking()) {
                EXPECT_TRUE(game.LegalPlaysOf(Seat::Player).empty());
                for (int k = 1; k <= 28; ++k) {
                    if (ClickFaceDownTile(game, k)) break;
                }
                continue;
            }
            if (s.GamePhase == Phase::PlayerOpensNext) {
                EXPECT_TRUE(game.LegalPlaysOf(Seat::Player).empty());
                for (int k = 1; k <= 9; ++k) {
                    if (ClickPlayerTile(game, k)) break;
                }
                continue;
            }
            // Now and then the version changes in the middle of a match.
            if (random() % 10 == 0) ClickMenu(game, versions[random() % 3]);
            const TableState before = s;
            const std::vector<LegalPlay> listed = game.LegalPlaysOf(Seat::Player);
            EXPECT_EQ(game.State(), before) << "the query changed the table";
            std::set<PlayKey> expected;
            for (int k = 1; k <= 28; ++k) {
                if (!TablePresenter::Present(s).Visible(ControlId::ImgP(k))) continue;
                for (int i = 1; i <= 28; ++i) {
                    if (s.OpenEnds[i] == kNA) continue;
                    if (auto key = TryOnCopy(table, k, i)) expected.insert(*key);
                }
            }
            std::set<PlayKey> got;
            for (const LegalPlay& play : listed) got.insert(KeyOf(play));
            EXPECT_EQ(got, expected) << "version " << static_cast<int>(s.options.version);
            ++turnsChecked;
            playsSeen += static_cast<int>(listed.size());
            if (!listed.empty() && random() % 8 != 0) {
                const LegalPlay& play = listed[random() % listed.size()];
                const auto cell = SpotSelection::CellChoosing(s.board, play.target);
                ASSERT_TRUE(cell.has_value());
                ClickCell(game, cell->column, cell->row);
                ClickPlayerTile(game, play.slot);
            } else if (!ClickDrawPile(game)) {
                ClickPass(game);
            }
        }
    }
    EXPECT_GT(turnsChecked, 1000);
    EXPECT_GT(playsSeen, 1000);
}

TEST(LegalPlaysTest, ThePlayerPlaysOnlyAgainstLaidTilesAClickCanChoose) {
    // The 5-6 lies left of the standing double six. Each free cell beside it touches another
    // tile that a click there would choose first (probed left, right, above, below): (26, 28)
    // the tile on its left, (27, 27) the 1-6 above the double, (27, 29) the 6-2 below it.
    TestTable table;
    table.ClearForPlay();
    table.Lay("6682828");
    table.Lay("5672728");
    table.Lay("3472528");
    table.Lay("1682827");
    table.Lay("6282829");
    table.GivePlayer({"51.ico"});
    table.GiveComputer({"51.ico"});
    const TableState& s = table.state();
    auto targets = [&](Seat seat) {
        std::set<std::pair<int, int>> out;
        for (const LegalPlay& p : LegalPlays::All(s, seat)) out.insert({p.target.column, p.target.row});
        return out;
    };
    // Both may lay the 5-1 above the 1-6; only the computer beside the 5-6.
    EXPECT_EQ(targets(Seat::Player), (std::set<std::pair<int, int>>{{28, 27}}));
    EXPECT_EQ(targets(Seat::Computer), (std::set<std::pair<int, int>>{{27, 28}, {28, 27}}));
    const auto first = LegalPlays::First(s, Seat::Computer);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->entry, 2);
    EXPECT_EQ(first->cell, (Board::Cell{26, 28}));
    EXPECT_EQ(first->laid, ShortText("157"));
}

TEST(LegalPlaysTest, BigSixPointsAreTheFivesAfterThePlayAndNothingElsewhere) {
    struct Case {
        Menu version;
        int points;
    };
    // The double five stands alone at the centre (10); a 5-0 on its left makes 0 + 10 = 10 in
    // Big Six; other versions count nothing during play.
    for (const Case& c : {Case{Menu::mnuBigSix, 10}, Case{Menu::mnuClassic, 0}}) {
        TestTable table;
        table.ClearForPlay();
        table.SetVersion(c.version);
        table.LayAt(1, "5582828");
        table.GivePlayer({"50.ico"});
        const auto plays = table.game().LegalPlaysOf(Seat::Player);
        ASSERT_FALSE(plays.empty());
        EXPECT_EQ(plays.front().cell, (Board::Cell{27, 28}));
        EXPECT_EQ(plays.front().points, c.points) << MenuName(c.version);
    }
}

}  // namespace
}  // namespace dominoes

namespace dominoes {
namespace {

// The computer's search of a turn reads the laid tiles once and works out their open pips as
// its tiles first need them; made again after each draw, it must find the very play the whole
// search finds then, in every version and at every moment of seeded games.
TEST(LegalPlaysTest, TheComputersSearchFindsTheFirstPlayAfterEveryDraw) {
    int compared = 0;
    int found = 0;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        testing::TestTable table(seed);
        Game& game = table.game();
        const Menu versions[] = {Menu::mnuClassic, Menu::mnuBigSix, Menu::mnuE2E};
        ClickMenu(game, versions[seed % 3]);
        ClickMenu(game, Menu::mnuNew);
        for (int step = 0; step < 300 && testing::PlainPlayer::Move(game); ++step) {
            TableState turn = game.State();
            LegalPlays::ComputerSearch search(turn);
            for (int draws = 0; draws < 4; ++draws) {
                const std::optional<LegalPlay> expected = LegalPlays::First(turn, Seat::Computer);
                EXPECT_EQ(search.First(), expected) << "seed " << seed << ", step " << step;
                ++compared;
                found += expected.has_value();
                // A tile drawn into the computer's hand, as its turn draws one.
                if (!DrawPile(turn).DrawFor(Seat::Computer).drew) break;
            }
        }
    }
    EXPECT_GT(compared, 1500);
    EXPECT_GT(found, 500);
}

}  // namespace
}  // namespace dominoes
