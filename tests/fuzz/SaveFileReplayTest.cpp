// The save-file fuzzer's corpus and mutations of it, run with the normal compiler (and under
// the sanitizers by the sanitized test build). The corpus files are saves of real games; the
// test also writes them again from those games, so a change of the format shows here (with
// DOMINOES_WRITE_SAVE_CORPUS=folder it writes them there instead).
#include "SaveFileFuzzer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>

#include "KeptGames.h"
#include "SavedGame.h"
#include "TestTable.h"

namespace dominoes::fuzz {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The corpus: each scene as a whole file (first byte 0) and as contents to be framed (1, or 3
// for the contents of a table of more seats).
std::map<std::string, Bytes> WrittenCorpus() {
    std::map<std::string, Bytes> files;
    std::vector<testing::KeptGame> scenes = testing::KeptGames();
    scenes.insert(scenes.end(), testing::SeatedKeptGames().begin(), testing::SeatedKeptGames().end());
    for (const testing::KeptGame& scene : scenes) {
        testing::TestTable table(scene.seed);
        scene.PlayOn(table);
        const Bytes file = SavedGame::Encode(SavedGame::Of(table.game())).value();
        Bytes whole{0};
        whole.insert(whole.end(), file.begin(), file.end());
        Bytes framed{static_cast<std::uint8_t>(file[12] == SavedGame::kFormat ? 3 : 1)};
        framed.insert(framed.end(), file.begin() + 18, file.end() - 4);
        files[std::string("valid-") + scene.name] = whole;
        files[std::string("framed-") + scene.name] = framed;
    }
    return files;
}

std::map<std::string, Bytes> StoredCorpus() {
    std::map<std::string, Bytes> files;
    for (const auto& entry : std::filesystem::directory_iterator(DOMINOES_SAVE_CORPUS)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = Bytes(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

TEST(SaveFileReplayTest, TheCorpusIsTheSavesOfItsGamesAndEachIsAccepted) {
    const auto written = WrittenCorpus();
    if (const char* folder = std::getenv("DOMINOES_WRITE_SAVE_CORPUS")) {
        for (const auto& [name, bytes] : written) {
            std::ofstream out(std::filesystem::path(folder) / name, std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
    }
    const auto stored = StoredCorpus();
    for (const auto& [name, bytes] : written) {
        const auto file = stored.find(name);
        ASSERT_NE(file, stored.end()) << name << " is missing from the corpus";
        EXPECT_TRUE(file->second == bytes) << name << ": the format has changed; give it a new "
                                                     "format number and write the corpus again";
    }
    for (const auto& [name, bytes] : stored) {
        const auto report = SaveFileFuzzer::Run(bytes.data(), bytes.size());
        EXPECT_TRUE(report.violations.empty()) << name << ": " << report.violations.front();
        if (name.rfind("valid-", 0) == 0 || name.rfind("framed-", 0) == 0) {
            EXPECT_TRUE(report.accepted) << name << ": " << report.problem;
        }
    }
}

// Flipped, inserted and dropped bytes and cut files: never a broken fact, and the flips under a
// sound frame are refused for a reason or give a sound game.
TEST(SaveFileReplayTest, MutationsOfTheCorpusAreRefusedOrSound) {
    std::mt19937 random(15);
    int refused = 0;
    int accepted = 0;
    for (const auto& [name, original] : StoredCorpus()) {
        for (int round = 0; round < 150; ++round) {
            Bytes bytes = original;
            const int changes = 1 + static_cast<int>(random() % 4);
            for (int c = 0; c < changes && bytes.size() > 1; ++c) {
                const std::size_t at = 1 + random() % (bytes.size() - 1);
                switch (random() % 4) {
                    case 0: bytes[at] = static_cast<std::uint8_t>(random()); break;
                    case 1: bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8)); break;
                    case 2: bytes.erase(bytes.begin() + static_cast<long>(at)); break;
                    default: bytes.resize(at); break;
                }
            }
            const auto report = SaveFileFuzzer::Run(bytes.data(), bytes.size());
            ASSERT_TRUE(report.violations.empty()) << name << " round " << round << ": "
                                                   << report.violations.front();
            (report.accepted ? accepted : refused) += 1;
        }
    }
    EXPECT_GT(refused, 1000);
    EXPECT_GT(accepted, 0) << "some changes (a score, a scratch value) still give a sound game";
}

}  // namespace
}  // namespace dominoes::fuzz
