// Whole games between two sides through the real engine, each side half the games on the
// player's seat and half on the computer's, and how often each won.
//
//   dominoes_arena [--version classic|bigsix|e2e] [--hand 5|7|9] [--games G]
//                  [--first-seed S] [--jobs J] [--playouts P] [--min-samples N] [--max-samples N]
//                  [--random R] [--master-playouts P] [--master-min-samples N]
//                  [--master-max-samples N] [--master-random R] [--tree C] [--no-tree]
//                  [--no-read-plays] [--no-endgames] [--no-blocking] [--no-opening]
//                  [SIDE [SIDE]]
//
// SIDE is beginner, expert, master, greedy, previous (the Master before it read plays, solved
// endgames, blocked in its playouts or searched a tree of plays), seer (the Master's search on
// the true deal) or handseer (the same on the true other hand, the bone yard's order guessed), or
// a step of skill below the Master (adept, veteran, champion: ai::SettingsForStep); default:
// master against expert. The games go in pairs: pair n is dealt from seed S + n twice, A on the
// player's seat first, then on the computer's. --jobs J plays the pairs on J threads; the
// figures do not depend on it, only the time it takes. --playouts, --min-samples, --max-samples
// and --random set the search of the Master, the previous Master and the seers (for tuning; the
// steps of skill keep their own); the --master- forms set the Master's and the seers' alone, the
// previous Master keeping its own budget. --tree C sets the weight of the Master's tree of plays
// on the plays tried least; --no-tree, --no-read-plays, --no-endgames, --no-blocking and
// --no-opening turn a step of the Master (and the seers) off.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ArenaGame.h"
#include "ArenaSide.h"
#include "ArenaArgs.h"
#include "ArenaTally.h"
#include "MasterYardsticks.h"
#include "Versions.h"

namespace {

using dominoes::HandSize;
using dominoes::Version;
using dominoes::Versions;
using dominoes::bench::ArenaGame;
using dominoes::bench::ArenaSide;
using dominoes::bench::ArenaTally;

struct Args {
    ArenaGame::Setup setup;
    ArenaSide a = ArenaSide::Master;
    ArenaSide b = ArenaSide::Expert;
    long games = 200;
    std::uint32_t firstSeed = 1;
    int jobs = 1;
};

std::optional<Version> VersionNamed(const std::string& name) {
    return Versions::FromCommandName(name);
}

std::optional<HandSize> HandNamed(const std::string& name) {
    if (name == "5") return HandSize::Five;
    if (name == "7") return HandSize::Seven;
    if (name == "9") return HandSize::Nine;
    return std::nullopt;
}

std::string VersionName(Version v) { return std::string(Versions::Of(v).commandName); }

// "classic|bigsix|e2e": the versions' names for the usage line.
std::string VersionNames() {
    std::string names;
    for (const dominoes::VersionInfo& v : Versions::All()) {
        if (!names.empty()) names += '|';
        names += v.commandName;
    }
    return names;
}

using dominoes::bench::CountArg;

std::optional<Args> Parse(int argc, char** argv) {
    Args a;
    std::vector<ArenaSide> sides;
    for (int i = 1; i < argc; ++i) {
        const std::string key = argv[i];
        if (key.rfind("--", 0) != 0) {
            const auto side = dominoes::bench::SideNamed(key);
            if (!side || sides.size() == 2) return std::nullopt;
            sides.push_back(*side);
            continue;
        }
        if (key == "--no-read-plays") {
            a.setup.master.readPlays = false;
            continue;
        }
        if (key == "--no-endgames") {
            a.setup.master.solveEndgames = false;
            continue;
        }
        if (key == "--no-blocking") {
            a.setup.master.blockInPlayouts = false;
            continue;
        }
        if (key == "--no-tree") {
            a.setup.master.treeExploration = 0.0;
            continue;
        }
        if (key == "--no-opening") {
            a.setup.master.readOpening = false;
            continue;
        }
        if (i + 1 >= argc) return std::nullopt;
        const std::string value = argv[++i];
        std::optional<long> n;
        if (key == "--version") {
            const auto v = VersionNamed(value);
            if (!v) return std::nullopt;
            a.setup.version = *v;
        } else if (key == "--hand") {
            const auto h = HandNamed(value);
            if (!h) return std::nullopt;
            a.setup.handSize = *h;
        } else if (key == "--games" && (n = CountArg(value, 1))) {
            a.games = *n;
        } else if (key == "--first-seed" && (n = CountArg(value, 0))) {
            a.firstSeed = static_cast<std::uint32_t>(*n);
        } else if (key == "--jobs" && (n = CountArg(value, 1))) {
            a.jobs = static_cast<int>(*n);
        } else if (key == "--playouts" && (n = CountArg(value, 1))) {
            a.setup.master.playouts = a.setup.yardstick.playouts = static_cast<int>(*n);
        } else if (key == "--min-samples" && (n = CountArg(value, 1))) {
            a.setup.master.minSamples = a.setup.yardstick.minSamples = static_cast<int>(*n);
        } else if (key == "--max-samples" && (n = CountArg(value, 1))) {
            a.setup.master.maxSamples = a.setup.yardstick.maxSamples = static_cast<int>(*n);
        } else if (key == "--random" && (n = CountArg(value, 0))) {
            a.setup.master.randomPercent = a.setup.yardstick.randomPercent = static_cast<int>(*n);
        } else if (key == "--tree") {
            char* end = nullptr;
            const double c = std::strtod(value.c_str(), &end);
            if (end == value.c_str() || *end != '\0' || !(c >= 0 && c <= 100)) return std::nullopt;
            a.setup.master.treeExploration = c;
        } else if (key == "--master-random" && (n = CountArg(value, 0))) {
            a.setup.master.randomPercent = static_cast<int>(*n);
        } else if (key == "--master-playouts" && (n = CountArg(value, 1))) {
            a.setup.master.playouts = static_cast<int>(*n);
        } else if (key == "--master-min-samples" && (n = CountArg(value, 1))) {
            a.setup.master.minSamples = static_cast<int>(*n);
        } else if (key == "--master-max-samples" && (n = CountArg(value, 1))) {
            a.setup.master.maxSamples = static_cast<int>(*n);
        } else {
            return std::nullopt;
        }
    }
    if (!sides.empty()) a.a = sides[0];
    if (sides.size() == 2) a.b = sides[1];
    return a;
}

// The header line of the searching sides in the game: their budget and their steps.
std::string SearchLine(const Args& args) {
    const dominoes::ai::SearchSettings& m = args.setup.master;
    std::string sides;
    for (const ArenaSide side : {ArenaSide::Master, ArenaSide::Seer, ArenaSide::HandSeer, ArenaSide::Previous,
                                 ArenaSide::Adept, ArenaSide::Veteran, ArenaSide::Champion}) {
        if (args.a != side && args.b != side) continue;
        sides += "; ";
        sides += dominoes::bench::NameOf(side);
        sides += ' ';
        sides += dominoes::bench::StepsOf(dominoes::bench::SearchSettingsOf(side, m, args.setup.yardstick));
    }
    if (sides.empty()) return "no side searches";
    return "search " + std::to_string(m.playouts) + " playouts, " + std::to_string(m.randomPercent) +
           "% random" + sides;
}

// Plays the pairs n with n % jobs == job.
ArenaTally PlayShare(const Args& args, long pairs, long job) {
    ArenaTally tally;
    for (long n = job; n < pairs; n += args.jobs) {
        const auto seed = static_cast<std::uint32_t>(args.firstSeed + static_cast<std::uint32_t>(n));
        double aPoints = 0;
        int ended = 0;
        for (const bool aIsComputer : {false, true}) {
            ArenaGame::Setup setup = args.setup;
            setup.computer = aIsComputer ? args.a : args.b;
            setup.player = aIsComputer ? args.b : args.a;
            ArenaGame::Times times;
            const auto end = ArenaGame::Play(setup, seed, times);
            if (end) {
                aPoints += tally.Add(aIsComputer, *end, times);
                ++ended;
            } else {
                tally.Unfinished();
            }
        }
        if (ended == 2) tally.AddPair(aPoints);
    }
    return tally;
}

}  // namespace

