#include "PlayAdvice.h"

#include <gtest/gtest.h>

#include <vector>

#include "PlainPlayer.h"
#include "TestTable.h"
#include "Versions.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using testing::PlainPlayer;
using testing::TestTable;

// Enough to weigh the plays; the engine's own budget is checked by the benches.
const ai::MasterPlayer kMaster(ai::SearchSettings{800, 16, 120, 10});

std::vector<LegalPlay> PlaysOf(const std::vector<ai::PlayAdvice::Entry>& advice) {
    std::vector<LegalPlay> plays;
    for (const auto& entry : advice) plays.push_back(entry.play);
    return plays;
}

std::vector<double> ChancesOf(const std::vector<ai::PlayAdvice::Entry>& advice) {
    std::vector<double> chances;
    for (const auto& entry : advice) chances.push_back(entry.win);
    return chances;
}

// Over plain games in every version and hand size: the advice lists exactly the player's legal
// plays, in the engine's order, each with a chance from 0 to 1; asking again, or after other
// questions, gives the same; and asking changes nothing of the game: not the table, not the
// random source, not what can be taken back.
TEST(PlayAdviceTest, ListsThePlayersPlaysWithAChanceEachAndChangesNothing) {
    int advised = 0;
    int several = 0;
    for (const VersionInfo& version : Versions::All()) {
        for (Menu hand : {Menu::mnu5Doms, Menu::mnu7Doms, Menu::mnu9Doms}) {
            for (std::uint32_t seed : {21u, 22u}) {
                TestTable t(seed);
                Game& game = t.game();
                ClickMenu(game, version.menu);
                ClickMenu(game, hand);
                ClickMenu(game, Menu::mnuNew);
                for (int move = 0; move < 60 && PlainPlayer::Move(game); ++move) {
                    const std::vector<LegalPlay> plays = game.LegalPlaysOf(Seat::Player);
                    const Position before = game.Snapshot();
                    const std::vector<MadeMove> made = game.MadeMoves();
                    const auto advice = ai::PlayAdvice::For(game.State(), Seat::Player, kMaster);
                    SCOPED_TRACE(std::string(version.key) + " seed " + std::to_string(seed) +
                                 " move " + std::to_string(move));
                    EXPECT_EQ(PlaysOf(advice), plays);
                    for (double win : ChancesOf(advice)) {
                        EXPECT_GE(win, 0.0);
                        EXPECT_LE(win, 1.0);
                    }
                    EXPECT_TRUE(game.Snapshot() == before);
                    EXPECT_TRUE(game.MadeMoves() == made);
                    if (plays.empty()) continue;
                    ++advised;
                    if (plays.size() >= 2) ++several;
                    // Other questions first: the computer's side, the plays.
                    ai::PlayAdvice::For(game.State(), Seat::Computer, kMaster);
                    game.LegalPlaysOf(Seat::Player);
                    EXPECT_EQ(ChancesOf(ai::PlayAdvice::For(game.State(), Seat::Player, kMaster)),
                              ChancesOf(advice));
                }
            }
        }
    }
    EXPECT_GT(advised, 100);
    EXPECT_GT(several, 30);
}

// The same position gives the same chances however it was reached: after a move taken back,
// and in a game dealt from another seed with the same tiles where the player sees them.
TEST(PlayAdviceTest, TheSamePositionGivesTheSameChances) {
    TestTable t(8);
    Game& game = t.game();
    while (game.LegalPlaysOf(Seat::Player).size() < 2 && PlainPlayer::Move(game)) {}
    ASSERT_GE(game.LegalPlaysOf(Seat::Player).size(), 2u);
    const auto advice = ai::PlayAdvice::For(game.State(), Seat::Player, kMaster);
    ASSERT_TRUE(PlainPlayer::Move(game));
    ASSERT_TRUE(Undo(game));
    EXPECT_EQ(ChancesOf(ai::PlayAdvice::For(game.State(), Seat::Player, kMaster)), ChancesOf(advice));

    // The computer's hand and the bone yard swapped about, and another random source.
    TestTable other(9);
    other.game().Restore(Position{game.State(), RandomSource(1234)});
    TableState& s = other.state();
    std::vector<std::optional<Tile>*> hidden;
    for (std::size_t k = 1; k <= 28; ++k) {
        if (s.Computer.Hand[k]) hidden.push_back(&s.Computer.Hand[k]);
        if (s.BoneYard[k]) hidden.push_back(&s.BoneYard[k]);
    }
    ASSERT_GE(hidden.size(), 2u);
    std::swap(*hidden.front(), *hidden.back());
    EXPECT_EQ(ChancesOf(ai::PlayAdvice::For(other.game().State(), Seat::Player, kMaster)),
              ChancesOf(advice));
}

// No advice while the hands are picked, nor for the player's Big Six opening, made by a click
// on a hand tile rather than a play against a laid tile.
TEST(PlayAdviceTest, EmptyWhileThePlayerHasNoPlay) {
    TestTable t(3);
    EXPECT_TRUE(ai::PlayAdvice::For(t.game().State(), Seat::Player, kMaster).empty());
    ClickMenu(t.game(), Menu::mnuBigSix);
    ClickMenu(t.game(), Menu::mnuNew);
    int openings = 0;
    for (int move = 0; move < 400 && PlainPlayer::Move(t.game()); ++move) {
        if (t.game().State().GamePhase != Phase::PlayerOpensNext) continue;
        ++openings;
        EXPECT_TRUE(ai::PlayAdvice::For(t.game().State(), Seat::Player, kMaster).empty());
    }
    EXPECT_GT(openings, 0);
}

}  // namespace
}  // namespace dominoes
