#include "MatchRecorder.h"

#include "Game.h"

namespace dominoes {

MatchRecorder::MatchRecorder(Game& game) : game_(game) {
    game_.KeepFrames(true);
    game_.WatchAnswers([this](const Outcome& outcome) { Answered(outcome); });
}

void MatchRecorder::Begin() {
    running_.emplace();
    moveStarts_.clear();
}

void MatchRecorder::Trim() {
    const std::size_t standing = game_.MadeMoves().size();
    if (!running_ || standing > moveStarts_.size()) {
        // A table put back that was never seen here (the game taken up again): the match is
        // not recorded.
        running_.reset();
        moveStarts_.clear();
        whole_ = false;
        return;
    }
    if (standing < moveStarts_.size()) running_->moves.resize(moveStarts_[standing]);
    moveStarts_.resize(standing);
}

void MatchRecorder::Answered(const Outcome& outcome) {
    // Where this click's events begin in the record, once it has one.
    bool recorded = false;
    std::size_t clickStart = 0;
    std::size_t frame = 0;
    for (std::size_t i = 0; i < outcome.steps.size(); ++i) {
        const Outcome::Step& step = outcome.steps[i];
        if (std::holds_alternative<Outcome::Restored>(step)) {
            Trim();
            continue;
        }
        if (std::holds_alternative<Outcome::DealReady>(step)) {
            // A new deal: whatever ran is over; the next match is recorded from its start.
            running_.reset();
            moveStarts_.clear();
            whole_ = true;
            recorded = false;
            continue;
        }
        while (frame < outcome.frames.size() && outcome.frames[frame].step < i) ++frame;
        if (frame >= outcome.frames.size() || outcome.frames[frame].step != i) continue;
        RecordedMove move;
        if (const auto* laid = std::get_if<TileLaid>(&step)) {
            move.event = *laid;
            if (laid->opening) {
                whole_ = true;
                Begin();
                recorded = false;
            }
        } else if (const auto* drew = std::get_if<Outcome::Drew>(&step)) {
            move.event = *drew;
        } else if (const auto* passed = std::get_if<Outcome::Passed>(&step)) {
            move.event = *passed;
        } else if (const auto* ended = std::get_if<MatchEnded>(&step)) {
            move.event = *ended;
        } else {
            continue;
        }
        if (!running_) {
            // Events without an opening seen (a position arranged by hand) start a record too.
            if (!whole_) continue;
            Begin();
        }
        if (!recorded) {
            recorded = true;
            clickStart = running_->moves.size();
            move.before = outcome.before;
        }
        move.after = outcome.frames[frame].table;
        running_->moves.push_back(std::move(move));
        if (std::holds_alternative<MatchEnded>(step)) {
            finished_ = std::move(running_);
            running_.reset();
            moveStarts_.clear();
            recorded = false;
        }
    }
    // A click that stands as a move to take back keeps where its events begin.
    if (running_ && recorded && game_.MadeMoves().size() == moveStarts_.size() + 1) {
        moveStarts_.push_back(clickStart);
    }
}

}  // namespace dominoes
