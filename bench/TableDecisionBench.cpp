// The Master's decisions at tables of more than two seats, one core: on positions of games
// played through the engine by the greedy scorer at every seat, for each table, version and
// hand size, the time of each decision (BM_TableDecision: a computer seat's choice among two
// plays or more, with the default budget) and of the player's advice (BM_TableAdvice: every play
// weighed, as the script mode's `advice` and the hints ask). Each reports the median and the
// worst of its positions.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Game.h"
#include "GameClicks.h"
#include "GreedyStrategy.h"
#include "MasterPlayer.h"
#include "NullView.h"
#include "SeatViewBuilder.h"
#include "Seats.h"
#include "SpotSelection.h"
#include "Versions.h"

namespace {

using namespace dominoes;

constexpr std::size_t kPositions = 200;

// Plays greedily at every computer seat and keeps the views of those with a choice to make.
struct Recorder : SeatStrategy {
    std::vector<SeatView>* views = nullptr;
    GreedyStrategy greedy;
    std::size_t Choose(const SeatView& view) override {
        if (view.plays.size() >= 2 && !view.opening && views->size() < kPositions) views->push_back(view);
        return greedy.Choose(view);
    }
};

// Views of the computer seats (`player` false) or of the player's seat with two plays or more,
// from greedy games at the table.
std::vector<SeatView> Positions(Seating seating, Version version, HandSize hand, bool player) {
    std::vector<SeatView> views;
    Recorder recorder;
    std::vector<SeatView> computers;
    recorder.views = &computers;
    bench::NullView view;
    GreedyStrategy unused;
    for (std::uint32_t seed = 1; (player ? views.size() : computers.size()) < kPositions && seed < 400; ++seed) {
        Game game(view, RandomSource(seed), unused);
        for (const Seat seat : {Seat::Right, Seat::Across, Seat::Left}) {
            game.PlaySeatWith(seat, ComputerPlay::SeatPlayer{Skill::Master, &recorder});
        }
        game.Start();
        ClickMenu(game, Versions::Of(version).menu);
        ClickMenu(game, hand == HandSize::Nine ? Menu::mnu9Doms : hand == HandSize::Seven ? Menu::mnu7Doms : Menu::mnu5Doms);
        game.Click(Command::ChoosePlayers(seating));
        ClickMenu(game, Menu::mnuNew);
        for (int click = 0; click < 400; ++click) {
            const TableState& s = game.State();
            if (game.Picking()) {
                int k = 1;
                while (!s.FaceDown(k)) ++k;
                ClickFaceDownTile(game, k);
                continue;
            }
            if (s.GamePhase == Phase::PlayerOpensNext) {
                const SeatView opening = SeatViewBuilder::Opening(s, Seat::Player);
                ClickPlayerTile(game, opening.plays[recorder.greedy.Choose(opening)].slot);
                continue;
            }
            const SeatView mine = SeatViewBuilder::Build(s, Seat::Player);
            if (mine.plays.empty()) {
                if (!ClickDrawPile(game)) ClickPass(game);
                continue;
            }
            if (mine.plays.size() >= 2 && views.size() < kPositions) views.push_back(mine);
            const LegalPlay& play = mine.plays[recorder.greedy.Choose(mine)];
            const auto cell = SpotSelection::CellChoosing(s.board, play.target);
            ClickCell(game, cell->column, cell->row);
            ClickPlayerTile(game, play.slot);
        }
    }
    return player ? views : computers;
}

template <class Decide>
void Timed(benchmark::State& state, Seating seating, Version version, bool player, Decide decide) {
    const HandSize hand = static_cast<HandSize>(state.range(0));
    const std::vector<SeatView> positions = Positions(seating, version, hand, player);
    if (positions.empty()) {
        state.SkipWithError("no positions");
        return;
    }
    ai::MasterPlayer master;
    // The game odds are worked out at the first decision of a version and hand size.
    decide(master, positions.front());
    std::vector<double> ms;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        decide(master, positions[i]);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (++i == positions.size()) i = 0;
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
    state.counters["positions"] = static_cast<double>(positions.size());
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const SeatingInfo& table : Seats::All()) {
        if (table.seating == Seating::Two) continue;
        for (const VersionInfo& v : Versions::All()) {
            const std::string suffix = std::string(table.scriptName.substr(3)) + "/" + std::string(v.key);
            auto* decision = benchmark::RegisterBenchmark(
                ("BM_TableDecision/" + suffix).c_str(), [seating = table.seating, version = v.version](benchmark::State& s) {
                    Timed(s, seating, version, false,
                          [](ai::MasterPlayer& m, const SeatView& view) { benchmark::DoNotOptimize(m.Choose(view)); });
                });
            // Every hand size the table deals: four seats seven at most.
            for (const HandSize hand : {HandSize::Five, HandSize::Seven, HandSize::Nine}) {
                if (Tiles(hand) <= table.largestHand) decision->Arg(static_cast<int>(hand));
            }
            decision->ArgName("hand")
                ->Iterations(kPositions)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_TableAdvice/" + suffix).c_str(),
                                         [seating = table.seating, version = v.version](benchmark::State& s) {
                                             Timed(s, seating, version, true,
                                                   [](ai::MasterPlayer& m, const SeatView& view) {
                                                       benchmark::DoNotOptimize(m.Weigh(view));
                                                   });
                                         })
                ->Arg(static_cast<int>(HandSize::Seven))
                ->ArgName("hand")
                ->Iterations(kPositions)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
