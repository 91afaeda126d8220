/*
 * Checks the deal from the shuffle to the last pick: which tiles lie face down, which the computer
 * takes after the player's clicks, how many picks are made and what is left in the bone yard.
 * Seeded tables make the tiles repeatable, and two tests drive Deal directly with a random source
 * of their own. Face-down tiles, bone yard and hands are numbered from 1. The face-down list keeps
 * a tile after it is taken, while the bone yard marks that position with kNA.
 */
#include "Deal.h"
#include "TablePresenter.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "RandomSource.h"
#include "TestTable.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using testing::TestTable;


std::vector<std::string> Tiles(std::initializer_list<const char*> pips) {
    std::vector<std::string> out;
    for (const char* p : pips) out.push_back(std::string(p) + ".ico");
    return out;
}

// The exact deal of two seeds: the shuffle follows Int(28 r + 1) with rejection of numbers
// already drawn, and the computer's picks come from the same generator.
struct GoldenDeal {
    std::uint32_t seed;
    // In order of position: element 0 is the tile at face-down position 1.
    std::vector<std::string> faceDown;
    std::vector<std::string> computerPicks;
};

// A change in the number or order of random draws, in the shuffle or in the computer's picks,
// breaks these lists.
TEST(DealTest, GoldenDealsForFixedSeeds) {
    const GoldenDeal deals[] = {
        {7,
         Tiles({"44", "00", "40", "64", "60", "10", "41", "52", "65", "53", "61", "66", "54", "42",
                "30", "32", "63", "62", "55", "43", "21", "11", "20", "51", "31", "22", "33", "50"}),
         Tiles({"61", "33", "42", "53", "52"})},
        {2026,
         Tiles({"00", "40", "61", "20", "10", "44", "42", "54", "66", "50", "11", "32", "21", "64",
                "52", "43", "30", "55", "31", "60", "62", "33", "22", "53", "65", "41", "51", "63"}),
         Tiles({"33", "52", "21", "11", "66"})},
    };
    for (const GoldenDeal& golden : deals) {
        SCOPED_TRACE(golden.seed);
        TestTable table(golden.seed);
        TableState& s = table.state();
        EXPECT_EQ(Names(s.FaceDownTiles), golden.faceDown);
        EXPECT_EQ(Names(s.BoneYard), golden.faceDown);
        // Picking alone, without the opening that follows the fifth pick.
        for (int k = 1; k <= 4; ++k) ClickFaceDownTile(table.game(), k);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(Name(s.Player.Hand[k]), golden.faceDown[k - 1]);
            EXPECT_EQ(Name(s.Computer.Hand[k]), golden.computerPicks[k - 1]);
        }
        // The computer picks after the player in each round, so the tile drawn last is its fourth.
        EXPECT_EQ(Name(*s.DrawnTile), golden.computerPicks[3]);
    }
}

TEST(DealTest, ShuffleIsAPermutationForManySeeds) {
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        TestTable table(seed);
        const TableState& s = table.state();
        std::set<std::string> seen;
        for (int i = 1; i <= 28; ++i) {
            seen.insert(Name(s.FaceDownTiles[i]));
            EXPECT_EQ(s.BoneYard[i], s.FaceDownTiles[i]);
        }
        // The set drops duplicates, so 28 names mean that no tile was dealt twice.
        ASSERT_EQ(seen.size(), 28u) << "seed " << seed;
    }
}

// The shuffle works its numbers out a run at a time; it still draws exactly the numbers of the
// rejection sampling made one number at a time, and leaves the source where that leaves it,
// wherever the engine's twists fall (single draws between shuffles move them about).
TEST(DealTest, ShuffleDrawsExactlyTheNumbersOfOneByOneRejection) {
    for (const std::uint32_t seed : {1u, 7u, 2026u}) {
        RandomSource random(seed);
        RandomSource oneByOne(seed);
        TableState state;
        Deal deal(state, random);
        for (int shuffle = 0; shuffle < 40; ++shuffle) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", shuffle " << shuffle);
            deal.ShuffleFaceDownTiles();
            // Bit n stands for the number n, from 1 to 28, so one 32-bit word holds them all.
            // Draws of 5, 5 and 9 would give the tiles of index 4 and 8 and use up three draws.
            std::uint32_t taken = 0;
            for (int i = 1; i <= 28; ++i) {
                int n = oneByOne.Next28();
                while ((taken >> n & 1u) != 0) n = oneByOne.Next28();
                taken |= std::uint32_t{1} << n;
                ASSERT_EQ(state.FaceDownTiles[static_cast<std::size_t>(i)], Tile::FromIndex(n - 1)) << "position " << i;
            }
            // Equal tiles are not enough: a source left a draw too far would change the computer's
            // picks and later deals.
            ASSERT_EQ(random.Draws(), oneByOne.Draws());
            ASSERT_TRUE(random == oneByOne);
            // Adds 0 to 6 single draws, taken from both sources so that they stay in step.
            for (int k = 0; k < shuffle % 7; ++k) ASSERT_EQ(random.Next28(), oneByOne.Next28());
        }
    }
}

