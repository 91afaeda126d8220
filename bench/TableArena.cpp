// Whole games at a table of partners through the real engine between two teams, each team half
// the games on the seats You and Across and half on Right and Left, and how often each won.
//
//   dominoes_table_arena [--version classic|bigsix|e2e] [--hand 5|7] [--games G] [--first-seed S]
//                        [--jobs J] [--playouts P] [--no-read-plays] [--no-blocking] [--no-opening]
//                        A1 A2 B1 B2
//
// A1 and A2 are team A (A1 on You or Right, A2 its partner across), B1 and B2 team B; each is
// beginner, expert, master, greedy, previous or a step of skill below the Master (adept, veteran,
// champion). The games go in pairs: pair n is dealt from seed S + n twice, team A on You and
// Across first, then on Right and Left. --jobs J plays the pairs on J threads; the figures do
// not depend on it. --playouts and the --no- options set the Master's search (the steps of skill
// keep their own).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ArenaTally.h"
#include "TableArenaGame.h"
#include "Versions.h"
#include "WilsonInterval.h"

namespace {

using dominoes::HandSize;
using dominoes::bench::ArenaSide;
using dominoes::bench::DecisionTimes;
using dominoes::bench::TableArenaGame;

struct Args {
    TableArenaGame::Setup setup;
    std::array<ArenaSide, 4> teams{ArenaSide::Master, ArenaSide::Master, ArenaSide::Greedy, ArenaSide::Greedy};
    long games = 200;
    std::uint32_t firstSeed = 1;
    int jobs = 1;
};

std::optional<long> Count(const std::string& text, long least) {
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || n < least) return std::nullopt;
    return n;
}

std::optional<Args> Parse(int argc, char** argv) {
    Args a;
    std::vector<ArenaSide> sides;
    for (int i = 1; i < argc; ++i) {
        const std::string key = argv[i];
        if (key.rfind("--", 0) != 0) {
            const auto side = dominoes::bench::SideNamed(key);
            // The seers read a two-seat table.
            if (!side || *side == ArenaSide::Seer || *side == ArenaSide::HandSeer || sides.size() == 4) {
                return std::nullopt;
            }
            sides.push_back(*side);
            continue;
        }
        if (key == "--no-read-plays") {
            a.setup.master.readPlays = false;
        } else if (key == "--no-blocking") {
            a.setup.master.blockInPlayouts = false;
        } else if (key == "--no-opening") {
            a.setup.master.readOpening = false;
        } else if (i + 1 >= argc) {
            return std::nullopt;
        } else {
            const std::string value = argv[++i];
            std::optional<long> n;
            if (key == "--version") {
                const auto v = dominoes::Versions::FromCommandName(value);
                if (!v) return std::nullopt;
                a.setup.version = *v;
            } else if (key == "--hand" && (value == "5" || value == "7")) {
                a.setup.handSize = value == "5" ? HandSize::Five : HandSize::Seven;
            } else if (key == "--games" && (n = Count(value, 1))) {
                a.games = *n;
            } else if (key == "--first-seed" && (n = Count(value, 0))) {
                a.firstSeed = static_cast<std::uint32_t>(*n);
            } else if (key == "--jobs" && (n = Count(value, 1))) {
                a.jobs = static_cast<int>(*n);
            } else if (key == "--playouts" && (n = Count(value, 1))) {
                a.setup.master.playouts = static_cast<int>(*n);
            } else {
                return std::nullopt;
            }
        }
    }
    if (sides.size() != 4) return std::nullopt;
    for (std::size_t i = 0; i < 4; ++i) a.teams[i] = sides[i];
    return a;
}

// What one job counted: team A's points (won 1, tied 0.5) by seats, the games, the pairs.
struct Tally {
    std::array<double, 2> points{};  // A on You and Across [0], on Right and Left [1]
    std::array<int, 2> games{};
    int won = 0;
    int lost = 0;
    int tied = 0;
    int unfinished = 0;
    double pairSum = 0;
    double pairSquares = 0;
    int pairs = 0;
    // The decisions of each side of each team: A1, A2, B1, B2.
    std::array<DecisionTimes, 4> times;

    void Add(const Tally& o) {
        for (std::size_t i = 0; i < 2; ++i) {
            points[i] += o.points[i];
            games[i] += o.games[i];
        }
        won += o.won;
        lost += o.lost;
        tied += o.tied;
        unfinished += o.unfinished;
        pairSum += o.pairSum;
        pairSquares += o.pairSquares;
        pairs += o.pairs;
        for (std::size_t i = 0; i < 4; ++i) times[i].Add(o.times[i]);
    }
};

