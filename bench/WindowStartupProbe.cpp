// Start-up of the window version: from the start of the process to the table window painted,
// without the three seconds the splash stays up. The probe launches itself a number of times;
// each child goes through the program's own start-up (the application, the game, the splash
// shown and painted, then the table opened and painted) and reports the monotonic clock at each
// step, which the parent compares with the time it started the child.
//   dominoes_startup_probe [--launches N]

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "shell/AppIcon.h"
#include "Game.h"
#include "GreedyStrategy.h"
#include "PaintWatch.h"
#include "shell/SplashWindow.h"
#include "table/TableWindow.h"
#include "play/WindowView.h"

extern char** environ;

namespace {

using dominoes::bench::PaintWatch;

long long NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The processor time the process has used so far, in nanoseconds: what the start-up costs on
// an idle machine, where the wall clock also counts the waits for a busy one.
long long CpuNs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The steps of one start-up, as clock readings in nanoseconds, and at the end the processor
// time used and the page faults taken.
struct Steps {
    long long main = 0;
    long long app = 0;
    long long splash = 0;
    long long ready = 0;
    long long cpu = 0;
    long long faults = 0;
};

int Child(int argc, char** argv) {
    Steps steps;
    steps.main = NowNs();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dominoes"));
    QGuiApplication::setDesktopFileName(QStringLiteral("dominoes"));
    QApplication::setWindowIcon(dominoes::AppIcon::Icon());
    QApplication::setQuitOnLastWindowClosed(false);
    steps.app = NowNs();

    PaintWatch watch;
    dominoes::WindowView view;
    dominoes::GreedyStrategy master;
    dominoes::Game game(view, dominoes::RandomSource(1), master);
    view.Attach(game);
    dominoes::SplashWindow splash;
    splash.Start();
    if (!watch.WaitForPaint(&splash)) return 3;
    steps.splash = NowNs();
    // Here the program waits for the splash's time to be up; the probe goes on at once.
    view.OpenTable(&splash);
    if (view.Table() == nullptr || !watch.WaitForPaint(view.Table())) return 4;
    steps.ready = NowNs();
    steps.cpu = CpuNs();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    steps.faults = usage.ru_minflt + usage.ru_majflt;
    std::printf("%lld %lld %lld %lld %lld %lld\n", steps.main, steps.app, steps.splash, steps.ready,
                steps.cpu, steps.faults);
    std::fflush(stdout);
    return 0;
}

// Starts the probe as a child and reads its steps; false when it failed.
bool Launch(const char* self, long long& started, Steps& steps) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::array<char*, 3> args = {const_cast<char*>(self), const_cast<char*>("--child"), nullptr};
    pid_t pid = 0;
    started = NowNs();
    const int spawned = posix_spawn(&pid, self, &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return false;
    }
    std::string out;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    return std::sscanf(out.c_str(), "%lld %lld %lld %lld %lld %lld", &steps.main, &steps.app,
                       &steps.splash, &steps.ready, &steps.cpu, &steps.faults) == 6;
}

double Ms(long long ns) { return static_cast<double>(ns) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return Child(argc, argv);
    int launches = 10;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--launches") == 0 && i + 1 < argc) {
            launches = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: dominoes_startup_probe [--launches N]\n");
            return 2;
        }
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return 1;
    self[length] = '\0';

    struct Run {
        double total;
        double toMain;
        double app;
        double splash;
        double table;
        double cpu;
        long long faults;
    };
    std::vector<Run> runs;
    for (int i = 0; i < launches; ++i) {
        long long started = 0;
        Steps steps;
        if (!Launch(self, started, steps)) {
            std::fprintf(stderr, "dominoes_startup_probe: launch %d failed\n", i + 1);
            return 1;
        }
        runs.push_back({Ms(steps.ready - started), Ms(steps.main - started),
                        Ms(steps.app - steps.main), Ms(steps.splash - steps.app),
                        Ms(steps.ready - steps.splash), Ms(steps.cpu), steps.faults});
    }
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.total < b.total; });
    const Run& median = runs[runs.size() / 2];
    std::printf("start-up to the table window painted, without the splash's wait (%d launches)\n",
                launches);
    std::printf("  median %.1f ms, best %.1f ms, worst %.1f ms\n", median.total, runs.front().total,
                runs.back().total);
    std::printf("  median run: to main %.1f ms, application %.1f ms, splash painted %.1f ms, "
                "table painted %.1f ms\n",
                median.toMain, median.app, median.splash, median.table);
    std::vector<double> cpu;
    for (const Run& run : runs) cpu.push_back(run.cpu);
    std::sort(cpu.begin(), cpu.end());
    std::printf("  processor time to the table painted: median %.1f ms, best %.1f ms "
                "(%lld page faults)\n",
                cpu[cpu.size() / 2], cpu.front(), median.faults);
    return 0;
}
