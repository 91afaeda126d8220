/*
 * Ties the table window and the game to the files kept between runs. The constructor hooks up to
 * both, but the game's answers are passed over until AtStart has settled the lock, loaded the
 * options, the game and the statistics, and shown what went wrong. From then on each answer goes
 * to the statistics and then to the game's file, and the hook after a click keeps the game again
 * with the marks the table shows by then, along with changed options and window place. Paths that
 * may write end in ShowTrouble, which puts the current write trouble on the table.
 */
#include "SessionKeeper.h"

#include "Game.h"
#include "Outcome.h"
#include "play/PlayHelp.h"
#include "StatisticsWindow.h"
#include "table/TableWindow.h"
#include "play/WindowView.h"

namespace dominoes {

// QT_TR_NOOP only marks these texts for the translation tools and leaves them in English. The
// lookup happens in tr() when a sentence is shown, so it follows the language in force at that
// moment. Where a text has %1, the words from Why() go in.
const char* const SessionKeeper::kGameNotRestored =
    QT_TR_NOOP("The saved game could not be restored, so a new game has been dealt.");
const char* const SessionKeeper::kStatisticsNotRead =
    QT_TR_NOOP("The saved statistics could not be read, so they start again from zero.");
const char* const SessionKeeper::kGameUnreadable = QT_TR_NOOP(
    "The saved game cannot be read (%1), so it is left as it is, a new game has been dealt, and "
    "this game will not be kept.");
const char* const SessionKeeper::kStatisticsUnreadable = QT_TR_NOOP(
    "The saved statistics cannot be read (%1), so they are left as they are and nothing is "
    "counted while the program runs.");
const char* const SessionKeeper::kOptionsUnreadable = QT_TR_NOOP(
    "The saved options cannot be read (%1), so they are left as they are and the usual options "
    "are in force.");
const char* const SessionKeeper::kAnotherCopy = QT_TR_NOOP(
    "Another copy of Dominoes is running, so the game, the statistics and the options of this "
    "copy will not be kept.");
const char* const SessionKeeper::kLockUnavailable = QT_TR_NOOP(
    "The lock of the kept files cannot be taken (%1), so the game, the statistics and the options "
    "of this copy will not be kept.");
const char* const SessionKeeper::kNoPlace = QT_TR_NOOP(
    "No home folder is known, so the game, the statistics and the options of this copy will not "
    "be kept.");
const char* const SessionKeeper::kGameNotKept =
    QT_TR_NOOP("The game cannot be kept right now (%1); play goes on.");
const char* const SessionKeeper::kStatisticsNotKept =
    QT_TR_NOOP("The statistics cannot be kept right now (%1); play goes on.");
const char* const SessionKeeper::kOptionsNotKept =
    QT_TR_NOOP("The options cannot be kept right now (%1); play goes on.");

QString SessionKeeper::Why(FileTrouble trouble) {
    // There is no default label, so a compiler can warn when a new kind of trouble is added
    // without words of its own. None and Missing are no refusals, but they share the general
    // answer so that the function has one for every value.
    switch (trouble) {
        case FileTrouble::DiskFull:
            return tr("the disk is full");
        case FileTrouble::NoPermission:
            return tr("no permission");
        case FileTrouble::ReadOnlyDisk:
            return tr("the disk is read-only");
        case FileTrouble::NotAFile:
            return tr("not a regular file");
        case FileTrouble::None:
        case FileTrouble::Missing:
        case FileTrouble::Failed:
            break;
    }
    return tr("the system refused");
}

// keeper_ and statistics_ are built from files_, so files_ has to stay declared before them in the
// class: members are initialised in the order of their declaration, not of this list.
SessionKeeper::SessionKeeper(WindowView& view, Game& game, const KeptFolders& folders)
    : view_(view),
      game_(game),
      settings_(folders),
      files_(folders),
      keeper_(files_),
      statistics_(files_, game),
      place_(folders.Found()) {
    view_.SetTablePlace(settings_.TablePlace());
    // The language comes first: the splash already speaks it.
    view_.Options().Change(&WindowChoices::language, settings_.Choices().language);
    view_.SetClickHook([this] { AfterClick(); });
    // The statistics weigh each play on the table it was chosen on, which the answer keeps.
    game_.KeepFrames(true);
    game_.WatchAnswers([this](const Outcome& outcome) { Answered(outcome); });
    connect(&view_, &WindowView::statisticsChosen, this, &SessionKeeper::ShowStatistics);
    // A hint reaches the statistics through this signal and not through Answered, so the trouble
    // shown has to be brought up to date here as well.
    connect(&view_, &WindowView::hintShown, this, [this] {
        statistics_.NoteHintUsed();
        ShowTrouble();
    });
    // All the window's choices are passed whenever one changes; Settings compares them with what
    // it holds and writes only for a difference or after a failed write.
    connect(&view_, &WindowView::windowOptionsChanged, this, [this] {
        settings_.SetChoices(view_.Options().Choices());
        ShowTrouble();
    });
}

SessionKeeper::~SessionKeeper() {
    // The window was built on statistics_, so it is deleted before that member goes. If the player
    // has closed it already, the QPointer is null and the delete does nothing.
    delete statisticsWindow_.data();
}

// Gives back how the game began. The notices wait until everything is loaded and the table
// refreshed, and each stands on its own: a busy lock and a damaged game file, for example, give
// two.
GameKeeper::Start SessionKeeper::AtStart(bool resume) {
    // A copy that does not hold the lock reads the kept files and writes over none of them;
    // nothing is written before the lock is known.
    const KeepingLock::State lock = place_ ? files_.Lock() : KeepingLock::State::Unavailable;
    // Busy and Unavailable both mean that this copy keeps nothing. All three keepers have to hear
    // it before the loading below, which may set a damaged file aside.
    const bool keeping = lock == KeepingLock::State::Held;
    keeper_.SetKeeping(keeping);
    statistics_.SetKeeping(keeping);
    settings_.SetKeeping(keeping);
    game_.ChooseOptions(settings_.GameOptions());
    view_.Options().Choose(settings_.Choices());
    const GameKeeper::Start start = resume ? keeper_.Resume(game_) : GameKeeper::Start::NewDeal;
    started_ = start;
    const Statistics::Loaded statistics = statistics_.Load();
    // Comes after Load, so that it acts on the statistics just read: the game they may still count
    // as running is not the one on the table.
    if (start != GameKeeper::Start::Resumed) statistics_.ForgetRunningGame();
    // Listening starts after the game is back, which is no move taken back.
    answering_ = true;
    if (start == GameKeeper::Start::Resumed) {
        const GameKeeper::Marks& marks = keeper_.ResumedMarks();
        view_.ShowTakenUp(marks.computerLast, marks.playerLast);
    }
    view_.Refresh();
    ShowTrouble();
    const QString title = tr("Dominoes");
    // Without a place the lock counts as Unavailable too, so this case is tested first; otherwise
    // the player would be told about the lock instead of the missing home folder.
    if (!place_) {
        view_.ShowNotice(title, tr(kNoPlace));
    } else if (lock == KeepingLock::State::Busy) {
        view_.ShowNotice(title, tr(kAnotherCopy));
    } else if (lock == KeepingLock::State::Unavailable) {
        view_.ShowNotice(title, tr(kLockUnavailable).arg(Why(files_.LockTrouble())));
    }
    if (settings_.ReadTrouble() != FileTrouble::None) {
        view_.ShowNotice(title, tr(kOptionsUnreadable).arg(Why(settings_.ReadTrouble())));
    }
    if (start == GameKeeper::Start::Damaged) view_.ShowNotice(title, tr(kGameNotRestored));
    if (start == GameKeeper::Start::Unreadable) {
        view_.ShowNotice(title, tr(kGameUnreadable).arg(Why(keeper_.ReadTrouble())));
    }
    if (statistics == Statistics::Loaded::Damaged) view_.ShowNotice(title, tr(kStatisticsNotRead));
    if (statistics == Statistics::Loaded::Unreadable) {
        view_.ShowNotice(title, tr(kStatisticsUnreadable).arg(Why(statistics_.ReadTrouble())));
    }
    return start;
}

GameKeeper::Marks SessionKeeper::MarksNow() const {
    const PlayHelp* help = view_.PlayHelper();
    // Without a helper there are no frames to keep, and empty marks stand for that.
    if (help == nullptr) return {};
    return GameKeeper::Marks{help->ComputerLast(), help->PlayerLast()};
}

SavedGame SessionKeeper::SavedNow() const { return keeper_.Saving(game_, MarksNow()); }

void SessionKeeper::Answered(const Outcome& outcome) {
    if (!answering_) return;
    // The frames after this click, as the table will show them (a move taken back brings its
    // own back once the table has heard it; AfterClick keeps them then).
    GameKeeper::Marks marks = MarksNow();
    // A match that made Adaptive Skill move the computer was played at the skill before.
    std::optional<Skill> playedAt;
    // A pass of its own, so that the skill is known before any ended match is counted, wherever
    // the two steps stand in the outcome. Without such a step playedAt stays empty.
    for (const Outcome::Step& step : outcome.steps) {
        if (const auto* stepped = std::get_if<Outcome::SkillStepped>(&step)) playedAt = stepped->from;
    }
    // The steps are taken in the order they happened, and that matters: with MatchEnded followed
    // by DealReady, the match is counted under its own key before NewMatch() is called for the
    // next one.
    for (const Outcome::Step& step : outcome.steps) {
        if (const auto* laid = std::get_if<TileLaid>(&step)) {
            PlayHelp::NoteLaid(*laid, marks.computerLast, marks.playerLast);
            // A play can only be weighed against the position it was chosen in; when the outcome
            // carries none, the tile still moves the marks but is not passed to the statistics.
            if (outcome.before) statistics_.OnPlayerPlay(*outcome.before, *laid);
        } else if (const auto* match = std::get_if<MatchEnded>(&step)) {
            statistics_.OnMatchEnded(*match, keeper_.MatchKey(), playedAt);
        } else if (const auto* game = std::get_if<GameEnded>(&step)) {
            statistics_.OnGameEnded(*game, keeper_.MatchKey(), playedAt);
        } else if (const auto* deal = std::get_if<Outcome::DealReady>(&step)) {
            // The frames belonged to the old deal. A tile laid later in the same outcome marks the
            // new one.
            marks = GameKeeper::Marks{};
            statistics_.OnNewDeal(deal->reason);
            keeper_.NewMatch();
        } else if (std::holds_alternative<Outcome::Restored>(step)) {
            statistics_.OnRestored(game_.State());
        }
    }
    statistics_.Save();
    keeper_.Keep(game_, marks);
    ShowTrouble();
}

// One sentence at a time, the game's first, then the statistics', then the options'. If the game
// and the options both fail, the options are told of only once the game can be written again.
QString SessionKeeper::Notice() const {
    if (keeper_.WriteTrouble() != FileTrouble::None) {
        return tr(kGameNotKept).arg(Why(keeper_.WriteTrouble()));
    }
    if (statistics_.WriteTrouble() != FileTrouble::None) {
        return tr(kStatisticsNotKept).arg(Why(statistics_.WriteTrouble()));
    }
    if (settings_.WriteTrouble() != FileTrouble::None) {
        return tr(kOptionsNotKept).arg(Why(settings_.WriteTrouble()));
    }
    return QString();
}

// Called after successes as well, since an empty notice is what takes an old sentence off the
// table.
void SessionKeeper::ShowTrouble() { view_.SetKeepingNotice(Notice()); }

void SessionKeeper::AfterClick() {
    keeper_.Keep(game_, MarksNow());
    if (settings_.GameOptions() != game_.State().options) {
        settings_.SetGameOptions(game_.State().options);
    }
    // A view that knows no place leaves the stored one alone. When none is stored yet, the
    // comparison finds a difference, so the first place known is kept.
    if (const auto place = view_.TablePlace(); place && place != settings_.TablePlace()) {
        settings_.SetTablePlace(*place);
    }
    ShowTrouble();
}

void SessionKeeper::AtExit() {
    // Needs no comparison here: Settings skips an unchanged place, unless its last write failed,
    // and then it tries once more.
    if (const auto place = view_.TablePlace()) settings_.SetTablePlace(*place);
}

void SessionKeeper::ShowStatistics() {
    // The table is the window's parent, and closing the window deletes it, which empties the
    // QPointer; the next call then makes a new one. While it is still open, the same window is
    // filled again and raised.
    if (statisticsWindow_.isNull()) {
        statisticsWindow_ = new StatisticsWindow(statistics_, view_.Table());
        statisticsWindow_->setAttribute(Qt::WA_DeleteOnClose);
        connect(statisticsWindow_, &StatisticsWindow::wasReset, this, &SessionKeeper::ShowTrouble);
    }
    statisticsWindow_->Fill();
    // Qt applies modality when a window is shown, so this has to come before show().
    statisticsWindow_->setModal(true);
    statisticsWindow_->show();
    statisticsWindow_->raise();
}

}  // namespace dominoes
