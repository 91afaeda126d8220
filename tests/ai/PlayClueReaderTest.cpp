// The clues the Master reads from the other side's plays: for each tile the player laid after
// the opening, on the board as it was then, the tiles that would also have fitted, those the
// player is known to have held then, its draws since, and the fives each fitting tile would
// have scored. Short matches played through the engine from arranged hands; the computer
// (Beginner) answers with its first legal play.
#include "PlayClueReader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "BigSixLayout.h"
#include "FivesCount.h"
#include "LayoutOf.h"
#include "MasterPlayer.h"
#include "ReviewPositions.h"
#include "SeatViewBuilder.h"
#include "SeatViews.h"
#include "SpotSelection.h"
#include "TestTable.h"
#include "Tiles.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using testing::SeatViews;
using testing::TestTable;

TileSet Set(std::initializer_list<const char*> names) {
    TileSet set = 0;
    for (const char* name : names) set |= T(name).Bit();
    return set;
}

// What the engine lets the player lay now of every tile not on the board: the tiles with a
// legal play and the most points of each.
struct EngineFits {
    TileSet fits = 0;
    std::array<int, 28> points{};
};
EngineFits FitsNow(const Game& game) {
    HandTiles every{};
    TileSet laid = 0;
    for (const auto& entry : game.State().OpenEnds) {
        if (entry) laid |= entry->Of().Bit();
    }
    int slot = 1;
    for (int i = 0; i < 28; ++i) {
        if ((laid & ai::tiles::Bit(i)) == 0) every[static_cast<std::size_t>(slot++)] = Tile::FromIndex(i);
    }
    EngineFits out;
    for (const LegalPlay& play : SeatViews::EnginePlays(game, every, Seat::Player)) {
        out.fits |= play.tile.Bit();
        auto& best = out.points[static_cast<std::size_t>(play.tile.Index())];
        best = std::max(best, play.points);
    }
    return out;
}

// Lays the player's tile by its two clicks, against the first laid tile it fits, and keeps
// what the engine let it lay just before.
void PlayerLays(TestTable& t, const char* tile, std::vector<EngineFits>& before) {
    before.push_back(FitsNow(t.game()));
    for (const LegalPlay& play : t.game().LegalPlaysOf(Seat::Player)) {
        if (play.tile != T(tile)) continue;
        const auto cell = SpotSelection::CellChoosing(t.game().State().board, play.target);
        ASSERT_TRUE(cell.has_value());
        ASSERT_TRUE(ClickCell(t.game(), cell->column, cell->row));
        ASSERT_TRUE(ClickPlayerTile(t.game(), play.slot));
        return;
    }
    FAIL() << tile << " has no play";
}

struct Expected {
    const char* tile;
    TileSet fitted;
    TileSet heldThen;
    int drawsSince;
    std::vector<std::pair<const char*, int>> points;  // fives of fitting tiles; the rest 0
};

void ExpectClues(const std::vector<ai::PlayClue>& clues, const std::vector<Expected>& expected,
                 const std::vector<EngineFits>& engine) {
    ASSERT_EQ(clues.size(), expected.size());
    ASSERT_EQ(engine.size(), expected.size());
    for (std::size_t i = 0; i < clues.size(); ++i) {
        const ai::PlayClue& clue = clues[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.tile);
        EXPECT_EQ(clue.tile, T(e.tile).Index());
        EXPECT_EQ(clue.fitted, e.fitted);
        EXPECT_EQ(clue.heldThen, e.heldThen);
        EXPECT_EQ(clue.drawsSince, e.drawsSince);
        std::array<std::uint8_t, 28> points{};
        for (const auto& [name, value] : e.points) {
            points[static_cast<std::size_t>(T(name).Index())] = static_cast<std::uint8_t>(value);
        }
        EXPECT_EQ(clue.points, points);
        // The engine, from its own placement and fives count, agrees.
        EXPECT_EQ(clue.fitted | T(e.tile).Bit(), engine[i].fits);
        for (std::size_t k = 0; k < 28; ++k) EXPECT_EQ(clue.points[k], engine[i].points[k]) << "tile " << k;
    }
}

