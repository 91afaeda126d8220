#include "Game.h"

#include <gtest/gtest.h>

#include <random>
#include <variant>
#include <vector>

#include "SpotSelection.h"
#include "TestTable.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using testing::TestTable;

// One step of a seeded player: a pick, the Big Six opening, a legal play, a draw or a pass.
// Returns true when it was a move of the player that can be taken back (a tile laid, a draw, a
// pass); `was` is then the game just before the click that made it.
bool Step(Game& game, std::mt19937& random, Position& was) {
    const TableState& s = game.State();
    if (game.Picking()) {
        for (int k = 1; k <= 28; ++k) {
            if (ClickFaceDownTile(game, k)) return false;
        }
    }
    was = game.Snapshot();
    if (s.GamePhase == Phase::PlayerOpensNext) {
        for (int k = 1; k <= 9; ++k) {
            if (ClickPlayerTile(game, k)) return true;
        }
    }
    const auto plays = game.LegalPlaysOf(Seat::Player);
    if (!plays.empty() && random() % 6 != 0) {
        const LegalPlay& play = plays[random() % plays.size()];
        const auto cell = SpotSelection::CellChoosing(s.board, play.target);
        ClickCell(game, cell->column, cell->row);
        was = game.Snapshot();
        ClickPlayerTile(game, play.slot);
        return true;
    }
    if (ClickDrawPile(game)) return true;
    return ClickPass(game);
}

// Seeded games in every version, at a table of `seating`; at random moments one to three moves
// are taken back and the game must stand exactly as before the oldest of them (table and random
// source, all but the options); then they are made again with Redo and the game must stand as it
// did after them. Returns how many moves were taken back.
int UndoAndRedoInGames(Seating seating, std::uint32_t seeds) {
    int undone = 0;
    for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        TestTable table(seed);
        Game& game = table.game();
        std::mt19937 random(seed * 31);
        const Menu versions[] = {Menu::mnuClassic, Menu::mnuBigSix, Menu::mnuE2E};
        ClickMenu(game, versions[seed % 3]);
        if (seed % 2 == 0) ClickMenu(game, Menu::mnuExpert);
        if (seating != Seating::Two) game.Click(Command::ChoosePlayers(seating));
        ClickMenu(game, Menu::mnuNew);
        // The game before and after each move of the current match.
        std::vector<Position> before;
        std::vector<Position> after;
        for (int step = 0; step < 400; ++step) {
            const int deals = game.Steps().Deals();
            Position was = game.Snapshot();
            const bool moved = Step(game, random, was);
            if (game.Steps().Deals() != deals) {
                before.clear();
                after.clear();
                EXPECT_FALSE(game.CanUndo()) << "an undo would cross a new deal";
                continue;
            }
            if (moved && game.MadeMoves().size() > before.size()) {
                before.push_back(was);
                after.push_back(game.Snapshot());
            }
            EXPECT_EQ(game.MadeMoves().size(), before.size());
            if (before.empty() || random() % 5 != 0) continue;
            const std::size_t back = 1 + random() % std::min<std::size_t>(3, before.size());
            for (std::size_t i = 0; i < back; ++i) EXPECT_TRUE(Undo(game));
            EXPECT_EQ(game.Snapshot(), before[before.size() - back]);
            for (std::size_t i = 0; i < back; ++i) EXPECT_TRUE(Redo(game));
            EXPECT_EQ(game.Snapshot(), after.back());
            EXPECT_FALSE(game.CanRedo());
            undone += static_cast<int>(back);
        }
    }
    return undone;
}

TEST(UndoTest, UndoPutsTheGameBackAndRedoPlaysOnToTheSameGame) {
    EXPECT_GT(UndoAndRedoInGames(Seating::Two, 18), 200);
}

// At a table of more seats a move goes back with every other seat's answer to it, and Redo makes
// it again with the same answers.
TEST(UndoTest, UndoAndRedoTakeBackAndMakeAgainAWholeRoundAtEveryTable) {
    for (const Seating seating : {Seating::Three, Seating::Four, Seating::Partners}) {
        SCOPED_TRACE(::testing::Message() << "seating " << static_cast<int>(seating));
        EXPECT_GT(UndoAndRedoInGames(seating, 6), 40);
    }
}

