// Self-play of the Master player inside its own simulator, for tuning its strength: whole games
// of the Master on the computer seat against an Expert-like or a greedy player on the player
// seat, and the match outcome table the Master's game odds are built from.
//
//   dominoes_ai_selfplay [--version classic|bigsix|e2e|all] [--hand 5|7|9|all] [--games N]
//                        [--computer master|expert|greedy] [--player expert|greedy|master]
//                        [--playouts P] [--random R] [--seed S] [--calibrate 1]
//   dominoes_ai_selfplay --outcomes N     (prints ai/MatchOutcomeTable.inc)
//   --read-plays 0|1 and --solve-endgames 0|1 turn the Master's two newer steps off or on.
//   --play-log FILE appends every choice among two tiles or more (for fitting the model of
//       plays: version, brain, then the fives points, pips and double of the tile laid and of
//       each other playable tile).
//   dominoes_ai_selfplay --sampler N [--player master|greedy|expert] [--hand H]
//       how far the sampled deals move from uniform toward the other hand as it really is,
//       over N positions of games that brain plays on both seats, without and with the plays
//       read
//   dominoes_ai_selfplay --endgames N [--version V] [--hand H] [--seed S]
//       N positions of greedy games with an empty bone yard and two plays or more: the regret of
//       the former Monte Carlo choice against the exact solver, the solver's positions visited,
//       and the decision times (processor time of the calling thread) with the solver on.
//   dominoes_ai_selfplay --pairs N [--first F] [--version V] [--hand H] [--seed S]
//       Master with the endgame solver against Master without it, pairs F .. F+N-1: the same
//       seed played twice, the seats swapped; one line per pair (the solver's points of the two
//       games) and the share of games the solver won with a 95% interval over the pairs.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "DecisionTimes.h"
#include "LayoutOf.h"
#include "MasterSearch.h"
#include "SimArena.h"
#include "Versions.h"

namespace {

using dominoes::HandSize;
using dominoes::Version;
using dominoes::Versions;

// Every version of the table, in its order.
std::vector<Version> AllVersions() {
    std::vector<Version> versions;
    for (const dominoes::VersionInfo& v : Versions::All()) versions.push_back(v.version);
    return versions;
}
using dominoes::bench::SimArena;

struct Args {
    std::vector<Version> versions = AllVersions();
    std::vector<HandSize> hands{HandSize::Seven};
    int games = 100;
    SimArena::Brain computer = SimArena::Brain::Master;
    SimArena::Brain player = SimArena::Brain::Expert;
    dominoes::ai::SearchSettings settings;
    std::uint64_t seed = 1;
    int outcomes = 0;
    int samplerPositions = 0;
    int endgames = 0;
    int pairs = 0;
    int first = 0;
    bool calibrate = false;
    std::string playLog;  // where to write the choices among two tiles or more
};

SimArena::Brain BrainOf(const std::string& s) {
    if (s == "master") return SimArena::Brain::Master;
    if (s == "greedy") return SimArena::Brain::Greedy;
    return SimArena::Brain::Expert;
}

Args Parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--version") {
            if (const auto v = Versions::FromCommandName(value)) a.versions = {*v};
        } else if (key == "--hand") {
            if (value == "5") a.hands = {HandSize::Five};
            if (value == "7") a.hands = {HandSize::Seven};
            if (value == "9") a.hands = {HandSize::Nine};
            if (value == "all") a.hands = {HandSize::Five, HandSize::Seven, HandSize::Nine};
        } else if (key == "--games") {
            a.games = std::atoi(value.c_str());
        } else if (key == "--computer") {
            a.computer = BrainOf(value);
        } else if (key == "--player") {
            a.player = BrainOf(value);
        } else if (key == "--playouts") {
            a.settings.playouts = std::atoi(value.c_str());
        } else if (key == "--random") {
            a.settings.randomPercent = std::atoi(value.c_str());
        } else if (key == "--seed") {
            a.seed = std::strtoull(value.c_str(), nullptr, 10);
        } else if (key == "--calibrate") {
            a.calibrate = value == "1";
        } else if (key == "--play-log") {
            a.playLog = value;
        } else if (key == "--read-plays") {
            a.settings.readPlays = value == "1";
        } else if (key == "--solve-endgames") {
            a.settings.solveEndgames = value == "1";
        } else if (key == "--sampler") {
            a.samplerPositions = std::atoi(value.c_str());
        } else if (key == "--pairs") {
            a.pairs = std::atoi(value.c_str());
        } else if (key == "--first") {
            a.first = std::atoi(value.c_str());
        } else if (key == "--endgames") {
            a.endgames = std::atoi(value.c_str());
        } else if (key == "--outcomes") {
            a.outcomes = std::atoi(value.c_str());
        }
    }
    return a;
}

