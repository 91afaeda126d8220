#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "StrategyRun.h"

namespace dominoes::scenario {
namespace {

// Sanitized builds are several times slower; they play a share of the seeds.
int Scaled(int count) { return std::getenv("DOMINOES_SANITIZED") != nullptr ? (count + 3) / 4 : count; }

// Reports the faults of a run and keeps its transcript as a script that replays it.
void Report(const StrategyRun& run) {
    if (run.Faults().empty()) return;
    const auto path = std::filesystem::temp_directory_path() /
                      ("dominoes-strategy-seed-" + std::to_string(run.seed()) + ".script");
    std::ofstream out(path);
    out << "# seed " << run.seed() << '\n';
    for (const auto& line : run.Transcript()) out << line << '\n';
    for (const auto& fault : run.Faults()) ADD_FAILURE() << fault << "\n  replay: " << path.string();
}

struct MatchSeries {
    const char* name;
    std::vector<std::string> menus;
    friend void PrintTo(const MatchSeries& value, std::ostream* out) { *out << value.name; }
};

class StrategyMatches : public testing::TestWithParam<MatchSeries> {};

// Many first matches of a game, with each hand size and skill: every one ends, by an emptied
// hand or two passes, scored and followed by the next deal.
TEST_P(StrategyMatches, EveryMatchEndsByAnEmptiedHandOrTwoPasses) {
    const int seeds = Scaled(200);
    StrategyRun::Tally total;
    for (int seed = 0; seed < seeds; ++seed) {
        StrategyRun::Options options;
        options.seed = static_cast<std::uint32_t>(1000 + seed);
        options.startMenus = GetParam().menus;
        const char* sizes[] = {"mnu5Doms", "mnu7Doms", "mnu9Doms"};
        options.startMenus.push_back(sizes[seed % 3]);
        if (seed % 2 == 1) options.startMenus.push_back("mnuExpert");
        StrategyRun run(options);
        run.Play();
        Report(run);
        if (!run.Faults().empty()) return;
        total.matchesEnded += run.tally().matchesEnded;
        total.emptiedHands += run.tally().emptiedHands;
        total.blocked += run.tally().blocked;
        total.clicks += run.tally().clicks;
    }
    RecordProperty("clicks", total.clicks);
    RecordProperty("blocked", total.blocked);
    EXPECT_EQ(total.matchesEnded, seeds);
    // Both ways of ending occur over this many deals, also in the share a sanitized build
    // plays.
    EXPECT_GT(total.emptiedHands, 0);
    EXPECT_GT(total.blocked, 0);
}

INSTANTIATE_TEST_SUITE_P(Versions, StrategyMatches,
                         testing::Values(MatchSeries{"Classic", {}},
                                         MatchSeries{"BigSix", {"mnuBigSix"}},
                                         MatchSeries{"EndToEnd", {"mnuE2E"}}),
                         [](const testing::TestParamInfo<MatchSeries>& param) { return param.param.name; });

// Whole games in one version, each to its "Game Is Over" and on into the next game: the
// totals grow match by match and the game ends at the limit of the version and hand size.
TEST_P(StrategyMatches, WholeGamesEndAtTheLimitAndStartANewGame) {
    const int games = Scaled(9);
    int clicks = 0;
    for (int seed = 0; seed < games; ++seed) {
        StrategyRun::Options options;
        options.seed = static_cast<std::uint32_t>(5000 + seed);
        options.startMenus = GetParam().menus;
        const char* sizes[] = {"mnu5Doms", "mnu7Doms", "mnu9Doms"};
        options.startMenus.push_back(sizes[seed % 3]);
        if (seed % 2 == 0) options.startMenus.push_back("mnuExpert");
        options.gamesToFinish = 1 + seed % 2;
        StrategyRun run(options);
        run.Play();
        Report(run);
        if (!run.Faults().empty()) return;
        EXPECT_EQ(run.tally().gamesOver, options.gamesToFinish);
        EXPECT_GT(run.tally().matchesEnded, run.tally().gamesOver);
        clicks += run.tally().clicks;
    }
    RecordProperty("clicks", clicks);
}

// Whole games against the Master, one a version and hand size: every answer keeps the table
// sound and the games end at their limits like any other.
TEST_P(StrategyMatches, WholeGamesAgainstTheMaster) {
    const int games = Scaled(2);
    for (int seed = 0; seed < games; ++seed) {
        StrategyRun::Options options;
        options.seed = static_cast<std::uint32_t>(7000 + seed);
        options.startMenus = GetParam().menus;
        const char* sizes[] = {"mnu7Doms", "mnu5Doms"};
        options.startMenus.push_back(sizes[seed % 2]);
        options.startMenus.push_back("mnuMaster");
        options.gamesToFinish = 1;
        StrategyRun run(options);
        run.Play();
        Report(run);
        if (!run.Faults().empty()) return;
        EXPECT_EQ(run.tally().gamesOver, 1);
    }
}

// Whole games with the version, the skill and the hand size changed at random moments, in
// picking and in play, and now and then a new game chosen in the middle of one.
TEST(StrategyGames, OptionChangesAtAnyMomentNeverBreakAGame) {
    const int runs = Scaled(24);
    int clicks = 0;
    int gamesOver = 0;
    for (int seed = 0; seed < runs; ++seed) {
        StrategyRun::Options options;
        options.seed = static_cast<std::uint32_t>(9000 + seed);
        options.gamesToFinish = 1;
        options.optionChance = 0.04;
        options.newGameChance = seed % 4 == 0 ? 0.003 : 0.0;
        StrategyRun run(options);
        run.Play();
        Report(run);
        if (!run.Faults().empty()) return;
        gamesOver += run.tally().gamesOver;
        clicks += run.tally().clicks;
    }
    EXPECT_EQ(gamesOver, runs);
    RecordProperty("clicks", clicks);
}

}  // namespace
}  // namespace dominoes::scenario
