// What keeping the game costs a click in the window version: the saved game of a match in play
// encoded, and written whole and synced to the disk beside the old file (the way every click
// that changes the game writes it before its message boxes show), and the statistics written the
// same way. The files go to a folder of the benchmark's own under the user's cache folder, on
// the disk where the player's files live (not a memory file system).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameStatistics.h"
#include "HeadlessGame.h"
#include "KeptFile.h"
#include "SavedGame.h"

namespace {

using namespace dominoes;

// A folder on the player's disk, removed at the end.
class Folder {
public:
    Folder() {
        const char* home = std::getenv("HOME");
        const std::string base = std::string(home != nullptr ? home : "/tmp") + "/.cache";
        std::filesystem::create_directories(base);
        std::string pattern = base + "/dominoes-keep-bench.XXXXXX";
        path_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : base;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string File(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The game of the first match after `steps` steps of the player (picks, plays, draws).
SavedGame GameInPlay(int steps) {
    bench::HeadlessGame headless(7, Menu::mnuClassic, true);
    for (int i = 0; i < steps; ++i) headless.Player().Step();
    SavedGame game = SavedGame::Of(headless.GameOf());
    game.matchKey = 0x5eed;
    return game;
}

void BM_EncodeSavedGame(benchmark::State& state) {
    const SavedGame game = GameInPlay(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(SavedGame::Encode(game));
    state.counters["bytes"] = static_cast<double>(SavedGame::Encode(game)->size());
}

void BM_KeepSavedGame(benchmark::State& state) {
    const Folder folder;
    const std::vector<std::uint8_t> bytes = *SavedGame::Encode(GameInPlay(static_cast<int>(state.range(0))));
    const std::string path = folder.File("game.sav");
    for (auto _ : state) {
        if (KeptFile::Write(path, bytes) != FileTrouble::None) state.SkipWithError("the write failed");
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void BM_KeepStatistics(benchmark::State& state) {
    const Folder folder;
    const std::vector<std::uint8_t> bytes = GameStatistics().Encode();
    const std::string path = folder.File("statistics.dat");
    for (auto _ : state) {
        if (KeptFile::Write(path, bytes) != FileTrouble::None) state.SkipWithError("the write failed");
    }
}

}  // namespace

BENCHMARK(BM_EncodeSavedGame)->Arg(6)->Arg(20)->ArgName("steps")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeepSavedGame)->Arg(6)->Arg(20)->ArgName("steps")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KeepStatistics)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
