#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "GameEvents.h"
#include "Outcome.h"
#include "TableState.h"

namespace dominoes {

class Game;

// One event of a recorded match, with the table just after it; a play also keeps the table it
// was chosen on (the table before the click that made it).
struct RecordedMove {
    std::variant<TileLaid, Outcome::Drew, Outcome::Passed, MatchEnded> event;
    std::shared_ptr<const TableState> after;
    std::shared_ptr<const TableState> before;
};

// A match from its first event to its end, in the order things happened.
struct MatchRecord {
    std::vector<RecordedMove> moves;
};

// Records the matches played on a game: it watches the game's answers (with the table after
// each event kept) and writes each event of the match running down. A move taken back takes
// its events out of the record, a move made again puts them back; a new game drops the match
// running. A match end closes the record, which is then kept as the last finished match until
// the next one ends. A match taken up from the kept game, whose first moves were not seen, is
// not recorded.
class MatchRecorder {
public:
    explicit MatchRecorder(Game& game);
    MatchRecorder(const MatchRecorder&) = delete;
    MatchRecorder& operator=(const MatchRecorder&) = delete;

    // The game has answered a click (called by the game itself once watching).
    void Answered(const Outcome& outcome);

    const std::optional<MatchRecord>& LastFinished() const { return finished_; }
    // The match running, as far as it has been recorded; none when it is not being recorded.
    const MatchRecord* Running() const { return running_ ? &*running_ : nullptr; }

private:
    void Begin();
    // Takes the events of the moves taken back out of the record.
    void Trim();

    Game& game_;
    std::optional<MatchRecord> running_;
    // Where the events of each move that can be taken back begin in the record.
    std::vector<std::size_t> moveStarts_;
    // Whether a match without an opening seen may still be recorded: not once a table was put
    // back that was never seen here, until the next deal.
    bool whole_ = true;
    std::optional<MatchRecord> finished_;
};

}  // namespace dominoes
