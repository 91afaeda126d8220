#pragma once

#include <QObject>
#include <QPointer>

#include "StatisticsWindow.h"

#include "GameKeeper.h"
#include "KeptFolders.h"
#include "PlayerFiles.h"
#include "Settings.h"
#include "Statistics.h"

namespace dominoes {

class Game;
struct Outcome;
class WindowView;

// What the window version keeps for the player between runs, and when: the options and the
// table window's place (Settings), the game in progress (GameKeeper) and the statistics
// (Statistics). Script mode has none of this.
// - Made before the table window is first opened, it gives the view the window's last place.
// - AtStart, once the table is open: the remembered options are put in force, the saved game is
//   taken up again (unless `resume` is false, as with a fixed seed), the statistics are read and
//   start hearing the game; a file that could not be trusted or read is told in one sentence.
//   Only the copy of the program that holds the lock of the kept files keeps the game, the
//   statistics and the options; a copy that cannot take the lock (another copy holds it, or it
//   cannot be had at all) plays on, writes none of them and says so once; so does a copy that
//   finds no place for them (KeptFolders: no home folder at all).
// - Once the game has answered a click, before anything of it shows: the statistics count its
//   events, then the game is written (in that order, so that a crash between the two can only
//   make the click again, which the statistics then do not count again).
// - After every click: the options and the window's place are kept when changed (a new deal at
//   start is not written until a click changes it, so a start with a fixed seed leaves the saved
//   game as it is until the player plays).
// - A file that cannot be written is told on the table window in one sentence (KeepingNotice),
//   play goes on, and the sentence goes when a write succeeds again.
// - AtExit: the window's place is kept.
class SessionKeeper : public QObject {
    Q_OBJECT

public:
    // The notices, in English; shown translated.
    static const char* const kGameNotRestored;
    static const char* const kStatisticsNotRead;
    static const char* const kGameUnreadable;
    static const char* const kStatisticsUnreadable;
    static const char* const kOptionsUnreadable;
    static const char* const kAnotherCopy;
    static const char* const kLockUnavailable;
    static const char* const kNoPlace;
    static const char* const kGameNotKept;
    static const char* const kStatisticsNotKept;
    static const char* const kOptionsNotKept;
    // Why, in a few words: filled into the sentences above.
    static QString Why(FileTrouble trouble);
    // The sentence shown on the table window while something cannot be written; empty when
    // everything is kept.
    QString Notice() const;

    // The kept files live under these folders (the system's).
    SessionKeeper(WindowView& view, Game& game, const KeptFolders& folders = KeptFolders::OfSystem());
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
    PlayerFiles& Files() { return files_; }
    // The game as it would be kept now, with the table's frames on the last moves.
    SavedGame SavedNow() const;
    StatisticsWindow* StatisticsShown() const { return statisticsWindow_; }

private:
    // The game has answered a click; nothing of it has been shown yet.
    void Answered(const Outcome& outcome);
    void ShowTrouble();
    GameKeeper::Marks MarksNow() const;

    WindowView& view_;
    Game& game_;
    Settings settings_;
    PlayerFiles files_;
    GameKeeper keeper_;
    Statistics statistics_;
    QPointer<StatisticsWindow> statisticsWindow_;
    // Whether there is a place for the kept files.
    bool place_ = true;
    GameKeeper::Start started_ = GameKeeper::Start::NewDeal;
    // The game's answers are kept from the end of AtStart on.
    bool answering_ = false;
};

}  // namespace dominoes
