// Memory of the window version through whole games: the program's start-up (the splash without
// its wait), then the fixed player's clicks sent through the table window until a game is over,
// every message box answered. Reports the peak resident size (VmHWM), and how long the clicks
// took: each one with the game's whole answer and the table window painted again.
//   dominoes_window_game [--seed N] [--games G] [--version classic|bigsix|e2e] [--expert]

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "GameOptions.h"
#include "shell/AppIcon.h"
#include "Click.h"
#include "WindowClick.h"
#include "Game.h"
#include "GreedyStrategy.h"
#include "MatchPlayer.h"
#include "PaintWatch.h"
#include "shell/SplashWindow.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "Versions.h"
#include "play/WindowView.h"

namespace {

using dominoes::ControlId;
using dominoes::Menu;
using dominoes::bench::Click;
using dominoes::bench::ThroughWindow;

// A line of /proc/self/status in kB, or -1.
long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, field.size() + 1, field + ":") == 0) {
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
        }
    }
    return -1;
}

// "median X ms, worst Y ms" of a list of times.
std::string MedianAndWorst(std::vector<double> ms) {
    if (ms.empty()) return "none";
    std::sort(ms.begin(), ms.end());
    char text[96];
    std::snprintf(text, sizeof text, "median %.2f ms, worst %.2f ms (%zu)", ms[ms.size() / 2],
                  ms.back(), ms.size());
    return text;
}

// Counts the games that ended, from the game's events.
struct GameEnds : dominoes::GameListener {
    void OnGameEnded(const dominoes::GameEnded& /*event*/) override { ++count; }
    long long count = 0;
};

int Usage() {
    std::fprintf(stderr, "usage: dominoes_window_game [--seed N] [--games G] "
                         "[--version classic|bigsix|e2e] [--expert]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<dominoes::GameOptions> options = dominoes::GameOptions::Parse(argc, argv, 1);
    if (!options) return Usage();
    const auto [seed, games, version, expert] = *options;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dominoes"));
    QGuiApplication::setDesktopFileName(QStringLiteral("dominoes"));
    QApplication::setWindowIcon(dominoes::AppIcon::Icon());
    QApplication::setQuitOnLastWindowClosed(false);

    dominoes::WindowView view;
    long messages = 0;
    view.SetMessageHook([&](QMessageBox& box) {
        ++messages;
        if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->click();
    });
    view.SetExitHook([] {});
    view.Options().Change(&dominoes::WindowChoices::animateMoves, false);
    GameEnds ends;
    view.AddListener(ends);
    dominoes::GreedyStrategy master;
    dominoes::Game game(view, dominoes::RandomSource(static_cast<std::uint32_t>(seed)), master);
    view.Attach(game);

    dominoes::bench::PaintWatch watch;
    {
        dominoes::SplashWindow splash;
        splash.Start();
        watch.WaitForPaint(&splash);
        view.OpenTable(&splash);
    }
    if (view.Table() == nullptr || !watch.WaitForPaint(view.Table())) {
        std::fprintf(stderr, "dominoes_window_game: the table window was not painted\n");
        return 1;
    }
    const long startRss = StatusKb("VmRSS");

    const long long noCount = 0;
    dominoes::bench::MatchPlayer player(game, noCount);
    // Every click is timed; a click on a hand tile that laid it without any message box is the
    // player's usual play.
    std::vector<double> plays;
    std::vector<double> all;
    player.ClickThrough([&](const Click& click) {
        const long boxes = messages;
        QElapsedTimer timer;
        timer.start();
        const bool shown = ThroughWindow(view, game, click);
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (!shown) return false;
        all.push_back(ms);
        if (click.kind == Click::Kind::HandSlot && messages == boxes && !game.CanPlay(click)) {
            plays.push_back(ms);
        }
        return true;
    });
    // The options, then a new game, as the player would choose them from the menus.
    if (version != dominoes::Versions::Of(dominoes::Options{}.version).menu) {
        ThroughWindow(view, game, Click::Choose(version));
    }
    if (expert) ThroughWindow(view, game, Click::Choose(Menu::mnuExpert));
    ThroughWindow(view, game, Click::Choose(Menu::mnuNew));
    ends.count = 0;
    const long long bound = 200000;
    while (ends.count < games && player.Clicks() < bound) {
        if (!player.Step()) {
            std::fprintf(stderr, "dominoes_window_game: the player got stuck\n");
            return 1;
        }
    }
    if (ends.count < games) {
        std::fprintf(stderr, "dominoes_window_game: no game ended within %lld clicks\n", bound);
        return 1;
    }
    std::printf("window version through %lld whole game(s): peak resident %.1f MB (after start-up "
                "%.1f MB); %lld clicks, %ld message boxes, %d table windows, %.1f s\n",
                games, static_cast<double>(StatusKb("VmHWM")) / 1024.0,
                static_cast<double>(startRss) / 1024.0, player.Clicks(), messages,
                view.TableWindowsCreated(), static_cast<double>(clock.elapsed()) / 1000.0);
    const QSize size = view.Table() != nullptr ? view.Table()->size() : QSize();
    std::printf("  clicks on a %dx%d table window: a tile laid, no message box: %s; every click, "
                "message boxes answered at once: %s\n",
                size.width(), size.height(), MedianAndWorst(plays).c_str(),
                MedianAndWorst(all).c_str());
    return 0;
}
