#include "SessionFuzzer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "CommandGenerator.h"
#include "ScriptMode.h"
#include "Seats.h"
#include "Versions.h"

namespace dominoes::fuzz {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct CorpusFile {
    std::string name;
    Bytes bytes;
};

std::vector<CorpusFile> Corpus() {
    std::vector<CorpusFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(DOMINOES_FUZZ_CORPUS)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files.push_back({entry.path().filename().string(),
                         Bytes(std::istreambuf_iterator<char>(in), {})});
    }
    std::sort(files.begin(), files.end(),
              [](const CorpusFile& a, const CorpusFile& b) { return a.name < b.name; });
    return files;
}

SessionFuzzer::Report RunBytes(const Bytes& bytes) {
    return SessionFuzzer::Run(bytes.data(), bytes.size());
}

// A random session: the seed, a random choice of options and New, then actions of two bytes,
// each a play step or, with the chance `noise`, any action at all.
Bytes RandomSession(std::mt19937& random, double noise, std::size_t actions) {
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> play(0, CommandGenerator::kHandTile - 1);
    std::bernoulli_distribution odd(noise);
    Bytes bytes;
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(byte(random)));
    // Menu entries by their place among the entries other than Exit: New, the three versions,
    // Beginner (which turns Expert on from the start), the three hand sizes; and now and then
    // a table of three or four seats (an entry of Options, Players).
    std::vector<int> entries = {1 + byte(random) % 3, 6 + byte(random) % 3, 0};
    if (byte(random) % 2 == 0) entries.insert(entries.begin(), 4);
    if (byte(random) % 2 == 0) entries.insert(entries.begin(), CommandGenerator::kPlayersMenu + 1 + byte(random) % 3);
    for (int entry : entries) {
        bytes.push_back(CommandGenerator::kMenu);
        bytes.push_back(static_cast<std::uint8_t>(entry));
    }
    for (std::size_t i = 0; i < actions; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(odd(random) ? byte(random) : play(random)));
        bytes.push_back(static_cast<std::uint8_t>(byte(random)));
    }
    return bytes;
}

// The corpus keeps every invariant, and holds whole games: each version reaches the end of a
// game somewhere in it, and some match ends blocked.
TEST(SessionReplayTest, CorpusSessionsKeepEveryInvariantThroughWholeGames) {
    const auto corpus = Corpus();
    ASSERT_GE(corpus.size(), 4u);
    std::array<int, kVersionCount> gamesOver{};
    std::array<int, 4> atTables{};
    int blocked = 0;
    for (const CorpusFile& file : corpus) {
        const auto report = RunBytes(file.bytes);
        EXPECT_TRUE(report.violations.empty()) << file.name << ":\n" << report.Reproduction();
        for (std::size_t v = 0; v < gamesOver.size(); ++v) gamesOver[v] += report.gamesOver[v];
        for (std::size_t t = 0; t < atTables.size(); ++t) atTables[t] += report.gamesAtTables[t];
        blocked += report.matchesBlocked;
    }
    for (const VersionInfo& v : Versions::All()) {
        EXPECT_GT(gamesOver[static_cast<std::size_t>(Versions::IndexOf(v.version))], 0) << v.key;
    }
    // Every table reaches the end of a game too.
    for (const SeatingInfo& table : Seats::All()) {
        EXPECT_GT(atTables[static_cast<std::size_t>(table.seating) - 1], 0) << table.scriptName;
    }
    EXPECT_GT(blocked, 0);
}

// A session is exactly what `dominoes --script --seed N` does with its lines: the reproduction
// of a finding replays it.
TEST(SessionReplayTest, SessionsReplayThroughScriptMode) {
    std::mt19937 random(11);
    std::vector<Bytes> sessions;
    for (const CorpusFile& file : Corpus()) sessions.push_back(file.bytes);
    for (double noise : {0.05, 0.3, 1.0}) sessions.push_back(RandomSession(random, noise, 400));
    for (const Bytes& bytes : sessions) {
        const auto report = RunBytes(bytes);
        if (report.ended) continue;
        std::istringstream in(report.Reproduction() + "state\n");
        std::ostringstream out;
        ScriptMode::Run(in, out, report.seed);
        std::string line;
        std::string last;
        std::istringstream events(out.str());
        while (std::getline(events, line)) last = line;
        EXPECT_EQ(last, report.finalState) << report.Reproduction();
    }
}

struct Reach {
    std::array<int, 3> gamesOver{};
    std::array<int, 4> atTables{};
    int won = 0;
    int blocked = 0;
    int ended = 0;
    int errors = 0;
};

// Random sessions of the given lengths and noises; stops at the first broken invariant.
Reach RunRandomSessions(std::uint32_t seed, int sessions, std::size_t minActions,
                        std::size_t maxActions, std::initializer_list<double> noises) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<std::size_t> length(minActions, maxActions);
    const std::vector<double> levels(noises);
    Reach reach;
    for (int session = 0; session < sessions; ++session) {
        const double noise = levels[static_cast<std::size_t>(session) % levels.size()];
        const auto report = RunBytes(RandomSession(random, noise, length(random)));
        EXPECT_TRUE(report.violations.empty()) << "session " << session << ":\n"
                                               << report.Reproduction();
        if (!report.violations.empty()) break;
        for (std::size_t v = 0; v < 3; ++v) reach.gamesOver[v] += report.gamesOver[v];
        for (std::size_t t = 0; t < 4; ++t) reach.atTables[t] += report.gamesAtTables[t];
        reach.won += report.matchesWon;
        reach.blocked += report.matchesBlocked;
        reach.ended += report.ended ? 1 : 0;
        reach.errors += report.errors;
    }
    return reach;
}

// Thousands of short sessions, from plain play to clicks anywhere: picking, the openings and
// the first turns under every kind of odd click, menus and New included.
TEST(SessionReplayTest, ShortRandomSessionsKeepEveryInvariant) {
    const Reach reach = RunRandomSessions(2024, 2500, 0, 30, {0.0, 0.05, 0.2, 0.5, 1.0});
    EXPECT_GT(reach.errors, 1000);
    EXPECT_GT(reach.ended, 0);
}

// Long sessions of mostly plain play: whole games of every version, won and blocked matches.
TEST(SessionReplayTest, LongRandomSessionsKeepEveryInvariantThroughWholeGames) {
    const Reach reach = RunRandomSessions(77, 24, 800, 1600, {0.0, 0.01, 0.03});
    EXPECT_GT(reach.won, 100);
    EXPECT_GT(reach.blocked, 5);
    for (int games : reach.gamesOver) EXPECT_GT(games, 0);
    for (int games : reach.atTables) EXPECT_GT(games, 0);
}

}  // namespace
}  // namespace dominoes::fuzz
