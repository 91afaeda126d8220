#pragma once

#include <memory>

#include "Outcome.h"
#include "TableState.h"
#include "Text.h"

namespace dominoes {

// What the steps of a click have come to so far, in order: the message boxes due, the events,
// the rebuilds of the table window. The click flow and its parts write here as they go; the
// game takes the whole outcome once the answer has run.
class OutcomeLog {
public:
    explicit OutcomeLog(const TableState& state) : state_(state) {}
    OutcomeLog(const OutcomeLog&) = delete;
    OutcomeLog& operator=(const OutcomeLog&) = delete;

    // Whether each message box and new table keeps a copy of the table as it stood then (the
    // window shows it behind the box); off, the outcome holds none.
    void KeepTables(bool keep) { keepTables_ = keep; }
    // Whether each event (a tile laid, a draw, a pass, a match end) keeps a copy of the table
    // as it stood just after it; off, the outcome holds no frames.
    void KeepFrames(bool keep) { keepFrames_ = keep; }
    bool KeepsFrames() const { return keepFrames_; }

    // The table as it stands, when tables are kept.
    std::shared_ptr<const TableState> TableNow() const;
    // A message box due now.
    void Say(TextId title, Text text);
    void Say(TextId title, TextId text) { Say(title, Text{text, 0}); }
    // An event, with the table just after it when frames are kept.
    void Event(Outcome::Step step);
    // A step that keeps no frame: a rebuild of the table window, a new deal ready, the help, ...
    void Add(Outcome::Step step) { out_.steps.push_back(std::move(step)); }

    bool Empty() const { return out_.Empty(); }
    // What the steps came to, in order; the log starts afresh.
    Outcome Take();
    // An outcome told and done with: its room is used again for the next one.
    void Recycle(Outcome&& done);

private:
    const TableState& state_;
    Outcome out_;
    bool keepTables_ = false;
    bool keepFrames_ = false;
};

}  // namespace dominoes
