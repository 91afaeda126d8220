/*
 * Connects the stored settings, the saved game and the statistics to the view. The constructor
 * applies the window's place and the language, and hooks up the clicks and signals; AtStart
 * applies the remaining options, takes up the saved game or leaves a new deal, and lets the
 * statistics listen. After that the click hook leads to AfterClick, which keeps the game and what
 * else has changed, and AtExit stores the place once more.
 */
#include "SessionKeeper.h"

#include "Game.h"
#include "StatisticsWindow.h"
#include "TableWindow.h"
#include "WindowView.h"

namespace dominoes {

const char* const SessionKeeper::kGameNotRestored =
    QT_TR_NOOP("The saved game could not be restored, so a new game has been dealt.");
const char* const SessionKeeper::kStatisticsNotRead =
    QT_TR_NOOP("The saved statistics could not be read, so they start again from zero.");

SessionKeeper::SessionKeeper(WindowView& view, Game& game)
    : view_(view), game_(game), keeper_(files_), statistics_(files_, game) {
    view_.SetTablePlace(settings_.TablePlace());
    // The language comes first: the splash already speaks it.
    view_.SetLanguage(settings_.Language());
    view_.SetClickHook([this] { AfterClick(); });
    connect(&view_, &WindowView::statisticsChosen, this, &SessionKeeper::ShowStatistics);
    connect(&view_, &WindowView::hintShown, this, [this] { statistics_.NoteHintUsed(); });
    // The handler takes no argument that tells which option changed, so all five are written back
    // from the view.
    connect(&view_, &WindowView::windowOptionsChanged, this, [this] {
        settings_.SetAnimateMoves(view_.AnimateMoves());
        settings_.SetShowPlayableDominoes(view_.ShowPlayable());
        settings_.SetZoom(view_.Zoom());
        settings_.SetHighContrastTiles(view_.HighContrast());
        settings_.SetLanguage(view_.LanguageChoice());
    });
}

SessionKeeper::~SessionKeeper() {
    // Runs before the members go, so an open window is gone before the statistics it was given. A
    // window already closed has cleared the QPointer, and deleting null does nothing.
    delete statisticsWindow_.data();
}

GameKeeper::Start SessionKeeper::AtStart(bool resume) {
    game_.ChooseOptions(settings_.GameOptions());
    view_.SetAnimateMoves(settings_.AnimateMoves());
    view_.SetShowPlayable(settings_.ShowPlayableDominoes());
    view_.SetZoom(settings_.Zoom());
    view_.SetHighContrast(settings_.HighContrastTiles());
    const GameKeeper::Start start = resume ? keeper_.Resume(game_) : GameKeeper::Start::NewDeal;
    started_ = start;
    const bool statisticsRead = statistics_.Load() != Statistics::Loaded::Damaged;
    // Hint and undo marks belong to the game that was running when the numbers were saved; without
    // this they would stick to a newly dealt one. It has to follow Load, which replaces the
    // numbers.
    if (start != GameKeeper::Start::Resumed) statistics_.ForgetRunningGame();
    // Listening starts after the game is back, which is no move taken back.
    view_.AddListener(statistics_);
    view_.Refresh();
    if (start == GameKeeper::Start::Damaged) {
        view_.ShowNotice(tr("Dominoes"), tr(kGameNotRestored));
    }
    if (!statisticsRead) view_.ShowNotice(tr("Dominoes"), tr(kStatisticsNotRead));
    return start;
}

void SessionKeeper::AfterClick() {
    keeper_.Keep(game_);
    // Compared first, so a click that changed no option writes no setting.
    if (settings_.GameOptions() != game_.State().options) {
        settings_.SetGameOptions(game_.State().options);
    }
    // An empty place from the view leaves the stored one alone. With nothing stored yet the
    // comparison differs, so the first place is written.
    if (const auto place = view_.TablePlace(); place && place != settings_.TablePlace()) {
        settings_.SetTablePlace(*place);
    }
}

void SessionKeeper::AtExit() {
    if (const auto place = view_.TablePlace()) settings_.SetTablePlace(*place);
    settings_.Sync();
}

void SessionKeeper::ShowStatistics() {
    // The window deletes itself when closed, which clears the QPointer, and the next call makes a
    // new one. While it is open, a call refills it and brings it to the front.
    if (statisticsWindow_.isNull()) {
        statisticsWindow_ = new StatisticsWindow(statistics_, view_.Table());
        statisticsWindow_->setAttribute(Qt::WA_DeleteOnClose);
    }
    statisticsWindow_->Fill();
    statisticsWindow_->setModal(true);
    statisticsWindow_->show();
    statisticsWindow_->raise();
}

}  // namespace dominoes
