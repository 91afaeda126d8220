#pragma once

#include <optional>

#include "DecisionTimes.h"
#include "NullView.h"

namespace dominoes::bench {

// The arena's view: answers every message box at once (NullView) and keeps, from the game's
// events, how the first game ended. When given times, it also keeps the processor time of each
// of the computer's turns, from the player's play or pass to the computer's play or pass: the
// engine's whole answer, for the skills that choose inside the engine.
class ArenaView : public NullView {
public:
    void TimeComputerTurns(DecisionTimes* times) { times_ = times; }

    void OnGameEnded(const GameEnded& event) override {
        NullView::OnGameEnded(event);
        if (!ended) ended = event;
    }
    void OnTileLaid(const TileLaid& event) override {
        if (event.seat == Seat::Player) {
            PlayerMoved();
        } else if (!event.opening) {
            ComputerMoved();
        }
    }
    void OnPass(Seat seat) override {
        if (seat == Seat::Player) {
            PlayerMoved();
        } else {
            ComputerMoved();
        }
    }

    std::optional<GameEnded> ended;

private:
    void PlayerMoved() {
        if (times_ != nullptr) start_ = DecisionTimes::Now();
    }
    void ComputerMoved() {
        if (times_ != nullptr && start_) times_->Add(DecisionTimes::Now() - *start_);
        start_.reset();
    }

    DecisionTimes* times_ = nullptr;
    std::optional<double> start_;
};

}  // namespace dominoes::bench
