// Throughput of the game engine without a window: whole matches per second played by the
// fixed player, the same matches replayed from their clicks alone, the computer's turn alone
// and the deal. Each benchmark reports the heap allocations it caused.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "HeadlessGame.h"
#include "Versions.h"

namespace {

using dominoes::Game;
using dominoes::Menu;
using dominoes::TableState;
using dominoes::Versions;
using dominoes::bench::AllocationCounter;
using dominoes::bench::Click;
using dominoes::bench::HeadlessGame;

constexpr std::uint32_t kFirstSeed = 1;
// Each seed plays this many matches before the next seed starts a new game.
constexpr int kMatchesPerSeed = 50;
constexpr int kReplaySeeds = 20;

// The menu entry of the version a benchmark's first argument names, by its place in the table.
Menu VersionOf(const benchmark::State& state) {
    return Versions::All()[static_cast<std::size_t>(state.range(0))].menu;
}
bool ExpertOf(const benchmark::State& state) { return state.range(1) != 0; }

void Rates(benchmark::State& state, double matches, double clicks, std::size_t allocations) {
    state.counters["matches/s"] = benchmark::Counter(matches, benchmark::Counter::kIsRate);
    if (clicks > 0) state.counters["clicks/match"] = clicks / matches;
    state.counters["allocs/match"] = static_cast<double>(allocations) / matches;
}

// Whole matches played by the fixed player: its search and the engine together.
void BM_Match(benchmark::State& state) {
    const Menu version = VersionOf(state);
    const bool expert = ExpertOf(state);
    std::uint32_t seed = kFirstSeed;
    auto table = std::make_unique<HeadlessGame>(seed, version, expert);
    int onSeed = 0;
    long long clicks = 0;
    const std::size_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state) {
        const long long before = table->Player().Clicks();
        if (!table->Player().PlayMatch()) {
            state.SkipWithError("the player got stuck");
            break;
        }
        clicks += table->Player().Clicks() - before;
        if (++onSeed == kMatchesPerSeed) {
            table = std::make_unique<HeadlessGame>(++seed, version, expert);
            onSeed = 0;
        }
    }
    Rates(state, static_cast<double>(state.iterations()), static_cast<double>(clicks),
          AllocationCounter::Count() - allocationsBefore);
}

// The clicks that changed the game, for kMatchesPerSeed matches of each of kReplaySeeds seeds.
struct Recording {
    std::vector<std::vector<Click>> clicks;
    std::vector<std::array<int, 2>> totals;
};

Recording Record(Menu version, bool expert) {
    Recording recording;
    for (int i = 0; i < kReplaySeeds; ++i) {
        HeadlessGame table(kFirstSeed + static_cast<std::uint32_t>(i), version, expert);
        std::vector<Click> clicks;
        table.Player().RecordInto(&clicks);
        for (int m = 0; m < kMatchesPerSeed; ++m) {
            if (!table.Player().PlayMatch()) return {};
        }
        const TableState& s = table.GameOf().State();
        recording.clicks.push_back(std::move(clicks));
        recording.totals.push_back({s.Player.TotalScore, s.Computer.TotalScore});
    }
    return recording;
}

// Replays one seed's clicks on a new game; false when they did not play out the same way.
bool Replay(const std::vector<Click>& clicks, std::uint32_t seed, Menu version, bool expert,
            const std::array<int, 2>& totals) {
    HeadlessGame table(seed, version, expert);
    Game& game = table.GameOf();
    for (const Click& click : clicks) {
        if (!dominoes::bench::PlayOn(click, game)) return false;
    }
    const TableState& s = game.State();
    return table.View().matchesEnded == kMatchesPerSeed && s.Player.TotalScore == totals[0] &&
           s.Computer.TotalScore == totals[1];
}

// The same matches, replayed from the recorded clicks: the engine alone, no search.
void BM_MatchReplay(benchmark::State& state) {
    const Menu version = VersionOf(state);
    const bool expert = ExpertOf(state);
    const Recording recording = Record(version, expert);
    if (recording.clicks.empty()) {
        state.SkipWithError("the player got stuck while recording");
        return;
    }
    std::size_t next = 0;
    double clicks = 0;
    const std::size_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state) {
        const std::vector<Click>& seedClicks = recording.clicks[next];
        if (!Replay(seedClicks, kFirstSeed + static_cast<std::uint32_t>(next), version, expert,
                    recording.totals[next])) {
            state.SkipWithError("the replay did not play the recorded matches");
            break;
        }
        clicks += static_cast<double>(seedClicks.size());
        next = (next + 1) % recording.clicks.size();
    }
    const double matches = static_cast<double>(state.iterations()) * kMatchesPerSeed;
    Rates(state, matches, clicks, AllocationCounter::Count() - allocationsBefore);
}