std::string VersionName(Version v) { return std::string(Versions::Of(v).commandName); }

// The sampler's aim: over positions with hidden tiles in the other hand, the mean share of the
// sampled deals that give the other side each tile it really holds, as a share of the way from
// uniform (its hand size over the unseen tiles) to the truth (1).
template <class Layout>
void ProbeSampler(Version v, HandSize h, const Args& a) {
    using dominoes::ai::DealSampler;
    using dominoes::ai::MasterSearch;
    SimArena arena(v, h, a.settings);
    const auto set = arena.Positions<Layout>(a.samplerPositions, a.seed, a.player);
    for (const bool read : {false, true}) {
        dominoes::ai::SearchSettings settings = a.settings;
        settings.readPlays = read;
        double share = 0;
        double hits = 0;
        int counted = 0;
        for (std::size_t i = 0; i < set.inputs.size(); ++i) {
            const auto& in = set.inputs[i];
            const int unseen = std::popcount(in.unseen);
            if (in.otherTiles == 0 || in.otherTiles >= unseen) continue;
            DealSampler sampler(in.unseen, in.otherTiles, in.lacks, MasterSearch<Layout>::Mix(in.seed, 1));
            std::vector<DealSampler::Deal> deals;
            if (read && !in.clues.empty()) {
                deals = MasterSearch<Layout>::ReadDeals(in, settings, sampler);
            } else {
                for (int n = MasterSearch<Layout>::SampleCount(static_cast<int>(in.candidates.size()), settings); n > 0; --n) {
                    deals.push_back(sampler.Next());
                }
            }
            const dominoes::TileSet truth = set.otherHands[i];
            double held = 0;
            double same = 0;
            for (const DealSampler::Deal& d : deals) {
                held += std::popcount(d.otherHand & truth);
                same += d.otherHand == truth ? 1 : 0;
            }
            const double marginal = held / (static_cast<double>(deals.size()) * in.otherTiles);
            const double uniform = static_cast<double>(in.otherTiles) / unseen;
            share += (marginal - uniform) / (1 - uniform);
            hits += same / static_cast<double>(deals.size());
            ++counted;
        }
        std::printf("%-7s hand %d  %s games, %d positions, plays %s: %.1f%% of the way from uniform to the truth, "
                    "the true hand in %.2f%% of the deals\n",
                    VersionName(v).c_str(), dominoes::Tiles(h), SimArena::Name(a.player).data(), counted,
                    read ? "read" : "not read", 100 * share / counted, 100 * hits / counted);
    }
}

