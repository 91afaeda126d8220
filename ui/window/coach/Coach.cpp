/*
 * Holds the Master's advice for one position at a time and checks it against the player's view of
 * the table whenever it is asked for. Want starts a weighing in the background, and Finished takes
 * the result on the window's thread, where it is either kept or dropped. One weighing runs at a
 * time.
 */
#include "Coach.h"

#include <QGuiApplication>

#include "Game.h"
#include "MasterPlayer.h"
#include "SeatViewBuilder.h"

namespace dominoes {

Coach::Coach(const Game& game, QObject* parent) : QObject(parent), game_(game) {
    busy_.setSingleShot(true);
    busy_.setInterval(kBusyAfterMs);
    connect(&busy_, &QTimer::timeout, this, [this] { ShowBusy(true); });
}

// The weighing works on its own copy of the table; the runner lets it finish before it goes.
Coach::~Coach() { ShowBusy(false); }

SeatView Coach::ViewNow() const { return SeatViewBuilder::Build(game_.State(), Seat::Player); }

const Coach::Advice* Coach::Known() const {
    return known_ && *known_ == ViewNow() ? &advice_ : nullptr;
}

void Coach::Want() {
    SeatView view = ViewNow();
    if (known_ && *known_ == view) return;
    if (running_) {
        // The position already being weighed needs no second run. For another one a flag is
        // enough, because Finished calls Want, which reads the table afresh.
        if (!(*running_ == view)) again_ = true;
        return;
    }
    if (view.plays.empty()) {
        // Nothing to weigh.
        known_ = std::move(view);
        // Known now answers with an empty list, not with null.
        advice_.clear();
        return;
    }
    running_ = view;
    again_ = false;
    jobs_.Run([this, view = std::move(view), state = game_.State()](const JobRunner::Channel& channel) {
        Advice advice = ai::PlayAdvice::For(state, Seat::Player, ai::MasterPlayer());
        channel.Post([this, view, advice = std::move(advice)]() mutable {
            Finished(std::move(view), std::move(advice));
        });
    });
    busy_.start();
}

void Coach::Finished(SeatView weighed, Advice advice) {
    running_.reset();
    busy_.stop();
    ShowBusy(false);
    const bool wantedAgain = again_;
    again_ = false;
    if (weighed == ViewNow()) {
        known_ = std::move(weighed);
        advice_ = std::move(advice);
        emit ready();
        return;
    }
    ++dropped_;
    if (wantedAgain) Want();
}

void Coach::ShowBusy(bool on) {
    // Qt stacks override cursors, so each one set needs exactly one restore. This check keeps them
    // paired when the state is asked for twice.
    if (on == busyShown_) return;
    busyShown_ = on;
    if (on) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace dominoes
