#include "Game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClicks.h"
#include "PlainPlayer.h"
#include "TableCheck.h"
#include "TableInvariants.h"
#include "TestTable.h"
#include "Versions.h"

namespace dominoes {
namespace {

using testing::TestTable;

constexpr Seating kMoreSeats[] = {Seating::Three, Seating::Four, Seating::Partners};

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

// A new game at a table of `seating`, chosen as the player chooses it: the Players entry, then
// New.
void NewGameAt(Game& game, Seating seating, Menu version, Menu hand) {
    ASSERT_TRUE(ClickMenu(game, version));
    ASSERT_TRUE(ClickMenu(game, hand));
    ASSERT_TRUE(game.Click(Command::ChoosePlayers(seating)));
    ASSERT_TRUE(ClickMenu(game, Menu::mnuNew));
    ASSERT_EQ(game.State().Players, seating);
}

TEST(SeatedGameTest, APlayersEntryTakesEffectAtTheNextNew) {
    TestTable table(5);
    Game& game = table.game();
    ClickFaceDownTile(game, 3);
    const TableState before = game.State();
    ASSERT_TRUE(game.Click(Command::ChoosePlayers(Seating::Partners)));
    // The check mark moves; the table in play is the same.
    EXPECT_EQ(game.State().options.seating, Seating::Partners);
    TableState expected = before;
    expected.options.seating = Seating::Partners;
    EXPECT_EQ(game.State(), expected);
    ASSERT_TRUE(ClickMenu(game, Menu::mnuNew));
    EXPECT_EQ(game.State().Players, Seating::Partners);
    EXPECT_EQ(game.SeatsNow().size(), 4u);
    // And back to two at the New after that.
    ASSERT_TRUE(game.Click(Command::ChoosePlayers(Seating::Two)));
    EXPECT_EQ(game.State().Players, Seating::Partners);
    ASSERT_TRUE(ClickMenu(game, Menu::mnuNew));
    EXPECT_EQ(game.State().Players, Seating::Two);
    EXPECT_TRUE(game.State().MoreSeats.empty());
}

// Each pick of the player is followed by one of every other seat, in turn order; the hands
// are complete together. Four seats are dealt seven at most, so the whole set; nine is greyed
// at their table, and a New that seats four with nine checked deals seven.
TEST(SeatedGameTest, EverySeatPicksAfterThePlayerAndFourSeatsShareTheSet) {
    struct Case {
        Seating seating;
        Menu hand;
        int tiles;
        int boneYard;
    };
    const Case cases[] = {
        {Seating::Three, Menu::mnu5Doms, 5, 13},  {Seating::Three, Menu::mnu9Doms, 9, 1},
        {Seating::Four, Menu::mnu5Doms, 5, 8},    {Seating::Partners, Menu::mnu7Doms, 7, 0},
        {Seating::Four, Menu::mnu9Doms, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.seating) << " seats, " << c.tiles);
        TestTable table(11);
        Game& game = table.game();
        NewGameAt(game, c.seating, Menu::mnuClassic, c.hand);
        int picks = 0;
        while (game.Picking()) {
            int k = 1;
            while (!ClickFaceDownTile(game, k)) ++k;
            ++picks;
            if (!game.Picking()) break;
            for (const Seat seat : game.State().SeatsInPlay()) {
                ASSERT_EQ(game.State().TilesHeld(seat), picks) << Seats::Name(seat);
            }
        }
        EXPECT_EQ(picks, c.tiles);
        EXPECT_EQ(game.State().BoneYardCount(), c.boneYard);
        EXPECT_TRUE(TableCheck::Problems(game.State()).empty()) << Joined(TableCheck::Problems(game.State()));
        EXPECT_EQ(game.CanPlay(Command::Choose(Menu::mnu9Doms)), Seats::LargestHand(c.seating) >= 9);
        // With no bone yard the pass button is up from the start, and no count is shown.
        EXPECT_EQ(game.CanPlay(Command::PassTurn()), c.boneYard == 0);
        EXPECT_EQ(game.State().CountShown, c.boneYard > 0);
    }
}

// A seeded player against the computer seats, every skill, every version, every table: every
// match ends by an emptied hand or a block, every game at its limit, and the table check and
// the scores' invariants hold after every click.
TEST(SeatedGameTest, WholeGamesAtEveryTableKeepEveryInvariant) {
    const Menu skills[] = {Menu::mnuBeginner, Menu::mnuExpert};
    int games = 0;
    for (const Seating seating : kMoreSeats) {
        for (const VersionInfo& version : Versions::All()) {
            for (std::uint32_t seed = 1; seed <= 3; ++seed) {
                SCOPED_TRACE(::testing::Message() << static_cast<int>(seating) << " " << version.key << " seed "
                                                  << seed);
                TestTable table(seed * 101 + static_cast<std::uint32_t>(seating));
                Game& game = table.game();
                if (seed == 2) ClickMenu(game, skills[1]);
                NewGameAt(game, seating, version.menu, seed == 3 ? Menu::mnu7Doms : Menu::mnu5Doms);
                testing::TableInvariants invariants(table.view().tableLoads);
                const std::size_t ended = table.view().gameEnds.size();
                for (int click = 0; click < 5000 && table.view().gameEnds.size() == ended; ++click) {
                    ASSERT_TRUE(testing::PlainPlayer::Move(game)) << "the player found nothing to click";
                    const auto broken = invariants.Check(game.State());
                    ASSERT_TRUE(broken.empty()) << Joined(broken);
                    if (!game.Picking()) {
                        ASSERT_EQ(game.ToMove(), Seat::You);
                    }
                }
                ASSERT_EQ(table.view().gameEnds.size(), ended + 1) << "the game did not end";
                EXPECT_EQ(table.view().gameEnds.back().seating, seating);
                EXPECT_EQ(game.State().Players, seating) << "the next game is seated alike";
                ++games;
            }
        }
    }
    EXPECT_EQ(games, 27);
}

}  // namespace
}  // namespace dominoes
