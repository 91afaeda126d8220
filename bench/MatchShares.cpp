// Shares of matches (not games) won between two sides through the real engine, each deal played
// twice with the seats swapped: what the ratings of the skills (model/SkillLadder.h) are read
// from. The statistics rate the player match by match, so the rungs are rated so too.
//
//   dominoes_match_shares SIDE SIDE [--version classic|bigsix|e2e] [--pairs N] [--jobs J]
//
// SIDE as the arena names them (ArenaSide.h); hands of 7, the sides' own settings, seeds 1 to N.
// Prints the share of the matches the first side won (ties half), its 95% margin and the Elo
// gap that share stands for.
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ArenaSide.h"
#include "ArenaView.h"
#include "Game.h"
#include "PlayerSeat.h"
#include "Versions.h"
#include "GameClicks.h"

namespace dominoes::bench {
namespace {

// The computer's strategy, which Game takes before its table exists.
struct LaterStrategy : SeatStrategy {
    std::unique_ptr<SeatStrategy> inner;
    std::size_t Choose(const SeatView& view) override { return inner->Choose(view); }
};

// The matches of one game, and how many of them the computer won (ties half).
struct MatchView : ArenaView {
    double computer = 0;
    int matches = 0;
    void OnMatchEnded(const MatchEnded& event) override {
        ++matches;
        computer += !event.winner ? 0.5 : *event.winner == Seat::Computer ? 1.0 : 0.0;
    }
};

struct Count {
    double won = 0;  // by the side on the computer's seat
    int matches = 0;
};

Count PlayGame(ArenaSide computerSide, ArenaSide playerSide, Version version, std::uint32_t seed) {
    LaterStrategy computer;
    MatchView view;
    Game game(view, RandomSource(seed), computer);
    const ai::SearchSettings master;
    computer.inner = StrategyFor(computerSide, master, game.State());
    const std::unique_ptr<SeatStrategy> playerStrategy = StrategyFor(playerSide, master, game.State());
    game.Start();
    ClickMenu(game, Versions::Of(version).menu);
    ClickMenu(game, Menu::mnu7Doms);
    // Beginner is checked at start; a click on it would check Expert instead.
    if (computerSide != ArenaSide::Beginner) ClickMenu(game, SkillMenuOf(computerSide));
    ClickMenu(game, Menu::mnuNew);
    DecisionTimes times;
    PlayerSeat player(game, playerSide, *playerStrategy, 0x9E3779B97F4A7C15ull * (seed + 1), times);
    for (long clicks = 0; !view.ended && clicks < 200000; ++clicks) {
        if (!player.Step()) break;
    }
    return {view.computer, view.matches};
}

}  // namespace
}  // namespace dominoes::bench

int main(int argc, char** argv) {
    using namespace dominoes;
    using namespace dominoes::bench;
    std::vector<std::string> sides;
    Version version = Version::Classic;
    int pairs = 300;
    int jobs = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word.rfind("--", 0) != 0) {
            sides.push_back(word);
            continue;
        }
        if (i + 1 >= argc) return 2;
        const std::string value = argv[++i];
        if (word == "--version" && Versions::FromCommandName(value)) {
            version = *Versions::FromCommandName(value);
        } else if (word == "--pairs") {
            pairs = std::atoi(value.c_str());
        } else if (word == "--jobs") {
            jobs = std::max(1, std::atoi(value.c_str()));
        } else {
            return 2;
        }
    }
    if (sides.size() != 2 || !SideNamed(sides[0]) || !SideNamed(sides[1]) || pairs < 1) {
        std::fprintf(stderr, "usage: dominoes_match_shares SIDE SIDE [--version V] [--pairs N] [--jobs J]\n  SIDE: %s\n",
                     std::string(SideNames()).c_str());
        return 2;
    }
    const ArenaSide first = *SideNamed(sides[0]);
    const ArenaSide second = *SideNamed(sides[1]);
    std::atomic<int> next{1};
    std::mutex counting;
    Count total;
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j) {
        threads.emplace_back([&] {
            for (int seed; (seed = next++) <= pairs;) {
                const Count a = PlayGame(first, second, version, static_cast<std::uint32_t>(seed));
                const Count b = PlayGame(second, first, version, static_cast<std::uint32_t>(seed));
                const std::lock_guard<std::mutex> lock(counting);
                total.won += a.won + (b.matches - b.won);
                total.matches += a.matches + b.matches;
            }
        });
    }
    for (std::thread& t : threads) t.join();
    const double share = total.won / total.matches;
    const double margin = 1.96 * std::sqrt(share * (1 - share) / total.matches);
    std::printf("%s against %s, %s: %.1f%% of %d matches (+-%.1f), Elo %+.0f\n", sides[0].c_str(),
                sides[1].c_str(), std::string(Versions::Of(version).commandName).c_str(), 100 * share, total.matches,
                100 * margin, 400 * std::log10(share / (1 - share)));
    return 0;
}
