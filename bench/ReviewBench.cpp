// The Master's review of a whole match, as Game, Review Match... weighs it: every play the
// player made in a match of 9 tiles judged from the table it was chosen on, with the Master's
// own budget. One iteration is the review of one match; the counter is the plays weighed.
// Matches: Classic, 9 tiles, the player laying its first legal play, the computer at Master.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "Game.h"
#include "MasterPlayer.h"
#include "PlayVerdict.h"
#include "VerdictSummary.h"
#include "SpotSelection.h"
#include "GameClicks.h"

namespace {

using namespace dominoes;

struct Play {
    TableState before;
    TileLaid laid;
};

// The player's move: a pick, the first legal play, else a draw, else a pass.
bool Move(Game& game) {
    const TableState& s = game.State();
    if (game.Picking()) {
        for (int k = 1; k <= 28; ++k) {
            if (s.FaceDown(k)) return ClickFaceDownTile(game, k);
        }
    }
    for (const LegalPlay& play : game.LegalPlaysOf(Seat::Player)) {
        const auto cell = SpotSelection::CellChoosing(s.board, play.target);
        if (!cell) continue;
        ClickCell(game, cell->column, cell->row);
        return ClickPlayerTile(game, play.slot);
    }
    return ClickDrawPile(game) || ClickPass(game);
}

// The player's plays of the first match of a seed's game, each with the table before it.
std::vector<Play> MatchOf(std::uint32_t seed) {
    ai::MasterPlayer master;
    Game game(RandomSource(seed), master);
    game.KeepFrames(true);
    std::vector<Play> plays;
    bool ended = false;
    game.WatchAnswers([&](const Outcome& outcome) {
        for (const Outcome::Step& step : outcome.steps) {
            if (const auto* laid = std::get_if<TileLaid>(&step)) {
                if (laid->seat == Seat::Player && !laid->opening && outcome.before) {
                    plays.push_back(Play{*outcome.before, *laid});
                }
            }
            if (std::holds_alternative<MatchEnded>(step)) ended = true;
        }
    });
    game.Start();
    ClickMenu(game, Menu::mnu9Doms);
    ClickMenu(game, Menu::mnuMaster);
    ClickMenu(game, Menu::mnuNew);
    for (int i = 0; i < 500 && !ended && Move(game); ++i) {}
    return plays;
}

void BM_MatchReview(benchmark::State& state) {
    std::vector<std::vector<Play>> matches;
    for (std::uint32_t seed = 1; seed <= 8; ++seed) matches.push_back(MatchOf(seed));
    const ai::MasterPlayer master;
    std::size_t next = 0;
    double weighed = 0;
    for (auto _ : state) {
        const std::vector<Play>& match = matches[next++ % matches.size()];
        ai::VerdictSummary summary;
        for (const Play& play : match) {
            if (const auto verdict = ai::PlayVerdict::Judge(play.before, play.laid, master)) {
                summary.Add(*verdict);
            }
        }
        benchmark::DoNotOptimize(summary);
        weighed += static_cast<double>(match.size());
    }
    state.counters["plays"] = benchmark::Counter(weighed, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MatchReview)->Iterations(16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