// Classic. The player opens with the 6-6; the computer (4-0, 5-5, 4-2, 2-2) draws the 6-5 and
// lays it. The player lays the 6-1 (the computer the 5-5), the 6-2 (the computer the 4-2),
// draws, and lays the 1-0.
TEST(PlayClueReaderTest, ClassicPlaysGiveTheTilesThatFittedAndThoseHeldThen) {
    TestTable t;
    t.ClearForPlay();
    t.SetVersion(Menu::mnuClassic);
    t.GivePlayer({"66.ico", "61.ico", "62.ico", "10.ico", "33.ico"});
    t.GiveComputer({"40.ico", "55.ico", "42.ico", "22.ico"});
    t.SetBoneYard({"65.ico", "30.ico", "11.ico", "32.ico"});
    t.steps().OpenMatch();
    t.game().Flush();
    std::vector<EngineFits> engine;
    PlayerLays(t, "61.ico", engine);
    PlayerLays(t, "62.ico", engine);
    ASSERT_TRUE(ClickDrawPile(t.game()));
    PlayerLays(t, "10.ico", engine);

    const SeatView view = SeatViewBuilder::Build(t.game().State(), Seat::Computer);
    ASSERT_EQ(view.laidBeforeHistory, 0);
    const std::vector<Expected> expected = {
        // Beside the 6-6 and the 6-5: the sixes and the fives. The 6-2 laid next, with no draw
        // between, was in hand then.
        {"61.ico", Set({"60.ico", "62.ico", "63.ico", "64.ico", "50.ico", "51.ico", "52.ico", "53.ico", "54.ico", "55.ico"}),
         Set({"62.ico"}), 1, {}},
        // The ones open too, the 5-5 laid: the 1-0 fitted, but a draw came before it was laid.
        {"62.ico", Set({"60.ico", "63.ico", "64.ico", "10.ico", "11.ico", "21.ico", "31.ico", "41.ico", "51.ico",
                        "50.ico", "52.ico", "53.ico", "54.ico"}),
         0, 1, {}},
        // The fours open at the 4-2, no twos left open.
        {"10.ico", Set({"60.ico", "63.ico", "64.ico", "11.ico", "21.ico", "31.ico", "41.ico", "51.ico", "40.ico",
                        "43.ico", "44.ico", "50.ico", "52.ico", "53.ico", "54.ico"}),
         0, 0, {}},
    };
    ExpectClues(ai::PlayClueReader::Read(view), expected, engine);
    // The player's own view reads the computer's plays after the opening: the 6-5, the 5-5,
    // the 4-2 and the 4-0.
    EXPECT_EQ(ai::PlayClueReader::Read(SeatViewBuilder::Build(t.game().State(), Seat::Player)).size(), 4u);
}

// Big Six, beside the lone double six laid before the record began: only the 6-3 makes the ends
// 15. The player lays it (the computer the 3-3), the 6-1 (the computer the 3-0), draws the 6-0
// and lays the 6-2.
TEST(PlayClueReaderTest, BigSixPlaysGiveTheFivesEachFittingTileWouldHaveScored) {
    TestTable t;
    testing::ReviewPositions::ArrangeBigSixBesideTheDoubleSix(t, Seat::Player, 0, 0);
    std::vector<EngineFits> engine;
    PlayerLays(t, "63.ico", engine);
    PlayerLays(t, "61.ico", engine);
    ASSERT_TRUE(ClickDrawPile(t.game()));
    PlayerLays(t, "62.ico", engine);

    const SeatView view = SeatViewBuilder::Build(t.game().State(), Seat::Computer);
    ASSERT_EQ(view.laidBeforeHistory, 1);
    const std::vector<ai::PlayClue> clues = ai::PlayClueReader::Read(view);
    ASSERT_EQ(clues.size(), 3u);
    const int fifteen = FivesCount::FivesPoints(15);
    ASSERT_GT(fifteen, 0);
    EXPECT_EQ(clues[0].fitted, Set({"60.ico", "61.ico", "62.ico", "64.ico", "65.ico"}));
    EXPECT_EQ(clues[0].heldThen, Set({"61.ico"})) << "the 6-2 came after a draw";
    EXPECT_EQ(clues[0].drawsSince, 1);
    std::array<std::uint8_t, 28> points{};
    points[static_cast<std::size_t>(T("63.ico").Index())] = static_cast<std::uint8_t>(fifteen);
    EXPECT_EQ(clues[0].points, points) << "only the 6-3 scored";
    EXPECT_EQ(clues[2].drawsSince, 0);
    EXPECT_EQ(clues[2].heldThen, 0u);
    // Every clue's fits and points are those of the engine's own placement and fives count.
    for (std::size_t i = 0; i < clues.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(clues[i].fitted | ai::tiles::Bit(clues[i].tile), engine[i].fits);
        for (std::size_t k = 0; k < 28; ++k) EXPECT_EQ(clues[i].points[k], engine[i].points[k]) << "tile " << k;
    }
    EXPECT_GT(std::count_if(clues[1].points.begin(), clues[1].points.end(), [](std::uint8_t p) { return p > 0; }) +
                  std::count_if(clues[2].points.begin(), clues[2].points.end(), [](std::uint8_t p) { return p > 0; }),
              0)
        << "later boards score for some tile";
}

