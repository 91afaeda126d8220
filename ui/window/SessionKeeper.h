#pragma once

#include <QObject>
#include <QPointer>

#include "StatisticsWindow.h"

#include "GameKeeper.h"
#include "PlayerFiles.h"
#include "Settings.h"
#include "Statistics.h"

namespace dominoes {

class Game;
class WindowView;

// What the window version keeps for the player between runs, and when: the options and the
// table window's place (Settings), the game in progress (GameKeeper) and the statistics
// (Statistics). Script mode has none of this.
// - Made before the table window is first opened, it gives the view the window's last place.
// - AtStart, once the table is open: the remembered options are put in force, the saved game is
//   taken up again (unless `resume` is false, as with a fixed seed), the statistics are read and
//   start hearing the game; a file that could not be trusted is told in one sentence.
// - After every click: the game, the options and the window's place are kept when changed
//   (a new deal at start is not written until a click changes it, so a start with a fixed seed
//   leaves the saved game as it is until the player plays).
// - AtExit: the window's place is kept.
class SessionKeeper : public QObject {
    Q_OBJECT

public:
    // The notices, in English; shown translated.
    static const char* const kGameNotRestored;
    static const char* const kStatisticsNotRead;

    SessionKeeper(WindowView& view, Game& game);
    ~SessionKeeper() override;

    GameKeeper::Start AtStart(bool resume);
    // How the game began at start.
    GameKeeper::Start StartedWith() const { return started_; }
    void AfterClick();
    void AtExit();
    void ShowStatistics();

    Settings& Remembered() { return settings_; }
    GameKeeper& Keeper() { return keeper_; }
    Statistics& Stats() { return statistics_; }
    StatisticsWindow* StatisticsShown() const { return statisticsWindow_; }

private:
    WindowView& view_;
    Game& game_;
    Settings settings_;
    PlayerFiles files_;
    GameKeeper keeper_;
    Statistics statistics_;
    QPointer<StatisticsWindow> statisticsWindow_;
    GameKeeper::Start started_ = GameKeeper::Start::NewDeal;
};

}  // namespace dominoes
