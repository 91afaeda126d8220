/*
 * Tests TableInvariants from two sides: faults planted in a sound state must be reported in the
 * expected words, and games played through real clicks must give no report at all. CheckedGame
 * joins a table to one checker and shows it the state after its clicks. The checker has to live as
 * long as the game it watches, because it compares scores with those of its previous check. The
 * fixture first plays a game into mid-match, so that the fault cases find a laid tile, a hand tile
 * and a bone yard tile to work on.
 */
#include "TableInvariants.h"
#include "TablePresenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TestTable.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using testing::TableInvariants;
using testing::TestTable;

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
}

// Looks for a fragment in any of the lines, so a fault that breaks several invariants at once
// still passes when the expected one is among them. An empty report gives false.
bool Mentions(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& line : lines) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

// Finds the lowest numbered control of one family that the presenter shows. Numbering starts at 1,
// which leaves 0 to mean that none is shown.
int FirstShown(const TableState& s, int (*id)(int)) {
    for (int k = 1; k <= 28; ++k) {
        if (TablePresenter::Present(s).Visible(id(k))) return k;
    }
    return 0;
}

// Finds the first empty entry when wantFree is true and the first filled one when it is false. The
// negation binds before the comparison, so emptiness is what is compared with wantFree. A result
// of 0 means no such entry, and callers that index with the result rely on there being one.
template <typename T>
int FirstEntry(const Table28<std::optional<T>>& table, bool wantFree) {
    for (std::size_t k = 1; k <= 28; ++k) {
        if (!table[k].has_value() == wantFree) return static_cast<int>(k);
    }
    return 0;
}

// A plain player driving a real game, with the invariants checked after every click: it picks
// the first face-down tile, lays the first tile the rules accept next to the first record that
// takes it, else draws, else passes.
class CheckedGame {
public:
    explicit CheckedGame(std::uint32_t seed) : table(seed), invariants(table.view().tableLoads) {
        Expect("start");
    }

    Game& game() { return table.game(); }
    const TableState& s() { return table.state(); }

    // The ASSERT leaves only this function, not its caller, so a loop that plays turns must ask
    // HasFatalFailure itself to stop after a broken invariant.
    void Expect(const std::string& after) {
        const auto broken = invariants.Check(s());
        ASSERT_TRUE(broken.empty()) << "after " << after << ":\n" << Joined(broken);
        ++checks;
    }

    // The order of the branches matters: picking comes before any play, and with no record on the
    // table there is nothing for TryPlay to lay next to, so the opening needs its own branch. A
    // pass is clicked only once no play was found and the draw pile refused the click.
    void Turn() {
        if (game().Picking()) {
            ClickFaceDownTile(game(), FirstShown(s(), ControlId::PicD));
            return Expect("a pick");
        }
        if (FirstEntry(s().OpenEnds, false) == 0) {  // the player's Big Six opening is due
            ClickPlayerTile(game(), FirstShown(s(), ControlId::ImgP));
            return Expect("the opening play");
        }
        if (TryPlay()) return;
        if (ClickDrawPile(game())) return Expect("a draw");
        ClickPass(game());
        Expect("a pass");
    }

    // Must stay declared before invariants: members are built in declaration order, and the
    // checker's constructor argument is read from this table's view.
    TestTable table;
    TableInvariants invariants;
    int checks = 0;

private:
    // Tries each hand tile against the four neighbours of each record and leaves it to the game to
    // accept or refuse. A refused attempt simply moves on to the next cell, and the state is
    // checked after both clicks of an attempt.
    bool TryPlay() {
        const int loads = table.view().tableLoads;
        for (int k = 1; k <= 28; ++k) {
            if (!s().Player.Hand[k]) continue;
            // A copy, because the click below may empty this slot while the name of the tile is
            // still needed for the failure text.
            const Tile tile = *s().Player.Hand[k];
            for (std::size_t i = 1; i <= 28; ++i) {
                if (!s().OpenEnds[i]) continue;
                const LaidTile rec = *s().OpenEnds[i];
                // Skips pairs without a common pip value: a 6-5 is tried beside a 6-6, a 2-1 is
                // not.
                if ((tile.PipSet() & rec.face.PipSet()) == 0) continue;
                for (const auto& [dc, dr] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                    const int column = rec.cell.column + dc;
                    const int row = rec.cell.row + dr;
                    if (!Board::OnBoard(column, row) || s().board.IsOccupied(column, row)) continue;
                    ClickCell(game(), column, row);
                    Expect("a click on a cell");
                    ClickPlayerTile(game(), k);
                    Expect("a click on " + Name(tile));
                    // A tile that left its slot was laid. If that play ended the match, the
                    // rebuilt table may show the slot again, so a changed load count also counts
                    // as success.
                    if (!TablePresenter::Present(s()).Visible(ControlId::ImgP(k)) || table.view().tableLoads != loads) {
                        return true;
                    }
                }
            }
        }
        return false;
    }
};

