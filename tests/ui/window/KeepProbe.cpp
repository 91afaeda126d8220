// A probe for the test that kills the program: it starts exactly as the program does (the same
// WindowApp, splash, table window, SessionKeeper and saved game), skips the splash with a key
// as a player may, and then either
//   --play LOG    plays on through the real widgets until it is killed, appending to LOG the
//                 check sum of each save just before it is written (so every file the program
//                 can leave is in LOG), or
//   --hold-box    with --play: at the first message box, prints "box" and its title, and
//                 leaves the box up until it is killed, or
//   --wait        shows the table window at 720 x 540 (not maximised), prints "up", and waits
//                 for the end, as the program does when nobody plays, or
//   --report      prints "file F game G resumed R picked P laid L": the check sum of the saved
//                 game file ("none" without one), of the game as the program took it up, whether
//                 it was resumed, how many tiles the player holds and how many lie on the
//                 board; then ends.
//   dominoes_keep_probe [--seed N] (--play LOG [--hold-box] | --wait | --report)

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <memory>
#include <string>
#include <unistd.h>

#include "FileEnvelope.h"
#include "Game.h"
#include "SavedGame.h"
#include "keep/SessionKeeper.h"
#include "shell/SplashWindow.h"
#include "TableDriver.h"
#include "WindowApp.h"
#include "play/WindowView.h"
#include "table/TableWindow.h"

namespace {

using namespace dominoes;

// The check sum of a save without its own check sum at the end (with it, every file sums alike).
QString Digest(const QByteArray& bytes) {
    const auto crc = FileEnvelope::Crc32({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(std::max<qsizetype>(0, bytes.size() - 4))});
    return QString::number(crc, 16);
}

// Presses a key on the splash as soon as it is up.
void SkipSplash() {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* splash = qobject_cast<SplashWindow*>(w); splash && splash->isVisible()) {
                QTest::keyClick(splash, Qt::Key_Space);
                poll->deleteLater();
                return;
            }
        }
    });
    poll->start(5);
}

void Report(Game& game, const SessionKeeper& keeper, GameKeeper::Start start) {
    QFile file(PlayerFiles().PathOf(PlayerFiles::kGame));
    const QString saved = file.open(QIODevice::ReadOnly) ? Digest(file.readAll()) : QStringLiteral("none");
    const auto encoded = SavedGame::Encode(keeper.SavedNow());
    const QByteArray bytes(reinterpret_cast<const char*>(encoded->data()), static_cast<qsizetype>(encoded->size()));
    int picked = 0;
    for (const auto& tile : game.State().Player.Hand) picked += tile ? 1 : 0;
    const auto laid = game.State().board.LaidCells().size();
    std::printf("file %s game %s resumed %d picked %d laid %zu\n", saved.toLatin1().constData(),
                Digest(bytes).toLatin1().constData(), start == GameKeeper::Start::Resumed ? 1 : 0,
                picked, laid);
    std::fflush(stdout);
}

// Plays through the widgets: mostly a plain player's moves, now and then a move taken back or a
// new game.
void Play(WindowView& view, Game& game, bool holdBox) {
    auto* driver = new TableDriver(view, game);
    if (holdBox) {
        driver->WhileBoxUp([](const ShownMessage& box) {
            std::printf("box %s\n", box.title.toUtf8().constData());
            std::fflush(stdout);
            for (;;) ::pause();
        });
    }
    auto* ticks = new QTimer(qApp);
    auto count = std::make_shared<int>(0);
    QObject::connect(ticks, &QTimer::timeout, ticks, [driver, count] {
        const int n = ++*count;
        if (n % 97 == 0) {
            driver->Choose(Menu::mnuNew);
        } else if (n % 7 == 0) {
            driver->Choose(Menu::mnuUndo);
        } else {
            driver->MakeMove();
        }
    });
    ticks->start(0);
}

// The table window at a size of the player's, then "up" once it is shown so.
void Wait(WindowView& view) {
    const QSize size(720, 540);
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [&view, poll, size] {
        QWidget* table = view.Table();
        if (table == nullptr) return;
        if (table->isMaximized() || table->isFullScreen()) table->showNormal();
        if (table->size() != size) {
            table->resize(size);
            return;
        }
        std::printf("up\n");
        std::fflush(stdout);
        poll->deleteLater();
    });
    poll->start(50);
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::uint32_t> seed;
    QString log;
    bool report = false;
    bool holdBox = false;
    bool wait = false;
    std::vector<char*> toolkit{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--seed" && i + 1 < argc) {
            seed = static_cast<std::uint32_t>(std::stoul(argv[++i]));
        } else if (word == "--play" && i + 1 < argc) {
            log = QString::fromLocal8Bit(argv[++i]);
        } else if (word == "--hold-box") {
            holdBox = true;
        } else if (word == "--wait") {
            wait = true;
        } else if (word == "--report") {
            report = true;
        } else {
            toolkit.push_back(argv[i]);
        }
    }
    toolkit.push_back(nullptr);
    int toolkitArgc = static_cast<int>(toolkit.size()) - 1;
    WindowApp app(toolkitArgc, toolkit.data());
    app.WhenStarted([&](WindowView& view, Game& game, SessionKeeper& keeper) {
        if (report) {
            Report(game, keeper, keeper.StartedWith());
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            return;
        }
        if (wait) {
            Wait(view);
            return;
        }
        keeper.Keeper().SetWriteWatch([log](const QByteArray& bytes) {
            QFile out(log);
            if (!out.open(QIODevice::Append)) return;
            out.write((Digest(bytes) + QLatin1Char('\n')).toLatin1());
            out.flush();
            ::fsync(out.handle());
        });
        Play(view, game, holdBox);
    });
    SkipSplash();
    return app.Run(seed);
}
