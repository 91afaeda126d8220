#include "Coach.h"

#include <QGuiApplication>
#include <QtConcurrent/QtConcurrentRun>

#include "Game.h"
#include "MasterPlayer.h"
#include "SeatViewBuilder.h"

namespace dominoes {

Coach::Coach(const Game& game, QObject* parent) : QObject(parent), game_(game) {
    busy_.setSingleShot(true);
    busy_.setInterval(kBusyAfterMs);
    connect(&busy_, &QTimer::timeout, this, [this] { ShowBusy(true); });
    connect(&watcher_, &QFutureWatcher<Advice>::finished, this, &Coach::Finished);
}

Coach::~Coach() {
    // The weighing works on its own copy of the table; it is let finish before the window goes.
    watcher_.waitForFinished();
    ShowBusy(false);
}

SeatView Coach::ViewNow() const { return SeatViewBuilder::Build(game_.State(), Seat::Player); }

const Coach::Advice* Coach::Known() const {
    return known_ && *known_ == ViewNow() ? &advice_ : nullptr;
}

void Coach::Want() {
    SeatView view = ViewNow();
    if (known_ && *known_ == view) return;
    if (running_) {
        if (!(*running_ == view)) again_ = true;
        return;
    }
    if (view.plays.empty()) {
        // Nothing to weigh.
        known_ = std::move(view);
        advice_.clear();
        return;
    }
    running_ = std::move(view);
    again_ = false;
    watcher_.setFuture(QtConcurrent::run([state = game_.State()] {
        return ai::PlayAdvice::For(state, Seat::Player, ai::MasterPlayer());
    }));
    busy_.start();
}

void Coach::Finished() {
    const SeatView weighed = std::move(*running_);
    running_.reset();
    busy_.stop();
    ShowBusy(false);
    const bool wantedAgain = again_;
    again_ = false;
    if (weighed == ViewNow()) {
        known_ = weighed;
        advice_ = watcher_.result();
        emit ready();
        return;
    }
    ++dropped_;
    if (wantedAgain) Want();
}

void Coach::ShowBusy(bool on) {
    if (on == busyShown_) return;
    busyShown_ = on;
    if (on) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace dominoes