// Positions where the player is to move in the middle of a match and where the computer's
// answer does not end it; the computer's turn is then made from each.
std::vector<TableState> TurnPositions(HeadlessGame& table, std::size_t wanted) {
    Game& game = table.GameOf();
    std::vector<TableState> positions;
    for (int clicks = 0; positions.size() < wanted && clicks < 1000000; ++clicks) {
        const TableState& s = game.State();
        if (!game.Picking() && !s.board.LaidCells().empty()) positions.push_back(s);
        if (!table.Player().Step()) break;
    }
    std::vector<TableState> kept;
    const TableState current = game.State();
    for (const TableState& position : positions) {
        game.Arrange() = position;
        const long long ended = table.View().matchesEnded;
        game.Steps().ComputerTurn();
        if (table.View().matchesEnded == ended) kept.push_back(position);
    }
    game.Arrange() = current;
    return kept;
}

void BM_ComputerTurn(benchmark::State& state, bool turn) {
    const Menu version = VersionOf(state);
    const bool expert = ExpertOf(state);
    HeadlessGame table(kFirstSeed, version, expert);
    const std::vector<TableState> positions = TurnPositions(table, 2000);
    if (positions.empty()) {
        state.SkipWithError("no positions");
        return;
    }
    Game& game = table.GameOf();
    std::size_t next = 0;
    // One round first, so that the state's strings and vectors have their room.
    for (const TableState& position : positions) game.Arrange() = position;
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Count();
        game.Arrange() = positions[next];
        if (turn) game.Steps().ComputerTurn();
        benchmark::DoNotOptimize(game.State());
        allocations += AllocationCounter::Count() - before;
        next = next + 1 == positions.size() ? 0 : next + 1;
    }
    const double turns = static_cast<double>(state.iterations());
    state.counters["turns/s"] = benchmark::Counter(turns, benchmark::Counter::kIsRate);
    // Counted around the turns only, not the benchmark's own bookkeeping.
    state.counters["allocs/turn"] = static_cast<double>(allocations) / turns;
    state.counters["positions"] = static_cast<double>(positions.size());
}

// A computer's turn from a copied position (the copy included; see BM_CopyPosition).
void BM_ComputerTurn(benchmark::State& state) { BM_ComputerTurn(state, true); }
// The copy of a position alone, to subtract from BM_ComputerTurn.
void BM_CopyPosition(benchmark::State& state) { BM_ComputerTurn(state, false); }

// The deal of a match: the table rebuilt (shuffle and reset), both hands picked face down and
// the opening, which may include the computer's first turn; a deal without doubles is redone.
void BM_Deal(benchmark::State& state) {
    HeadlessGame table(kFirstSeed, VersionOf(state), ExpertOf(state));
    Game& game = table.GameOf();
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Count();
        game.Steps().RestartForNextMatch();
        while (game.Picking()) table.Player().Step();
        benchmark::DoNotOptimize(game.State());
        allocations += AllocationCounter::Count() - before;
    }
    const double deals = static_cast<double>(state.iterations());
    state.counters["deals/s"] = benchmark::Counter(deals, benchmark::Counter::kIsRate);
    state.counters["allocs/deal"] = static_cast<double>(allocations) / deals;
}

// The shuffle and reset alone: the load of a new table window.
void BM_Shuffle(benchmark::State& state) {
    HeadlessGame table(kFirstSeed, Versions::All().front().menu, false);
    Game& game = table.GameOf();
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCounter::Count();
        game.Steps().Start();
        // What the steps came to is told, as after a click, so that it does not pile up.
        game.Flush();
        benchmark::DoNotOptimize(game.State());
        allocations += AllocationCounter::Count() - before;
    }
    const double loads = static_cast<double>(state.iterations());
    state.counters["allocs/load"] = static_cast<double>(allocations) / loads;
}

void VersionsAndSkills(benchmark::internal::Benchmark* b) {
    b->ArgNames({"version", "expert"});
    for (int version = 0; version < dominoes::kVersionCount; ++version) {
        for (int expert = 0; expert < 2; ++expert) b->Args({version, expert});
    }
}

BENCHMARK(BM_Match)->Apply(VersionsAndSkills);
BENCHMARK(BM_MatchReplay)->Apply(VersionsAndSkills);
BENCHMARK(BM_ComputerTurn)->Apply(VersionsAndSkills);
BENCHMARK(BM_CopyPosition)->Args({0, 0})->ArgNames({"version", "expert"});
BENCHMARK(BM_Deal)->Apply(VersionsAndSkills);
BENCHMARK(BM_Shuffle);

}  // namespace

BENCHMARK_MAIN();
