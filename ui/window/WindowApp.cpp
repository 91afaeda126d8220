#include "WindowApp.h"

#include <QApplication>
#include <algorithm>

#include "shell/AppIcon.h"
#include "shell/DisplayGuard.h"
#include "shell/EndSignals.h"
#include "Game.h"
#include "StepPlayers.h"
#include "RandomSource.h"
#include "keep/KeptFolders.h"
#include "keep/SessionKeeper.h"
#include "shell/SplashWindow.h"
#include "Version.h"
#include "play/WindowView.h"

namespace dominoes {

WindowApp::WindowApp(int& argc, char** argv) : argc_(argc), argv_(argv) {
    // Before any library reads them.
    KeptFolders::ForgetRelativePlaces();
    DisplayGuard guard;
    app_ = std::make_unique<QApplication>(argc_, argv_);
    guard.Release();
}

WindowApp::~WindowApp() = default;

std::vector<std::string> WindowApp::LeftOver() const {
    // Qt has taken its own options out of the arguments by now. The max keeps the range empty when
    // argc is 0.
    return std::vector<std::string>(argv_ + 1, argv_ + std::max(argc_, 1));
}

int WindowApp::Run(std::optional<std::uint32_t> seed) {
    QApplication::setApplicationName(QLatin1String(kProgramName));
    QApplication::setApplicationVersion(QLatin1String(kProgramVersion));
    QGuiApplication::setDesktopFileName(QLatin1String(kDesktopId));
    QApplication::setWindowIcon(AppIcon::Icon());
    // The windows end the program themselves: the table window and the interstitial when they
    // are closed, the Exit command at once. The splash closing ends nothing.
    QApplication::setQuitOnLastWindowClosed(false);

    WindowView view;
    ai::StepPlayers players;
    Game game(view, seed ? RandomSource(*seed) : RandomSource(), players);
    // Deals from the clock get secrets no one can work out; those of a seed, the seed's own.
    if (!seed) game.SaltDeals(SaltSource::Fresh());
    view.Attach(game);
    SessionKeeper keeper(view, game);

    // Asked to end by the session or the system, the program ends as a close of its window does.
    EndSignals ending([&view] { view.ExitProgram(); });

    SplashWindow splash;
    QObject::connect(&splash, &SplashWindow::finished, &view, [&] {
        view.OpenTable(&splash);
        keeper.AtStart(!seed.has_value());
        if (started_) started_(view, game, keeper);
    });
    splash.Start();
    const int status = QApplication::exec();
    keeper.AtExit();
    return status;
}

}  // namespace dominoes