// A match in play, a few tiles laid, tiles left in the bone yard.
class TableInvariantsTest : public ::testing::Test {
protected:
    void SetUp() override {
        while (FirstEntry(s().OpenEnds, false) == 0 || game.game().Picking()) game.Turn();
        game.Turn();
        // The fault cases take tiles from the bone yard and index the hand with FirstShown, so an
        // empty bone yard or a 0 here would make them meaningless. A failed ASSERT in SetUp keeps
        // the test body from running.
        ASSERT_GT(s().BoneYardCount(), 0);
        ASSERT_NE(FirstShown(s(), ControlId::ImgP), 0);
    }
    TableState& s() { return game.table.state(); }

    CheckedGame game{3};
};

TEST_F(TableInvariantsTest, CatchesEachPlantedFault) {
    struct Case {
        const char* name;
        std::function<void(TableState&)> plant;
        const char* expected;
    };
    // Both lookups run when a fault is planted, on the state just restored, not when the list of
    // cases is built.
    const auto slot = [](const TableState& t) { return FirstShown(t, ControlId::ImgP); };
    const auto laid = [](const TableState& t) { return FirstEntry(t.OpenEnds, false); };
    const Case cases[] = {
        {"a tile dropped from a hand",
         [&](TableState& t) {
             const int k = slot(t);
             t.Player.Hand[k].reset();
         },
         "is lost"},
        {"a tile both in a hand and in the bone yard",
         [&](TableState& t) { t.BoneYard[FirstEntry(t.BoneYard, true)] = t.Player.Hand[slot(t)]; },
         "in 2 places: PlayerHand"},
        {"a tile both in the computer's hand and on the board",
         [&](TableState& t) {
             // The slot number is fixed so that the expected text can name ComputerHand(28).
             t.Computer.Hand[28] = t.OpenEnds[laid(t)]->Of();
         },
         "in 2 places: ComputerHand(28), OpenEnds"},
        {"a drawn tile recorded on an empty cell",
         [](TableState& t) {
             // The tile is taken out of the bone yard first, so it still exists exactly once and
             // the empty cell is the only thing wrong with it.
             const int j = FirstEntry(t.BoneYard, false);
             const Tile tile = *t.BoneYard[j];
             t.BoneYard[j].reset();
             t.OpenEnds[FirstEntry(t.OpenEnds, true)] = LaidTile{Face::Upright(tile), {5, 7}, std::nullopt};
         },
         "names an empty cell 5,7"},
        {"a picture laid without a record",
         [](TableState& t) {
             t.board.MoveTo(3, 4);
             t.board.Lay(F("21h.ico"));
         },
         "cell 3,4 (2-1 lying) has 0 records"},
        {"a picture that is not the recorded tile",
         [&](TableState& t) {
             const LaidTile rec = *t.OpenEnds[laid(t)];
             t.board.MoveTo(rec.cell.column, rec.cell.row);
             // Turning the orientation round makes the picture differ from the record even if the
             // recorded tile is itself the 0-0.
             t.board.Lay(Face{0, 0, !rec.face.lying});
         },
         "does not lie as OpenEnds"},
        {"two records for one cell",
         [&](TableState& t) {
             const std::optional<LaidTile> rec = t.OpenEnds[laid(t)];
             t.OpenEnds[FirstEntry(t.OpenEnds, true)] = rec;
         },
         "has 2 records instead of one"},
        {"GamePhase lost after the opening",
         [](TableState& t) { t.GamePhase.reset(); },
         "GamePhase is unset"},
        {"GamePhase out of range",
         [](TableState& t) { t.GamePhase = static_cast<Phase>(4); },
         "GamePhase is 4"},
        {"the next opener's phase while tiles lie on the board",
         [](TableState& t) { t.GamePhase = Phase::PlayerOpensNext; },
         "while tiles lie on the board"},
    };
    const TableState sound = s();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s() = sound;
        TableInvariants fresh;
        // Shows that the restored state passes, so whatever is reported next comes from the
        // planted fault.
        ASSERT_TRUE(fresh.Check(s()).empty());
        c.plant(s());
        const auto broken = fresh.Check(s());
        EXPECT_TRUE(Mentions(broken, c.expected)) << Joined(broken);
    }
}