// The values set here fall into two groups: total score, phase and target end outlive the reset,
// while points, chosen spot, open ends and hands do not. Cleared open ends become kNA, but cleared
// hand slots become kBlank.
TEST(DealTest, ResetPutsTheMatchValuesBackAndKeepsTheGameValues) {
    TestTable table;
    TableState& s = table.state();
    s.Player.TotalScore = 40;
    s.GamePhase = Phase::ComputerOpensNext;
    s.TargetEnd = R("6682828");
    s.Player.CountPoints = 25;
    s.SpotChosen = 1;
    s.OpenEnds[3] = R("5672728");
    s.Player.Hand[2] = T("55.ico");
    RandomSource random(5);
    Deal deal(s, random);
    deal.ShuffleFaceDownTiles();
    deal.ResetTable();
    EXPECT_EQ(s.Player.TotalScore, 40);
    EXPECT_EQ(s.GamePhase, Phase::ComputerOpensNext);
    EXPECT_EQ(s.TargetEnd, ShortText("6682828"));
    EXPECT_EQ(s.Player.CountPoints, 0);
    EXPECT_EQ(s.SpotChosen, 0);
    EXPECT_EQ(s.OpenEnds[3], kNA);
    EXPECT_EQ(s.Player.Hand[2], kBlank);
    EXPECT_EQ(s.TileInPlay, kBlank);
    EXPECT_EQ(s.DrawnTile, kBlank);
}

// Picks until the game leaves picking; returns how many picks it took.
int PickUntilDone(TestTable& table, std::function<void(int)> afterPick = nullptr) {
    int picks = 0;
    while (table.game().Picking()) {
        int k = 1;
        while (!table.Shown(ControlId::PicD(k))) ++k;
        ClickFaceDownTile(table.game(), k);
        ++picks;
        if (afterPick) afterPick(picks);
    }
    return picks;
}

// The count is compared with the menu for equality after each pick. Lowering 7 to 5 after six
// picks means that 5 is already behind, so picking runs on until the hand's nine slots are full.
TEST(DealTest, HandSizeIsReadFromTheDrawMenuAtEachPick) {
    struct Case {
        Menu before;
        int changeAfter;  // picks, 0 for no change
        Menu after;
        int picks;
    };
    const Case cases[] = {
        {Menu::mnu5Doms, 0, Menu::mnu5Doms, 5},
        {Menu::mnu7Doms, 0, Menu::mnu7Doms, 7},
        {Menu::mnu9Doms, 0, Menu::mnu9Doms, 9},
        {Menu::mnu5Doms, 3, Menu::mnu7Doms, 7},  // raised during picking: goes on to 7
        {Menu::mnu7Doms, 6, Menu::mnu5Doms, 9},  // lowered below the count reached: runs to 9
    };
    for (const Case& c : cases) {
        TestTable table(11);
        ClickMenu(table.game(), c.before);
        const int picks = PickUntilDone(table, [&](int n) {
            // Picks are counted from 1, so a changeAfter of 0 matches none of them.
            if (n == c.changeAfter) ClickMenu(table.game(), c.after);
        });
        EXPECT_EQ(picks, c.picks) << "change after " << c.changeAfter;
    }
}

TEST(DealTest, PickingEndsWithTheBoneYardShownAndEighteenLeft) {
    TestTable table(7);
    const TableState& s = table.state();
    PickUntilDone(table);
    for (int k = 1; k <= 28; ++k) EXPECT_FALSE(TablePresenter::Present(s).Visible(ControlId::PicD(k)));
    EXPECT_TRUE(TablePresenter::Present(s).Visible(Control::picDrawPile));
    EXPECT_TRUE(TablePresenter::Present(s).Visible(Control::lblDrawPile));
    EXPECT_EQ(table.CaptionOf(Caption::lblPick5), " ");
    // Five picks each for player and computer: 28 - 10 = 18.
    EXPECT_EQ(s.BoneYardCount(), 18);
    EXPECT_EQ(table.CaptionOf(Caption::lblLeft), "18 Left");
}

TEST(DealTest, TheComputerNeverTakesATileTheComputerAlreadyHoldsOrThePlayerPicked) {
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        TestTable table(seed);
        ClickMenu(table.game(), Menu::mnu9Doms);
        const TableState& s = table.state();
        int picks = 0;
        // Stops one pick short of nine, so that the opening does not start and lay a tile from one
        // of the hands.
        while (table.game().Picking() && picks < 8) {
            int k = 1;
            while (!table.Shown(ControlId::PicD(k))) ++k;
            ClickFaceDownTile(table.game(), k);
            ++picks;
        }
        std::set<std::string> held;
        for (int k = 1; k <= 9; ++k) {
            for (const std::optional<Tile>& t : {s.Player.Hand[k], s.Computer.Hand[k]}) {
                if (!t) continue;
                // One set serves both hands, so a tile held twice fails whether the two copies are
                // in one hand or split between them.
                EXPECT_TRUE(held.insert(Name(t)).second) << Name(t);
                // A held tile is out of the bone yard and off the face-down rows.
                for (int j = 1; j <= 28; ++j) {
                    // The face-down list still names the taken tile, which is how its position j
                    // is found for the two checks below.
                    if (s.FaceDownTiles[j] == *t) {
                        EXPECT_EQ(s.BoneYard[j], kNA);
                        EXPECT_FALSE(TablePresenter::Present(s).Visible(ControlId::PicD(j)));
                    }
                }
            }
        }
        // Eight picks each; the blank ninth slots were skipped.
        EXPECT_EQ(held.size(), 16u);
    }
}

TEST(DealTest, HandClicksDoNothingWhilePicking) {
    TestTable table(7);
    ClickFaceDownTile(table.game(), 1);
    table.state().GamePhase = Phase::PlayerOpensNext;  // as after a Big Six match won by the player
    // Drops what the pick itself recorded, so that a message found below can come only from the
    // hand click.
    table.view().Clear();
    // The click is accepted and returns true, yet it lays nothing, shows no message and leaves the
    // tile in the hand.
    EXPECT_TRUE(ClickPlayerTile(table.game(), 1));
    EXPECT_TRUE(table.state().board.LaidCells().empty());
    EXPECT_TRUE(table.view().messages.empty());
    EXPECT_EQ(table.state().Player.Hand[1], ShortText("44.ico"));
}

}  // namespace
}  // namespace dominoes
