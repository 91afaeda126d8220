// How long a click keeps the window's thread busy against the Master at 9 tiles, with
// everything the program does after a click: the game's answer (the Master's own turn), the
// saved game and the statistics kept, the table window painted. Whole games are played through
// the table window by the fixed player, in a folder of their own; every play that laid a tile
// without a message box is timed. Reported per version: the median and the worst click, as the
// window's thread's own time on the processor (what it was busy with, whatever else the
// machine runs) and on the wall clock.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "Game.h"
#include "MasterPlayer.h"
#include "MatchPlayer.h"
#include "Versions.h"
#include "WindowClick.h"
#include "keep/SessionKeeper.h"
#include "play/WindowView.h"

namespace {

using namespace dominoes;
using bench::Click;

// The player's folders moved to a temporary folder while a table is played.
class ScratchFolders {
public:
    ScratchFolders() {
        qputenv("XDG_CONFIG_HOME", (dir_.path() + QStringLiteral("/config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", (dir_.path() + QStringLiteral("/data")).toLocal8Bit());
    }

private:
    QTemporaryDir dir_;
};

// The processor time of the calling thread, in ms.
double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The median, the tenth from the top and the worst of some times, as counters.
void Report(benchmark::State& state, const std::string& name, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    state.counters[name + "_median"] = ms[ms.size() / 2];
    state.counters[name + "_p90"] = ms[ms.size() * 9 / 10];
    state.counters[name + "_worst"] = ms.back();
}

// Counts the games that ended.
struct GameEnds : GameListener {
    void OnGameEnded(const GameEnded& /*event*/) override { ++count; }
    long long count = 0;
};

void BM_MasterClickAtNineTiles(benchmark::State& state) {
    const Version version = static_cast<Version>(state.range(0) + 1);
    std::vector<double> busy;
    std::vector<double> wall;
    for (auto _ : state) {
        ScratchFolders folders;
        WindowView view;
        long messages = 0;
        view.SetMessageHook([&](QMessageBox& box) {
            ++messages;
            if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->click();
        });
        view.SetExitHook([] {});
        ai::MasterPlayer master;
        Game game(view, RandomSource(7), master);
        view.Attach(game);
        SessionKeeper keeper(view, game);
        GameEnds ends;
        view.AddListener(ends);
        view.OpenTable();
        keeper.AtStart(false);
        view.Options().Change(&WindowChoices::animateMoves, false);
        for (const Menu entry : {Versions::Of(version).menu, Menu::mnuMaster, Menu::mnu9Doms, Menu::mnuNew}) {
            bench::ThroughWindow(view, game, Click::Choose(entry));
        }
        const long long noCount = 0;
        bench::MatchPlayer player(game, noCount);
        player.ClickThrough([&](const Click& click) {
            const long boxes = messages;
            QElapsedTimer timer;
            timer.start();
            const double before = ThreadMs();
            const bool shown = bench::ThroughWindow(view, game, click);
            const double used = ThreadMs() - before;
            const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
            if (shown && click.kind == Click::Kind::HandSlot && messages == boxes && !game.CanPlay(click)) {
                busy.push_back(used);
                wall.push_back(ms);
            }
            return shown;
        });
        while (ends.count < 2 && player.Clicks() < 20000) {
            if (!player.Step()) break;
        }
        // What was weighed off the window's thread comes back before the table goes.
        QApplication::processEvents();
    }
    if (busy.empty()) {
        state.SkipWithError("no play was timed");
        return;
    }
    state.counters["plays"] = static_cast<double>(busy.size());
    Report(state, "busy_ms", busy);
    Report(state, "wall_ms", wall);
}
BENCHMARK(BM_MasterClickAtNineTiles)->DenseRange(0, 2)->ArgName("version")->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dominoes"));
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
