// Self-play of the Master player inside its own simulator, for tuning its strength: whole games
// of the Master on the computer seat against an Expert-like or a greedy player on the player
// seat, and the match outcome table the Master's game odds are built from.
//
//   dominoes_ai_selfplay [--version classic|bigsix|e2e|all] [--hand 5|7|9|all] [--games N]
//                        [--computer BRAIN] [--player BRAIN] [--playouts P] [--random R]
//                        [--seed S] [--calibrate 1] [--paired 1] [--no-read-plays] [--no-endgames]
//   dominoes_ai_selfplay --outcomes N     (prints ai/MatchOutcomeTable.inc)
//
// BRAIN is master, expert, greedy, previous (the Master before it read plays or solved endgames)
// or seer (the Master's search on the true deal). --paired 1 plays every seed twice, the brains
// on swapped seats, and gives the computer brain's share of both. --no-read-plays and
// --no-endgames turn a step of the Master (and the seer) off.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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
        } else if (key == "--outcomes") {
            a.outcomes = std::atoi(value.c_str());
        }
    }
    return a;
}

std::string VersionName(Version v) { return std::string(Versions::Of(v).commandName); }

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
    // What was measured: the search of each brain that searches.
    std::printf("selfplay: %d playouts, %d%% random", a.settings.playouts, a.settings.randomPercent);
    for (const SimArena::Brain b : {a.computer, a.player}) {
        if (!Searches(b) || (b == a.player && a.player == a.computer)) continue;
        const dominoes::ai::SearchSettings s =
            b == SimArena::Brain::Previous ? dominoes::bench::PreviousMaster(a.settings) : a.settings;
        std::printf("; %s %s", SimArena::Name(b).data(), dominoes::bench::StepsOf(s).c_str());
    }
    std::printf("%s\n", a.paired ? "; each seed played twice, the seats swapped" : "");
    for (Version v : a.versions) {
        for (HandSize h : a.hands) {
            SimArena arena(v, h, a.settings);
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
