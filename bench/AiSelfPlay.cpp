// Self-play of the Master player inside its own simulator, for tuning its strength: whole games
// of the Master on the computer seat against an Expert-like or a greedy player on the player
// seat, and the match outcome table the Master's game odds are built from.
//
//   dominoes_ai_selfplay [--version classic|bigsix|e2e|all] [--hand 5|7|9|all] [--games N]
//                        [--computer BRAIN] [--player BRAIN] [--playouts P] [--random R]
//                        [--seed S] [--calibrate 1] [--paired 1] [--no-read-plays] [--no-endgames] [--no-blocking]
//                        [--no-opening] [--no-tree]
//   dominoes_ai_selfplay --outcomes N     (prints ai/MatchOutcomeTable.inc)
//   dominoes_ai_selfplay --sampler N [--player BRAIN] [--hand H]
//       how far the sampled deals move from uniform toward the other hand as it really is,
//       over N positions of games that brain plays on both seats, without and with the plays
//       read
//   dominoes_ai_selfplay --endgames N [--version V] [--hand H] [--seed S]
//       N positions of greedy games with an empty bone yard and two plays or more: the regret of
//       the former Monte Carlo choice against the exact solver, the solver's positions visited,
//       and the decision times (processor time of the calling thread) with the solver on.
//   --play-log FILE appends every choice among two tiles or more (for fitting the model of
//       plays: version, brain, then the fives points, pips, double and follow (the most tiles of
//       the rest of the hand that an end it opens would take) of the tile laid and of each
//       other playable tile).
//
// BRAIN is master, expert, greedy, previous (the Master before it read plays, solved endgames or
// blocked in its playouts) or seer (the Master's search on the true deal). --paired 1 plays
// every seed twice, the brains on swapped seats, and gives the computer brain's share of both.
// --no-read-plays, --no-endgames, --no-blocking, --no-opening and --no-tree turn a step of the
// Master (and the seer) off.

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
#include "MasterYardsticks.h"
#include "SimArena.h"
#include "Versions.h"
#include "WilsonInterval.h"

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
    bool calibrate = false;
    bool paired = false;
    int samplerPositions = 0;
    int endgames = 0;
    std::string playLog;  // where to write the choices among two tiles or more
};

SimArena::Brain BrainOf(const std::string& s) {
    return SimArena::Named(s).value_or(SimArena::Brain::Expert);
}

Args Parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        const std::string key = argv[i];
        if (key == "--no-read-plays") {
            a.settings.readPlays = false;
            continue;
        }
        if (key == "--no-endgames") {
            a.settings.solveEndgames = false;
            continue;
        }
        if (key == "--no-blocking") {
            a.settings.blockInPlayouts = false;
            continue;
        }
        if (key == "--no-opening") {
            a.settings.readOpening = false;
            continue;
        }
        if (key == "--no-tree") {
            a.settings.treeExploration = 0.0;
            continue;
        }
        if (i + 1 >= argc) break;
        const std::string value = argv[++i];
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
        } else if (key == "--paired") {
            a.paired = value == "1";
        } else if (key == "--sampler") {
            a.samplerPositions = std::atoi(value.c_str());
        } else if (key == "--endgames") {
            a.endgames = std::atoi(value.c_str());
        } else if (key == "--play-log") {
            a.playLog = value;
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

bool Searches(SimArena::Brain b) {
    return b == SimArena::Brain::Master || b == SimArena::Brain::Previous || b == SimArena::Brain::Seer;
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
    if (a.samplerPositions > 0 || a.endgames > 0) {
        for (Version v : a.versions) {
            for (HandSize h : a.hands) {
                dominoes::ai::WithLayoutOf(v, [&]<class Layout>() {
                    if (a.samplerPositions > 0) ProbeSampler<Layout>(v, h, a);
                    if (a.endgames > 0) Endgames<Layout>(v, h, a.endgames, a.seed);
                });
            }
        }
        return 0;
    }
    // What was measured: the search of each brain that searches.
    std::printf("selfplay: %d playouts, %d%% random", a.settings.playouts, a.settings.randomPercent);
    const SimArena settingsOf(a.versions.front(), a.hands.front(), a.settings);
    for (const SimArena::Brain b : {a.computer, a.player}) {
        if (!Searches(b) || (b == a.player && a.player == a.computer)) continue;
        std::printf("; %s %s", SimArena::Name(b).data(), dominoes::bench::StepsOf(settingsOf.SettingsOf(b)).c_str());
    }
    std::printf("%s\n", a.paired ? "; each seed played twice, the seats swapped" : "");
    for (Version v : a.versions) {
        for (HandSize h : a.hands) {
            SimArena arena(v, h, a.settings);
            std::FILE* log = a.playLog.empty() ? nullptr : std::fopen(a.playLog.c_str(), "a");
            arena.LogPlaysTo(log);
            double points = 0;
            int games = 0;
            for (int g = 0; g < a.games; ++g) {
                const std::uint64_t seed = a.seed * 1000003ull + static_cast<std::uint64_t>(g);
                points += arena.PlayGame(a.computer, a.player, seed);
                ++games;
                if (a.paired) {
                    points += 1 - arena.PlayGame(a.player, a.computer, seed);
                    ++games;
                }
            }
            if (log != nullptr) std::fclose(log);
            const double rate = points / games;
            const double margin = 1.96 * std::sqrt(rate * (1 - rate) / games);
            const double ms = arena.Decisions() > 0 ? 1000.0 * arena.DecisionSeconds() / static_cast<double>(arena.Decisions()) : 0;
            const auto wilson = dominoes::bench::WilsonInterval(rate, games);
            std::printf("%-7s hand %d  %s vs %s: %.1f%% of %d games won (+-%.1f)  %lld decisions, %.1f ms each"
                        "  [95%% Wilson %.1f%% .. %.1f%%]",
                        VersionName(v).c_str(), dominoes::Tiles(h), SimArena::Name(a.computer).data(),
                        SimArena::Name(a.player).data(), 100 * rate, games, 100 * margin,
                        arena.Decisions(), ms, 100 * wilson[0], 100 * wilson[1]);
            for (const SimArena::Brain b : {a.computer, a.player}) {
                if (!Searches(b) || (b == a.player && a.player == a.computer)) continue;
                const dominoes::bench::DecisionTimes& t = arena.TimesOf(b);
                std::printf("  %s %zu decisions, median %.2f ms, worst %.2f ms", SimArena::Name(b).data(),
                            t.Count(), t.Median(), t.Worst());
            }
            std::printf("\n");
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