TEST_F(TableInvariantsTest, ScoresNeverGoDownWithinAMatchButStartAgainWithANewTable) {
    struct Case {
        const char* name;
        std::function<void(TableState&)> lower;
        const char* expected;
    };
    const Case cases[] = {
        {"player total", [](TableState& t) { --t.Player.TotalScore; }, "PlayerTotalScore went down"},
        {"computer total", [](TableState& t) { --t.Computer.TotalScore; }, "ComputerTotalScore went down"},
        {"player count", [](TableState& t) { t.Player.CountPoints = 5; }, "PlayerCountPoints went down within a match from 10 to 5"},
        {"computer count", [](TableState& t) { t.Computer.CountPoints = -5; }, "ComputerCountPoints went down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, because the case before lowered one of them. The first Check
        // then stores 30, 20, 10 and 0 as the values to compare with.
        s().Player.TotalScore = 30;
        s().Computer.TotalScore = 20;
        s().Player.CountPoints = 10;
        s().Computer.CountPoints = 0;
        TableInvariants invariants(game.table.view().tableLoads);
        ASSERT_TRUE(invariants.Check(s()).empty());
        c.lower(s());
        // With the player total lowered from 30 to 29 this check reports the fall; the next one
        // compares 29 with 29 and is silent.
        EXPECT_TRUE(Mentions(invariants.Check(s()), c.expected));
        // The lowered values are now the ones compared with.
        EXPECT_TRUE(invariants.Check(s()).empty());
    }
    // New starts the scores again on a new table.
    TableInvariants invariants(game.table.view().tableLoads);
    s().Player.TotalScore = 60;
    // Makes 60 the remembered total, so the 0 after New would be a fall if it belonged to the same
    // match.
    ASSERT_TRUE(invariants.Check(s()).empty());
    ClickMenu(game.game(), Menu::mnuNew);
    EXPECT_EQ(s().Player.TotalScore, 0);
    EXPECT_TRUE(invariants.Check(s()).empty());
}

// Whole games of every version and hand size, the checks after every click.
TEST(TableInvariantsGameTest, RealGamesKeepEveryInvariant) {
    const Menu versions[] = {Menu::mnuClassic, Menu::mnuBigSix, Menu::mnuE2E};
    const Menu draws[] = {Menu::mnu5Doms, Menu::mnu7Doms, Menu::mnu9Doms};
    int gamesOver = 0;
    // Seeds 1 to 6 use each version twice: seed 4 gives versions[1], the Big Six, and draws[1],
    // seven tiles. Nine tiles come up only with seed 6, so not every pairing of version and hand
    // size is played.
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        CheckedGame game(seed);
        ClickMenu(game.game(), versions[seed % 3]);
        ClickMenu(game.game(), draws[(seed / 3) % 3]);
        if (seed % 2 == 0) ClickMenu(game.game(), Menu::mnuExpert);
        ClickMenu(game.game(), Menu::mnuNew);
        game.Expect("New");
        // The limit of 400 turns ends a game that would otherwise go on from match to match.
        for (int turn = 0; turn < 400 && !::testing::Test::HasFatalFailure(); ++turn) game.Turn();
        for (const auto& m : game.table.view().messages) gamesOver += m.title == "Game Is Over";
    }
    // The count is a total over the six seeds, not one for each. It fails the test if the games
    // stop short of an end, where clean checks would prove little.
    EXPECT_GE(gamesOver, 6);
}

}  // namespace
}  // namespace dominoes