// What the reader gets from views it cannot trust whole: a recorded cell the ledger does not
// hold gives no clue, and nothing is read from a view without a record.
TEST(PlayClueReaderTest, ARecordedCellWithoutATileGivesNoClue) {
    TestTable t;
    testing::ReviewPositions::ArrangeBigSixBesideTheDoubleSix(t, Seat::Player, 0, 0);
    std::vector<EngineFits> engine;
    PlayerLays(t, "63.ico", engine);
    SeatView view = SeatViewBuilder::Build(t.game().State(), Seat::Computer);
    ASSERT_EQ(ai::PlayClueReader::Read(view).size(), 1u);
    for (PublicMove& move : view.history) {
        if (move.kind == PublicMove::Kind::Laid) move.cell = {1, 1};
    }
    EXPECT_TRUE(ai::PlayClueReader::Read(view).empty());
    view.history.clear();
    EXPECT_TRUE(ai::PlayClueReader::Read(view).empty());
}

// The Master's search input carries the clues its view gives.
TEST(PlayClueReaderTest, TheSearchInputHoldsTheCluesOfItsView) {
    TestTable t;
    testing::ReviewPositions::ArrangeBigSixBesideTheDoubleSix(t, Seat::Player, 0, 0);
    std::vector<EngineFits> engine;
    PlayerLays(t, "63.ico", engine);
    const SeatView view = SeatViewBuilder::Build(t.game().State(), Seat::Computer);
    const auto in = ai::MasterPlayer::Read<ai::BigSixLayout>(view);
    EXPECT_EQ(in.clues, ai::PlayClueReader::Read(view));
    EXPECT_EQ(in.clues.size(), 1u);
}