// Plays the pairs n with n % jobs == job.
Tally PlayShare(const Args& args, long pairs, long job) {
    Tally tally;
    for (long n = job; n < pairs; n += args.jobs) {
        const auto seed = static_cast<std::uint32_t>(args.firstSeed + static_cast<std::uint32_t>(n));
        double pair = 0;
        int ended = 0;
        for (const bool aAcross : {true, false}) {
            // Seats You, Right, Across, Left; team A on You and Across, or on Right and Left.
            TableArenaGame::Setup setup = args.setup;
            const auto& t = args.teams;
            setup.sides = aAcross ? std::array<ArenaSide, 4>{t[0], t[2], t[1], t[3]}
                                  : std::array<ArenaSide, 4>{t[2], t[0], t[3], t[1]};
            std::array<DecisionTimes, 4> times;
            const auto end = TableArenaGame::Play(setup, seed, times);
            if (!end) {
                ++tally.unfinished;
                continue;
            }
            // The side of the player's seat is side 0: team A's when it sits on You and Across.
            const bool playerSideWon = end->winner == dominoes::Seat::Player;
            const bool tie = !end->winner;
            const double aPoints = tie ? 0.5 : (playerSideWon == aAcross ? 1.0 : 0.0);
            const std::size_t seats = aAcross ? 0 : 1;
            tally.points[seats] += aPoints;
            ++tally.games[seats];
            if (tie) {
                ++tally.tied;
            } else if (aPoints > 0.5) {
                ++tally.won;
            } else {
                ++tally.lost;
            }
            pair += aPoints;
            ++ended;
            // Times by seat, back to the team's sides: You, Right, Across, Left.
            const std::array<std::size_t, 4> sideOfSeat =
                aAcross ? std::array<std::size_t, 4>{0, 2, 1, 3} : std::array<std::size_t, 4>{2, 0, 3, 1};
            for (std::size_t seat = 0; seat < 4; ++seat) tally.times[sideOfSeat[seat]].Add(times[seat]);
        }
        if (ended == 2) {
            tally.pairSum += pair / 2;
            tally.pairSquares += (pair / 2) * (pair / 2);
            ++tally.pairs;
        }
    }
    return tally;
}

}  // namespace

int main(int argc, char** argv) {
    const auto args = Parse(argc, argv);
    if (!args) {
        std::fprintf(stderr,
                     "usage: dominoes_table_arena [--version classic|bigsix|e2e] [--hand 5|7] [--games G] "
                     "[--first-seed S] [--jobs J] [--playouts P] [--no-read-plays] [--no-blocking] [--no-opening] "
                     "A1 A2 B1 B2\n  sides: %s (no seers)\n",
                     dominoes::bench::SideNames().data());
        return 2;
    }
    const auto& t = args->teams;
    const auto name = [](ArenaSide side) { return std::string(dominoes::bench::NameOf(side)); };
    const long pairs = (args->games + 1) / 2;
    std::printf("table arena: partners, %s, %d tiles, team A %s + %s against team B %s + %s: %ld games, seeds %u..%u "
                "each dealt twice with the teams' seats swapped; Master %d playouts\n",
                std::string(dominoes::Versions::Of(args->setup.version).commandName).c_str(),
                dominoes::Tiles(args->setup.handSize), name(t[0]).c_str(), name(t[1]).c_str(), name(t[2]).c_str(),
                name(t[3]).c_str(), 2 * pairs, args->firstSeed, args->firstSeed + static_cast<std::uint32_t>(pairs - 1),
                args->setup.master.playouts);
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    std::vector<Tally> shares(static_cast<std::size_t>(args->jobs));
    std::vector<std::thread> threads;
    for (long job = 0; job < args->jobs; ++job) {
        threads.emplace_back([&, job] { shares[static_cast<std::size_t>(job)] = PlayShare(*args, pairs, job); });
    }
    for (std::thread& thread : threads) thread.join();
    Tally tally;
    for (const Tally& share : shares) tally.Add(share);
    const int games = tally.games[0] + tally.games[1];
    const double share = games > 0 ? (tally.points[0] + tally.points[1]) / games : 0;
    const auto wilson = dominoes::bench::WilsonInterval(share, games);
    const auto pairsInterval = dominoes::bench::ArenaTally::MeanInterval(tally.pairSum, tally.pairSquares, tally.pairs);
    std::printf("team A won %d, lost %d, tied %d of %d games (%d unfinished): %.1f%% (95%% %.1f-%.1f), pairs %.1f-%.1f; "
                "on You and Across %.1f%%, on Right and Left %.1f%%\n",
                tally.won, tally.lost, tally.tied, games, tally.unfinished, 100 * share, 100 * wilson[0], 100 * wilson[1],
                100 * pairsInterval[0], 100 * pairsInterval[1],
                tally.games[0] > 0 ? 100 * tally.points[0] / tally.games[0] : 0,
                tally.games[1] > 0 ? 100 * tally.points[1] / tally.games[1] : 0);
    const char* labels[] = {"A1", "A2", "B1", "B2"};
    for (std::size_t i = 0; i < 4; ++i) {
        std::printf("  %s %-9s decisions %zu, median %.2f ms, worst %.1f ms\n", labels[i], name(t[i]).c_str(),
                    tally.times[i].Count(), tally.times[i].Median(), tally.times[i].Worst());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("wall time %.1f s, %d job(s)\n", seconds, args->jobs);
    return 0;
}
