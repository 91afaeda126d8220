// The Master player's cost: playouts of a match's rest a second, and the time of whole
// decisions, for each version and hand size, on positions of greedy games in its simulator
// (the side to move with two plays or more, the other side's lacks included).
//
// BM_Playout: one iteration is one playout: a position's first candidate copied in with a deal
// drawn beforehand, played to the end of the match and scored for the game.
// BM_Decision: one iteration is one decision with the default budget; reports the median and
// worst decision time and the playouts a second inside decisions (sampling and scoring
// included).
// BM_Advice: the same for the weighing of every play that the `advice` command asks for (all
// the chances, the lone play of a position weighed too).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "DealSampler.h"
#include "LayoutOf.h"
#include "MasterSearch.h"
#include "SimArena.h"
#include "Versions.h"

namespace {

using dominoes::HandSize;
using dominoes::Version;
using dominoes::bench::SimArena;
namespace ai = dominoes::ai;

constexpr int kPositions = 200;
constexpr std::uint64_t kSeed = 5;

HandSize HandOf(const benchmark::State& state) { return static_cast<HandSize>(state.range(0)); }

template <class Layout>
void BM_Playout(benchmark::State& state, Version version) {
    SimArena arena(version, HandOf(state), {});
    const auto set = arena.Positions<Layout>(kPositions, kSeed);
    struct Prepared {
        ai::SimMatch<Layout> match;
        const ai::SearchInput<Layout>* input;
    };
    std::vector<Prepared> prepared;
    for (const auto& in : set.inputs) {
        ai::DealSampler sampler(in.unseen, in.otherTiles, in.lacks, in.seed);
        const auto deal = sampler.Next();
        Prepared p{{}, &in};
        const auto& c = in.candidates.front();
        p.match.layout = c.after;
        p.match.hands[static_cast<std::size_t>(in.me)] = in.own & ~ai::tiles::Bit(c.tile);
        p.match.hands[static_cast<std::size_t>(1 - in.me)] = deal.otherHand;
        p.match.yard = deal.yard;
        p.match.yardEnd = static_cast<std::uint8_t>(deal.yardCount);
        p.match.count = in.count;
        p.match.computerPassed = in.computerPassed;
        p.match.toMove = 1 - in.me;
        prepared.push_back(p);
    }
    const ai::PlayoutPolicy policy(ai::SearchSettings{}.randomPercent);
    ai::SimRandom random(1);
    std::size_t i = 0;
    double sum = 0;
    for (auto _ : state) {
        const Prepared& p = prepared[i];
        ai::SimMatch<Layout> m = p.match;
        sum += ai::MasterSearch<Layout>::Value(*p.input, ai::MasterSearch<Layout>::Finish(version, m, policy, random));
        if (++i == prepared.size()) i = 0;
    }
    benchmark::DoNotOptimize(sum);
    state.counters["playouts/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate);
}

// Each iteration times `decide` on the next position.
template <class Layout, class Decide>
void TimedDecisions(benchmark::State& state, Version version, Decide decide) {
    SimArena arena(version, HandOf(state), {});
    const auto set = arena.Positions<Layout>(kPositions, kSeed);
    const ai::SearchSettings settings;
    // The game odds are worked out at the first decision of a version and hand size.
    ai::MasterSearch<Layout>::Choose(set.inputs.front(), settings);
    std::vector<double> ms;
    double playouts = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& in = set.inputs[i];
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(decide(in, settings));
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        const int n = static_cast<int>(in.candidates.size());
        playouts += static_cast<double>(n) * ai::MasterSearch<Layout>::SampleCount(n, settings);
        if (++i == set.inputs.size()) i = 0;
    }
    std::sort(ms.begin(), ms.end());
    double total = 0;
    for (double t : ms) total += t;
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
    state.counters["playouts/s"] = playouts / (total / 1000.0);
}

template <class Layout>
void BM_Decision(benchmark::State& state, Version version) {
    TimedDecisions<Layout>(state, version, ai::MasterSearch<Layout>::Choose);
}

template <class Layout>
void BM_Advice(benchmark::State& state, Version version) {
    TimedDecisions<Layout>(state, version, ai::MasterSearch<Layout>::Weigh);
}

void Hands(benchmark::internal::Benchmark* b) {
    for (int h = 1; h <= 3; ++h) b->Arg(h);
    b->ArgName("hand");
}

// Both benchmarks for every version of the table, named after it (BM_PlayoutClassic ...), each
// with its own layout class.
[[maybe_unused]] const bool kRegistered = [] {
    for (const dominoes::VersionInfo& v : dominoes::Versions::All()) {
        const std::string name = "BM_Playout" + std::string(v.key);
        benchmark::RegisterBenchmark(name.c_str(), [version = v.version](benchmark::State& s) {
            ai::WithLayoutOf(version, [&]<class Layout>() { BM_Playout<Layout>(s, version); });
        })->Apply(Hands);
    }
    for (const dominoes::VersionInfo& v : dominoes::Versions::All()) {
        const std::string name = "BM_Decision" + std::string(v.key);
        benchmark::RegisterBenchmark(name.c_str(), [version = v.version](benchmark::State& s) {
            ai::WithLayoutOf(version, [&]<class Layout>() { BM_Decision<Layout>(s, version); });
        })->Apply(Hands)->Iterations(kPositions)->Unit(benchmark::kMillisecond);
    }
    // Advice at the largest hands, where it costs the most.
    for (const dominoes::VersionInfo& v : dominoes::Versions::All()) {
        const std::string name = "BM_Advice" + std::string(v.key);
        benchmark::RegisterBenchmark(name.c_str(), [version = v.version](benchmark::State& s) {
            ai::WithLayoutOf(version, [&]<class Layout>() { BM_Advice<Layout>(s, version); });
        })->Arg(static_cast<int>(HandSize::Nine))->ArgName("hand")->Iterations(kPositions)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