TEST(UndoTest, NothingToTakeBackChangesNothing) {
    TestTable table(7);
    Game& game = table.game();
    const Position start = game.Snapshot();
    EXPECT_FALSE(game.CanUndo());
    EXPECT_FALSE(ClickMenu(game, Menu::mnuUndo));
    EXPECT_FALSE(Redo(game));
    EXPECT_EQ(game.Snapshot(), start);
    // Picks are no moves of a match: still nothing to take back when play begins.
    while (game.Picking()) {
        int k = 1;
        while (!ClickFaceDownTile(game, k)) ++k;
    }
    EXPECT_FALSE(game.CanUndo());
}

// The double six alone on the board; the player holds the 6-5 and the 2-1, the computer the
// 6-4, the 3-0 and the 1-0, the bone yard is empty.
void LayTheDoubleSix(TestTable& table) {
    table.ClearForPlay();
    table.Lay("6682828");
    table.GivePlayer({"65.ico", "21.ico"});
    table.GiveComputer({"64.ico", "30.ico", "10.ico"});
}

TEST(UndoTest, TheOptionsInForceStayAndANewClickEndsRedo) {
    TestTable table;
    LayTheDoubleSix(table);
    Game& game = table.game();
    ClickCell(game, 27, 28);
    const Position before = game.Snapshot();  // a move is taken back to its tile's click
    ClickPlayerTile(game, 1);
    ASSERT_TRUE(game.CanUndo());
    ClickMenu(game, Menu::mnuBigSix);
    ASSERT_TRUE(Undo(game));
    EXPECT_TRUE(game.State().options.version == Version::BigSix) << "the options stay as they are now";
    TableState expected = before.table;
    expected.options = game.State().options;
    EXPECT_EQ(game.State(), expected);
    EXPECT_TRUE(game.CanRedo());
    // A refused click is no move, but it is a new click: there is nothing to redo after it.
    ClickPlayerTile(game, 2);
    EXPECT_FALSE(game.CanRedo());
    EXPECT_FALSE(game.CanUndo());
}

// A position put back alone stands on another course of the game: none of the moves kept since
// can be taken back or redone, and whoever watches the answers hears that the table went back.
// So a tool that makes a move again and again from one moment keeps no more than that moment's
// moves; put back with its moves, the game takes them back as before.
TEST(UndoTest, APositionPutBackAloneHasNothingToTakeBack) {
    TestTable table;
    LayTheDoubleSix(table);
    Game& game = table.game();
    int restored = 0;
    game.WatchAnswers([&restored](const Outcome& outcome) {
        for (const Outcome::Step& step : outcome.steps) restored += std::holds_alternative<Outcome::Restored>(step);
    });
    ClickCell(game, 27, 28);
    const Position from = game.Snapshot();
    for (int again = 1; again <= 3; ++again) {
        ASSERT_TRUE(ClickPlayerTile(game, 1));
        ASSERT_EQ(game.MadeMoves().size(), 1u);
        game.Restore(from);
        EXPECT_EQ(game.Snapshot(), from);
        EXPECT_FALSE(game.CanUndo());
        EXPECT_FALSE(game.CanRedo());
        EXPECT_EQ(restored, again);
    }
    ASSERT_TRUE(ClickPlayerTile(game, 1));
    const Position after = game.Snapshot();
    const std::vector<MadeMove> made = game.MadeMoves();
    game.Restore(after, made, {});
    EXPECT_EQ(game.MadeMoves(), made);
    ASSERT_TRUE(Undo(game));
    EXPECT_EQ(game.State().board, from.table.board);
    EXPECT_TRUE(game.CanRedo());
}

TEST(UndoTest, AMatchEndClearsWhatCanBeTakenBack) {
    // The bone yard is empty: the player passes, the computer lays its 6-4; then the player's
    // last tile, the 6-5, goes right of the double and ends the match.
    TestTable table;
    table.ClearForPlay();
    table.Lay("6682828");
    table.GivePlayer({"65.ico"});
    table.GiveComputer({"64.ico", "30.ico"});
    ASSERT_TRUE(ClickPass(table.game()));
    ASSERT_TRUE(table.game().CanUndo());
    const int deals = table.game().Steps().Deals();
    table.Play(29, 28, 1);
    ASSERT_NE(table.game().Steps().Deals(), deals) << "the match did not end";
    EXPECT_FALSE(table.game().CanUndo());
    EXPECT_FALSE(table.game().CanRedo());
}

}  // namespace
}  // namespace dominoes
