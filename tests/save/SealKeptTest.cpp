// What format 5 of the saved game adds: a game taken up again shows the same fingerprint and
// still reveals the last match's deal, with Adaptive Skill's marks and run; a fingerprint that
// is not that of its tiles, or a step of skill in a file of a format before the steps, is not
// trusted.
#include "SavedGame.h"

#include <gtest/gtest.h>

#include "ByteWriter.h"
#include "FileEnvelope.h"
#include "PlainPlayer.h"
#include "SealCodec.h"
#include "TestTable.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::PlainPlayer;
using testing::TestTable;

Bytes EncodeOf(const SavedGame& game) {
    const auto bytes = SavedGame::Encode(game);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(Bytes{});
}

// A game past its first match end, in the middle of the next match with moves to take back,
// Adaptive Skill checked and a run begun.
void PlayPastAMatchEnd(TestTable& t) {
    ClickMenu(t.game(), Menu::mnuAdaptive);
    ClickMenu(t.game(), Menu::mnuVeteran);
    for (int i = 0; i < 2000 && !t.game().State().Revealed; ++i) PlainPlayer::Move(t.game());
    ASSERT_TRUE(t.game().State().Revealed.has_value());
    for (int i = 0; i < 2000 && t.game().MadeMoves().size() < 2; ++i) PlainPlayer::Move(t.game());
    ASSERT_GE(t.game().MadeMoves().size(), 2u);
    ASSERT_FALSE(t.game().State().Picking);
}

TEST(SealKeptTest, AGameTakenUpAgainShowsTheSameFingerprintAndRevealsTheLastMatch) {
    TestTable played(9);
    PlayPastAMatchEnd(played);
    const SavedGame saved = SavedGame::Of(played.game());
    const SavedGame::Loaded loaded = SavedGame::Decode(EncodeOf(saved));
    ASSERT_TRUE(loaded.game.has_value()) << loaded.problem;
    EXPECT_EQ(*loaded.game, saved);

    TestTable restarted(1);
    loaded.game->RestoreInto(restarted.game());
    const TableState& now = restarted.game().State();
    EXPECT_EQ(now.Seal, played.game().State().Seal);
    EXPECT_EQ(now.Revealed, played.game().State().Revealed);
    EXPECT_TRUE(now.options.adaptive);
    EXPECT_EQ(now.options.skill, Skill::Veteran);
    EXPECT_EQ(now.AdaptiveRun, played.game().State().AdaptiveRun);
    // A move taken back keeps the deal's fingerprint.
    ASSERT_TRUE(Undo(restarted.game()));
    EXPECT_EQ(restarted.game().State().Seal, played.game().State().Seal);
    // And the game plays on as the one that never stopped.
    ASSERT_TRUE(Undo(played.game()));
    for (int i = 0; i < 300; ++i) {
        PlainPlayer::Move(played.game());
        PlainPlayer::Move(restarted.game());
        ASSERT_TRUE(played.game().Snapshot() == restarted.game().Snapshot()) << "move " << i;
    }
}

TEST(SealKeptTest, FingerprintsThatAreNotThoseOfTheirTilesAreNotTrusted) {
    TestTable played(9);
    PlayPastAMatchEnd(played);
    const SavedGame saved = SavedGame::Of(played.game());
    const struct {
        const char* name;
        void (*spoil)(SavedGame& game);
    } cases[] = {
        {"a fingerprint of another deal", [](SavedGame& g) { g.position.table.Seal->commitment[0] ^= 1; }},
        {"a secret changed", [](SavedGame& g) { g.position.table.Seal->salt[3] ^= 1; }},
        {"the revealed deal's tiles moved",
         [](SavedGame& g) { std::swap(g.position.table.Revealed->order[0], g.position.table.Revealed->order[1]); }},
        {"a revealed deal with a tile twice",
         [](SavedGame& g) { g.position.table.Revealed->order[0] = g.position.table.Revealed->order[1]; }},
        {"a position to go back to with another fingerprint",
         [](SavedGame& g) { g.made.front().before.table.Seal->salt[0] ^= 1; }},
        {"a run of two", [](SavedGame& g) { g.position.table.AdaptiveRun = 2; }},
    };
    for (const auto& c : cases) {
        SavedGame game = saved;
        c.spoil(game);
        const SavedGame::Loaded loaded = SavedGame::Decode(EncodeOf(game));
        EXPECT_FALSE(loaded.game.has_value()) << c.name;
        EXPECT_FALSE(loaded.problem.empty()) << c.name;
    }
}

// A file of format 5 had no steps of skill: one that names a step is no file of ours. Read as
// format 5, the game of a Beginner is taken up, without fingerprints.
TEST(SealKeptTest, AStepInAFileOfTheFormatBeforeIsRefused) {
    TestTable t(4);
    for (int i = 0; i < 10; ++i) PlainPlayer::Move(t.game());
    for (const Skill skill : {Skill::Beginner, Skill::Champion}) {
        SavedGame game = SavedGame::Of(t.game());
        game.made.clear();
        game.undone.clear();
        game.position.table.options.skill = skill;
        const Bytes file = EncodeOf(game);
        ByteWriter seal;
        codec::WriteSealAndSkill(seal, game.position.table);
        const Bytes contents(file.begin() + 18, file.end() - 4 - static_cast<long>(seal.Bytes().size()));
        const SavedGame::Loaded loaded = SavedGame::Decode(FileEnvelope::Wrap({'G', 'A', 'M', 'E'}, 5, contents));
        EXPECT_EQ(loaded.game.has_value(), skill == Skill::Beginner) << loaded.problem;
        if (loaded.game) {
            EXPECT_FALSE(loaded.game->position.table.Seal.has_value());
        }
    }
}

}  // namespace
}  // namespace dominoes