int main(int argc, char** argv) {
    const auto args = Parse(argc, argv);
    if (!args) {
        std::fprintf(stderr,
                     "usage: dominoes_arena [--version %s] [--hand 5|7|9] "
                     "[--games G] [--first-seed S] [--jobs J] [--playouts P] [--min-samples N] [--max-samples N] [--random R] "
                     "[--master-playouts P] [--master-min-samples N] [--master-max-samples N] [--no-read-plays] [--no-endgames] [--no-blocking] [--no-opening] [--no-tree] [--tree C] [SIDE [SIDE]]\n  SIDE: %s\n",
                     VersionNames().c_str(), dominoes::bench::SideNames().data());
        return 2;
    }
    const long pairs = (args->games + 1) / 2;
    std::printf("arena: %s, %d tiles, %s against %s: %ld games, seeds %u..%u each dealt twice "
                "with the seats swapped; %s\n",
                VersionName(args->setup.version).c_str(), dominoes::Tiles(args->setup.handSize),
                dominoes::bench::NameOf(args->a).data(), dominoes::bench::NameOf(args->b).data(),
                2 * pairs, args->firstSeed, args->firstSeed + static_cast<std::uint32_t>(pairs - 1),
                SearchLine(*args).c_str());
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    std::vector<ArenaTally> shares(static_cast<std::size_t>(args->jobs));
    std::vector<std::thread> threads;
    for (long job = 0; job < args->jobs; ++job) {
        threads.emplace_back([&, job] { shares[static_cast<std::size_t>(job)] = PlayShare(*args, pairs, job); });
    }
    for (std::thread& t : threads) t.join();
    ArenaTally tally;
    for (const ArenaTally& share : shares) tally.Add(share);
    tally.Print(stdout, dominoes::bench::NameOf(args->a), dominoes::bench::NameOf(args->b));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("wall time %.1f s, %d job(s)\n", seconds, args->jobs);
    return 0;
}