// What the opening tells, read from the computer's view after the match opened: a highest
// double shows that the player held no higher one (a lack, first of all lacks in the search's
// input), a Big Six tile the player chose after a won match is read as a play on an empty board
// where every tile would have done; with the opening not read, neither.
TEST(PlayClueReaderTest, TheOpeningGivesALackOrAChosenPlay) {
    struct Case {
        const char* name;
        Menu version;
        Phase phase;
        std::int16_t playerTotal;
        std::initializer_list<const char*> player;
        std::initializer_list<const char*> computer;
        std::initializer_list<const char*> boneYard;
        const char* opening;
        Seat opener;
        bool chosen;
        TileSet lack;  // the doubles the player held none of, 0 for no lack
    };
    const Case cases[] = {
        {"Classic, the player's four-four", Menu::mnuClassic, Phase::Playing, 0, {"44.ico", "22.ico", "61.ico", "50.ico"},
         {"33.ico", "41.ico", "10.ico"}, {"66.ico", "55.ico", "65.ico", "54.ico"}, "44.ico", Seat::Player, false,
         Set({"66.ico", "55.ico"})},
        {"Classic, the computer's three-three", Menu::mnuClassic, Phase::Playing, 0, {"22.ico", "61.ico", "50.ico"},
         {"33.ico", "65.ico", "10.ico"}, {"44.ico", "55.ico", "66.ico"}, "33.ico", Seat::Computer, false,
         Set({"44.ico", "55.ico", "66.ico"})},
        {"End to End, the double blank", Menu::mnuE2E, Phase::Playing, 0, {"00.ico", "61.ico", "52.ico"},
         {"43.ico", "21.ico", "10.ico"}, {"11.ico", "22.ico", "33.ico", "44.ico", "55.ico", "66.ico", "65.ico"}, "00.ico",
         Seat::Player, false, Set({"11.ico", "22.ico", "33.ico", "44.ico", "55.ico", "66.ico"})},
        {"Big Six, the first match's five-five", Menu::mnuBigSix, Phase::Playing, 0, {"55.ico", "61.ico", "52.ico"},
         {"43.ico", "51.ico", "10.ico"}, {"66.ico", "65.ico", "64.ico"}, "55.ico", Seat::Player, false,
         Set({"66.ico"})},
        {"Big Six, the winner's five-blank", Menu::mnuBigSix, Phase::PlayerOpensNext, 20, {"61.ico", "50.ico", "44.ico"},
         {"43.ico", "21.ico", "10.ico"}, {"66.ico", "65.ico", "64.ico"}, "50.ico", Seat::Player, true, 0},
        {"Big Six, the winner's four-four", Menu::mnuBigSix, Phase::PlayerOpensNext, 20, {"61.ico", "50.ico", "44.ico"},
         {"43.ico", "21.ico", "10.ico"}, {"66.ico", "65.ico", "64.ico"}, "44.ico", Seat::Player, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTable t;
        t.ClearForPlay();
        t.SetVersion(c.version);
        t.GivePlayer(c.player);
        t.GiveComputer(c.computer);
        t.SetBoneYard(c.boneYard);
        t.state().Player.TotalScore = c.playerTotal;
        if (c.phase == Phase::Playing) {
            t.steps().OpenMatch();
            t.game().Flush();
        } else {
            t.state().GamePhase = c.phase;
            int slot = 1;
            for (const char* tile : c.player) {
                if (T(tile) == T(c.opening)) break;
                ++slot;
            }
            ASSERT_TRUE(ClickPlayerTile(t.game(), slot));
        }
        const SeatView view = SeatViewBuilder::Build(t.game().State(), Seat::Computer);
        const auto opening = ai::PlayClueReader::OpeningOf(view);
        ASSERT_TRUE(opening.has_value());
        EXPECT_EQ(opening->tile, T(c.opening).Index());
        EXPECT_EQ(opening->seat, c.opener);
        EXPECT_EQ(opening->chosen, c.chosen);
        const auto lack = ai::PlayClueReader::OpeningLack(view);
        EXPECT_EQ(lack.has_value(), c.lack != 0);
        const auto clues = ai::PlayClueReader::Read(view);
        ai::SearchSettings unread;
        unread.readOpening = false;
        // The lacks and clues of the search's input, the opening read or not.
        struct Input {
            std::vector<SeatView::Lack> lacks;
            std::vector<ai::PlayClue> clues;
        };
        const auto read = [&view](const ai::SearchSettings& settings) {
            return ai::WithLayoutOf(view.version, [&]<class Layout>() {
                const auto in = ai::MasterPlayer::Read<Layout>(view, settings);
                return Input{in.lacks, in.clues};
            });
        };
        const Input in = read({});
        const Input without = read(unread);
        EXPECT_EQ(without.lacks.size(), static_cast<std::size_t>(view.lackCount));
        EXPECT_EQ(without.clues, ai::PlayClueReader::Read(view, false));
        if (lack) {
            EXPECT_EQ(*lack, (SeatView::Lack{c.lack, 0}));
            ASSERT_FALSE(in.lacks.empty());
            EXPECT_EQ(in.lacks.front(), *lack);
            EXPECT_EQ(clues, ai::PlayClueReader::Read(view, false)) << "a highest double is no choice";
        }
        if (c.chosen) {
            ASSERT_EQ(clues.size(), ai::PlayClueReader::Read(view, false).size() + 1);
            EXPECT_EQ(clues.front().tile, T(c.opening).Index());
            EXPECT_EQ(clues.front().fitted, ai::tiles::kAll & ~T(c.opening).Bit()) << "every tile would have done";
            for (int k = 0; k < 28; ++k) {
                EXPECT_EQ(clues.front().points[static_cast<std::size_t>(k)],
                          FivesCount::FivesPoints(Tile::FromIndex(k).Pips()))
                    << "tile " << k;
            }
            EXPECT_EQ(in.clues, clues);
        }
    }
}

// The lack of a highest double counts the player's draws since the opening: it allows that
// many of the higher doubles.
TEST(PlayClueReaderTest, TheOpeningLackAllowsTheTilesDrawnSince) {
    TestTable t;
    t.ClearForPlay();
    t.SetVersion(Menu::mnuClassic);
    t.GivePlayer({"33.ico", "61.ico", "50.ico"});
    t.GiveComputer({"32.ico", "21.ico", "10.ico"});
    t.SetBoneYard({"66.ico", "55.ico", "65.ico", "54.ico", "44.ico"});
    t.steps().OpenMatch();
    t.game().Flush();
    ASSERT_TRUE(ClickDrawPile(t.game()));
    const SeatView view = SeatViewBuilder::Build(t.game().State(), Seat::Computer);
    const auto lack = ai::PlayClueReader::OpeningLack(view);
    ASSERT_TRUE(lack.has_value());
    EXPECT_EQ(*lack, (SeatView::Lack{Set({"66.ico", "55.ico", "44.ico"}), 1}));
}

}  // namespace
}  // namespace dominoes
