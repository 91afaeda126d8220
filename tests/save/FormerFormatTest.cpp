// Games kept by the program before the table file kept where the deal stands (format 1: the
// table window's controls, shown or hidden, their pictures and captions). The files in
// format1/ were written by that program from the games below; each must come back as exactly
// the game the engine plays now from the same clicks, and play on the same. The former format
// kept no record of public moves: the record of a game read from it begins after the tiles on
// its board, and the record of moves made from there on is the same as the game that never
// stopped would have.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "KeptGames.h"
#include "SavedGame.h"
#include "SeatViewBuilder.h"
#include "StateLine.h"
#include "TestTable.h"

namespace dominoes {
namespace {

using Bytes = std::vector<std::uint8_t>;

using testing::KeptGame;

Bytes Stored(const std::string& name) {
    std::ifstream in(std::filesystem::path(DOMINOES_FORMER_SAVES) / (name + ".sav"), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A position as a file without the record of moves keeps it: the record begins after its board.
Position WithoutRecord(Position position) {
    TableState& t = position.table;
    t.History = MoveHistory::StartingAt(static_cast<int>(t.board.LaidCells().size()));
    return position;
}

// The seat's view of a table agrees with its ledger: the tiles before the record and the
// record's tiles laid are the ledger's tiles, each recorded cell holding one of them.
void ExpectViewAgreesWithLedger(const TableState& table) {
    const SeatView view = SeatViewBuilder::Build(table, Seat::Computer);
    int laid = view.laidBeforeHistory;
    for (const PublicMove& move : view.history) {
        if (move.kind != PublicMove::Kind::Laid) continue;
        ++laid;
        EXPECT_NE(Ledger::EntryAt(view.ledger, move.cell), 0) << "a recorded tile the ledger does not hold";
    }
    int entries = 0;
    for (const auto& entry : view.ledger) entries += entry ? 1 : 0;
    EXPECT_EQ(laid, entries);
}

class FormerFormatTest : public ::testing::TestWithParam<KeptGame> {};

TEST_P(FormerFormatTest, AGameKeptInTheFormerFormatResumesExactlyAndPlaysOnTheSame) {
    const KeptGame& scene = GetParam();
    const Bytes bytes = Stored(scene.name);
    ASSERT_GT(bytes.size(), 18u) << scene.name << ".sav is missing";
    ASSERT_EQ(bytes[12], TableCodec::kFirstFormat) << "the kept file is no longer in the former format";

    const SavedGame::Loaded loaded = SavedGame::Decode(bytes);
    ASSERT_TRUE(loaded.game) << loaded.problem;

    testing::TestTable now(scene.seed);
    scene.PlayOn(now);
    EXPECT_EQ(loaded.game->position, WithoutRecord(now.game().Snapshot()));
    std::vector<MadeMove> made = now.game().MadeMoves();
    for (MadeMove& move : made) move.before = WithoutRecord(move.before);
    EXPECT_EQ(loaded.game->made, made);
    EXPECT_EQ(loaded.game->undone, now.game().UndoneMoves());
    EXPECT_EQ(StateLine::Write(loaded.game->position.table), StateLine::Write(now.state()));

    // Taken up in a game of its own, it plays on exactly as the game that never stopped.
    testing::TestTable resumed(1);
    loaded.game->RestoreInto(resumed.game());
    now.game().Arrange().History = loaded.game->position.table.History;
    ExpectViewAgreesWithLedger(resumed.game().State());
    EXPECT_TRUE(loaded.game->position.table.History.Moves().empty());
    for (int i = 0; i < 40; ++i) {
        testing::PlainPlayer::Move(resumed.game());
        ExpectViewAgreesWithLedger(resumed.game().State());
        testing::PlainPlayer::Move(now.game());
        ASSERT_EQ(resumed.game().Snapshot(), now.game().Snapshot()) << "after move " << i + 1;
    }

    // Kept again, it is written in the format of today's two-seat games and reads back the same.
    const auto again = SavedGame::Encode(*loaded.game);
    ASSERT_TRUE(again);
    EXPECT_EQ((*again)[12], SavedGame::kTwoSeatFormat);
    const SavedGame::Loaded reread = SavedGame::Decode(*again);
    ASSERT_TRUE(reread.game) << reread.problem;
    EXPECT_EQ(reread.game->position, loaded.game->position);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FormerFormatTest, ::testing::ValuesIn(testing::KeptGames()),
                         [](const ::testing::TestParamInfo<KeptGame>& param) {
                             std::string name = param.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace dominoes
