// Games kept by the program before the table file kept where the deal stands (format 1: the
// table window's controls, shown or hidden, their pictures and captions). The files in
// format1/ were written by that program from the games below; each must come back as exactly
// the game the engine plays now from the same clicks, and play on the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "PlainPlayer.h"
#include "SavedGame.h"
#include "StateLine.h"
#include "TestTable.h"

namespace dominoes {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Scene {
    const char* name;
    std::uint32_t seed;
    std::vector<Menu> options;
    int moves;  // moves of a plain player from the first deal
    int undos;  // moves then taken back
};

const Scene kScenes[] = {
    {"picking", 3, {}, 2, 0},
    {"classic-mid-match", 3, {}, 14, 2},
    {"classic-next-match", 7, {}, 60, 0},
    {"big-six-expert", 11, {Menu::mnuBigSix, Menu::mnu7Doms, Menu::mnuExpert, Menu::mnuNew}, 40, 1},
    {"end-to-end-nine", 2026, {Menu::mnuE2E, Menu::mnu9Doms, Menu::mnuNew}, 30, 3},
    {"long-game", 5, {}, 400, 1},
};

Bytes Stored(const std::string& name) {
    std::ifstream in(std::filesystem::path(DOMINOES_FORMER_SAVES) / (name + ".sav"), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void Play(testing::TestTable& table, const Scene& scene) {
    for (Menu entry : scene.options) table.game().ClickMenu(entry);
    for (int i = 0; i < scene.moves; ++i) testing::PlainPlayer::Move(table.game());
    for (int i = 0; i < scene.undos; ++i) table.game().Undo();
}

class FormerFormatTest : public ::testing::TestWithParam<Scene> {};

TEST_P(FormerFormatTest, AGameKeptInTheFormerFormatResumesExactlyAndPlaysOnTheSame) {
    const Scene& scene = GetParam();
    const Bytes bytes = Stored(scene.name);
    ASSERT_GT(bytes.size(), 18u) << scene.name << ".sav is missing";
    ASSERT_EQ(bytes[12], TableCodec::kFirstFormat) << "the kept file is no longer in the former format";

    const SavedGame::Loaded loaded = SavedGame::Decode(bytes);
    ASSERT_TRUE(loaded.game) << loaded.problem;

    testing::TestTable now(scene.seed);
    Play(now, scene);
    EXPECT_EQ(loaded.game->position, now.game().Save());
    EXPECT_EQ(loaded.game->made, now.game().MadeMoves());
    EXPECT_EQ(loaded.game->undone, now.game().UndoneMoves());
    EXPECT_EQ(StateLine::Write(loaded.game->position.table), StateLine::Write(now.state()));

    // Taken up in a game of its own, it plays on exactly as the game that never stopped.
    testing::TestTable resumed(1);
    loaded.game->RestoreInto(resumed.game());
    for (int i = 0; i < 40; ++i) {
        testing::PlainPlayer::Move(resumed.game());
        testing::PlainPlayer::Move(now.game());
        ASSERT_EQ(resumed.game().Save(), now.game().Save()) << "after move " << i + 1;
    }

    // Kept again, it is written in the format of today and reads back the same.
    const auto again = SavedGame::Encode(*loaded.game);
    ASSERT_TRUE(again);
    EXPECT_EQ((*again)[12], SavedGame::kFormat);
    const SavedGame::Loaded reread = SavedGame::Decode(*again);
    ASSERT_TRUE(reread.game) << reread.problem;
    EXPECT_EQ(reread.game->position, loaded.game->position);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FormerFormatTest, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<Scene>& param) {
                             std::string name = param.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace dominoes
