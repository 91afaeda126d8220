// The deal's fingerprint in the engine: sealed at the shuffle before anything is picked, the
// same through the whole match (undo and redo included), revealed at the match end as exactly
// what it committed to; its secret draws nothing from the game's random source, and the deals
// of one seed have the same fingerprints every time.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "PlainPlayer.h"
#include "SaltSource.h"
#include "TestTable.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using testing::PlainPlayer;
using testing::RecordingView;
using testing::TestTable;

// The player's moves, with a move taken back and made again now and then.
void Move(Game& game, std::mt19937& random) {
    switch (random() % 10) {
        case 0: Undo(game); break;
        case 1: Redo(game); break;
        default: PlainPlayer::Move(game);
    }
}

TEST(DealFingerprintTest, SealedBeforeTheFirstPickUnchangedInTheMatchAndRevealedAtItsEnd) {
    for (const std::uint32_t seed : {3u, 11u, 2026u}) {
        SCOPED_TRACE(seed);
        TestTable t(seed);
        if (seed == 11) ClickMenu(t.game(), Menu::mnuBigSix);
        if (seed == 2026) ClickMenu(t.game(), Menu::mnuE2E);
        std::mt19937 random(seed);
        const TableState& s = t.game().State();
        ASSERT_TRUE(s.Seal.has_value());
        EXPECT_TRUE(s.Picking);
        for (int k = 1; k <= 28; ++k) EXPECT_TRUE(s.FaceDown(k)) << "nothing picked yet";
        EXPECT_TRUE(s.Seal->Seals(s.Order()));
        EXPECT_FALSE(s.Revealed.has_value()) << "no match has ended yet";
        int revealed = 0;
        for (int step = 0; step < 600; ++step) {
            SCOPED_TRACE(step);
            const DealSeal seal = *s.Seal;
            const DealOrder order = s.Order();
            const int loads = t.view().tableLoads;
            const std::size_t ends = t.view().matchEnds.size();
            Move(t.game(), random);
            ASSERT_TRUE(s.Seal.has_value());
            EXPECT_TRUE(s.Seal->Seals(s.Order()));
            if (t.view().tableLoads == loads) {
                EXPECT_EQ(*s.Seal, seal) << "the same deal keeps its fingerprint";
                continue;
            }
            EXPECT_NE(s.Seal->commitment, seal.commitment) << "a new deal, a new fingerprint";
            if (t.view().matchEnds.size() == ends) continue;
            // The match ended: what was shown before its first pick, and the order it stood for.
            ASSERT_TRUE(s.Revealed.has_value());
            EXPECT_EQ(s.Revealed->seal, seal);
            EXPECT_EQ(s.Revealed->order, order);
            EXPECT_EQ(Sha256::Of(s.Revealed->Text()), seal.commitment);
            ++revealed;
        }
        EXPECT_GE(revealed, 3) << "matches ended and were revealed";
    }
}

// The same clicks on two games of one seed, one with secrets worked out from the seed and one
// with fresh ones: the deals, the picks, the draws and everything else the random source
// decides are the same, move by move; only the fingerprints differ.
TEST(DealFingerprintTest, TheSecretDrawsNothingFromTheGamesRandomSource) {
    TestTable derived(7);
    RecordingView view;
    ai::MasterPlayer master;
    Game fresh(view, RandomSource(7), master);
    fresh.SaltDeals(SaltSource::Fresh());
    fresh.Start();
    const auto withoutSeals = [](Position p) {
        p.table.Seal.reset();
        p.table.Revealed.reset();
        return p;
    };
    std::mt19937 a(1);
    std::mt19937 b(1);
    for (int step = 0; step < 400; ++step) {
        ASSERT_TRUE(withoutSeals(derived.game().Snapshot()) == withoutSeals(fresh.Snapshot())) << "step " << step;
        ASSERT_NE(derived.game().State().Seal, fresh.State().Seal);
        Move(derived.game(), a);
        Move(fresh, b);
    }
}

TEST(DealFingerprintTest, TheDealsOfASeedHaveTheSameFingerprintsEveryRun) {
    TestTable first(5);
    TestTable again(5);
    TestTable other(6);
    EXPECT_EQ(first.game().State().Seal, again.game().State().Seal);
    EXPECT_NE(first.game().State().Seal->commitment, other.game().State().Seal->commitment);
    // The secret is worked out from where the random source stood when the deal began.
    const Sha256::Digest digest = Sha256::Of("dominoes deal salt 5 0");
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(first.game().State().Seal->salt[i], digest[i]);
    for (int i = 0; i < 30; ++i) {
        PlainPlayer::Move(first.game());
        PlainPlayer::Move(again.game());
    }
    ClickMenu(first.game(), Menu::mnuNew);
    ClickMenu(again.game(), Menu::mnuNew);
    EXPECT_EQ(first.game().State().Seal, again.game().State().Seal) << "later deals too";

    // Fresh secrets: the same deal, a fingerprint no one can foretell.
    RecordingView view;
    ai::MasterPlayer master;
    Game one(view, RandomSource(5), master);
    Game two(view, RandomSource(5), master);
    one.SaltDeals(SaltSource::Fresh());
    two.SaltDeals(SaltSource::Fresh());
    one.Start();
    two.Start();
    EXPECT_EQ(one.State().Order(), two.State().Order());
    EXPECT_NE(one.State().Seal->salt, two.State().Seal->salt);
    EXPECT_NE(one.State().Seal->salt, first.game().State().Seal->salt);
}

}  // namespace
}  // namespace dominoes
