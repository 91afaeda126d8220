#include "WindowApp.h"

#include <QApplication>

#include "AppIcon.h"
#include "Game.h"
#include "GreedyStrategy.h"
#include "RandomSource.h"
#include "SplashWindow.h"
#include "WindowView.h"

namespace dominoes {

int RunWindowVersion(int argc, char** argv, std::optional<std::uint32_t> seed) {
    int qtArgc = argc;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("dominoes"));
    QGuiApplication::setDesktopFileName(QStringLiteral("dominoes"));
    QApplication::setWindowIcon(AppIcon::Icon());
    // The windows end the program themselves: the table window and the interstitial when they
    // are closed, the Exit command at once. The splash closing ends nothing.
    QApplication::setQuitOnLastWindowClosed(false);

    WindowView view;
    GreedyStrategy master;
    Game game(view, seed ? RandomSource(*seed) : RandomSource(), master);
    view.Attach(game);

    SplashWindow splash;
    QObject::connect(&splash, &SplashWindow::finished, &view,
                     [&view, &splash] { view.OpenTable(&splash); });
    splash.Start();
    return QApplication::exec();
}

}  // namespace dominoes