// The endgame measures of one version and hand size (see --endgames).
template <class Layout>
void Endgames(Version v, HandSize h, int count, std::uint64_t seed) {
    namespace ai = dominoes::ai;
    using Search = ai::MasterSearch<Layout>;
    SimArena arena(v, h, {});
    std::vector<ai::SearchInput<Layout>> inputs;
    std::vector<std::vector<dominoes::SeatView::Lack>> lacks;
    for (std::uint64_t round = 0; static_cast<int>(inputs.size()) < count; ++round) {
        auto set = arena.Positions<Layout>(1000, seed * 7919 + round);
        for (std::size_t i = 0; i < set.inputs.size() && static_cast<int>(inputs.size()) < count; ++i) {
            if (!Search::BoneYardEmpty(set.inputs[i])) continue;
            inputs.push_back(std::move(set.inputs[i]));
            lacks.push_back(std::move(set.lacks[i]));
        }
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) inputs[i].lacks = lacks[i];
    const ai::SearchSettings on;
    const ai::SearchSettings off = ai::SearchSettings::Previous();
    Search::Choose(inputs.front(), off);  // the game odds are worked out once
    double regret = 0;
    double worst = 0;
    int wrong = 0;
    int unsolved = 0;
    int fallbacks = 0;
    std::vector<long long> nodes;
    double solveMs = 0;
    double totalNodes = 0;
    double onRegret = 0;
    dominoes::bench::DecisionTimes times;
    dominoes::bench::DecisionTimes mcTimes;
    dominoes::bench::DecisionTimes solverTimes;
    for (const auto& in : inputs) {
        long long visited = 0;
        const double solveStart = dominoes::bench::DecisionTimes::Now();
        const auto exact = Search::Exact(in, 20'000'000, &visited);
        solveMs += dominoes::bench::DecisionTimes::Now() - solveStart;
        totalNodes += static_cast<double>(visited);
        nodes.push_back(visited);
        if (!exact) {
            ++unsolved;
            continue;
        }
        double start = dominoes::bench::DecisionTimes::Now();
        const std::size_t mc = Search::Choose(in, off);
        mcTimes.Add(dominoes::bench::DecisionTimes::Now() - start);
        const double r = (*exact)[Search::Best(*exact)] - (*exact)[mc];
        regret += r;
        worst = std::max(worst, r);
        if (r > 1e-12) ++wrong;
        long long budgetNodes = 0;
        start = dominoes::bench::DecisionTimes::Now();
        if (!Search::Exact(in, on.endgameNodes, &budgetNodes)) ++fallbacks;
        solverTimes.Add(dominoes::bench::DecisionTimes::Now() - start);
        start = dominoes::bench::DecisionTimes::Now();
        const std::size_t chosen = Search::Choose(in, on);
        times.Add(dominoes::bench::DecisionTimes::Now() - start);
        onRegret += (*exact)[Search::Best(*exact)] - (*exact)[chosen];
    }
    std::sort(nodes.begin(), nodes.end());
    const int solved = count - unsolved;
    std::printf("%-7s hand %d  %d endgames: MC regret mean %.4f (%.2f points in 100), worst %.3f, wrong choice %.1f%%;"
                " nodes median %lld p90 %lld max %lld; over budget %d (%.1f%%)\n",
                VersionName(v).c_str(), dominoes::Tiles(h), count, regret / solved, 100 * regret / solved, worst,
                100.0 * wrong / solved, nodes[nodes.size() / 2], nodes[nodes.size() * 9 / 10], nodes.back(),
                fallbacks, 100.0 * fallbacks / solved);
    std::printf("        unsolved in 20M nodes %d; regret with the solver (its fallbacks) %.4f; solver %.2f M nodes/s\n",
                unsolved, onRegret / solved, totalNodes / solveMs / 1000);
    std::printf("        decision ms with solver: median %.2f worst %.1f (the solver alone: median %.2f worst %.1f);"
                "  Monte Carlo only: median %.2f worst %.1f\n",
                times.Median(), times.Worst(), solverTimes.Median(), solverTimes.Worst(), mcTimes.Median(), mcTimes.Worst());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const Args a = Parse(argc, argv);
    if (a.outcomes > 0) {
        for (Version v : AllVersions()) {
            for (HandSize h : {HandSize::Five, HandSize::Seven, HandSize::Nine}) {
                SimArena(v, h, a.settings).PrintOutcomes(a.outcomes, a.seed);
            }
        }
        return 0;
    }
    if (a.samplerPositions > 0) {
        for (Version v : a.versions) {
            for (HandSize h : a.hands) {
                dominoes::ai::WithLayoutOf(v, [&]<class Layout>() { ProbeSampler<Layout>(v, h, a); });
            }
        }
        return 0;
    }
    if (a.pairs > 0) {
        using dominoes::ai::SearchSettings;
        SearchSettings on = a.settings;
        SearchSettings off = a.settings;
        off.solveEndgames = false;
        for (Version v : a.versions) {
            for (HandSize h : a.hands) {
                double sum = 0;
                double squares = 0;
                int changed = 0;
                for (int i = a.first; i < a.first + a.pairs; ++i) {
                    const std::uint64_t seed = a.seed * 1000003ull + static_cast<std::uint64_t>(i);
                    const double asComputer = SimArena(v, h, on, off).PlayGame(SimArena::Brain::Master, SimArena::Brain::Master, seed);
                    const double asPlayer = 1 - SimArena(v, h, off, on).PlayGame(SimArena::Brain::Master, SimArena::Brain::Master, seed);
                    const double pair = (asComputer + asPlayer) / 2;
                    sum += pair;
                    squares += pair * pair;
                    if (pair != 0.5) ++changed;  // the solver decided the pair
                    std::printf("pair %s %d %d %.1f %.1f\n", VersionName(v).c_str(), dominoes::Tiles(h), i, asComputer, asPlayer);
                    std::fflush(stdout);
                }
                const double n = a.pairs;
                const double mean = sum / n;
                const double sd = std::sqrt(std::max(0.0, squares / n - mean * mean) * n / std::max(1.0, n - 1));
                std::printf("%-7s hand %d  solver on vs off: %.1f%% of %d games (+-%.1f, 95%% over %d pairs), %d pairs won or lost both times\n",
                            VersionName(v).c_str(), dominoes::Tiles(h), 100 * mean, 2 * a.pairs,
                            100 * 1.96 * sd / std::sqrt(n), a.pairs, changed);
            }
        }
        return 0;
    }
    if (a.endgames > 0) {
        for (Version v : a.versions) {
            for (HandSize h : a.hands) {
                dominoes::ai::WithLayoutOf(v, [&]<class Layout>() { Endgames<Layout>(v, h, a.endgames, a.seed); });
            }
        }
        return 0;
    }
    for (Version v : a.versions) {
        for (HandSize h : a.hands) {
            SimArena arena(v, h, a.settings);
            std::FILE* log = a.playLog.empty() ? nullptr : std::fopen(a.playLog.c_str(), "a");
            arena.LogPlaysTo(log);
            double points = 0;
            for (int g = 0; g < a.games; ++g) {
                points += arena.PlayGame(a.computer, a.player, a.seed * 1000003ull + static_cast<std::uint64_t>(g));
            }
            if (log != nullptr) std::fclose(log);
            const double rate = points / a.games;
            const double margin = 1.96 * std::sqrt(rate * (1 - rate) / a.games);
            const double ms = arena.Decisions() > 0 ? 1000.0 * arena.DecisionSeconds() / static_cast<double>(arena.Decisions()) : 0;
            std::printf("%-7s hand %d  %s vs %s: %.1f%% of %d games won (+-%.1f)  %lld decisions, %.1f ms each\n",
                        VersionName(v).c_str(), dominoes::Tiles(h), SimArena::Name(a.computer).data(),
                        SimArena::Name(a.player).data(), 100 * rate, a.games, 100 * margin,
                        arena.Decisions(), ms);
            if (a.calibrate) {
                // Predicted against won, in ten bands of the prediction, and the Brier score.
                double brier = 0;
                std::array<double, 10> p{}, w{}, n{};
                for (const auto& [predicted, result] : arena.Calibration()) {
                    const auto band = static_cast<std::size_t>(std::min(9.0, predicted * 10));
                    p[band] += predicted;
                    w[band] += result;
                    n[band] += 1;
                    brier += (predicted - result) * (predicted - result);
                }
                std::printf("  calibration over %zu matches, Brier %.3f:", arena.Calibration().size(),
                            brier / static_cast<double>(arena.Calibration().size()));
                for (std::size_t b = 0; b < 10; ++b) {
                    if (n[b] > 0) std::printf(" %.2f->%.2f", p[b] / n[b], w[b] / n[b]);
                }
                std::printf("\n");
            }
            std::fflush(stdout);
        }
    }
    return 0;
}
