#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "GameEvents.h"

namespace dominoes {

struct TableState;

// What the status line says of a click at a table of more than two seats: every move of the
// other seats in the order they were made, each in one sentence that names its seat ("Across
// drew 2 dominoes and laid 3-3 below 3-5."), and the end of a match and of a game by side. A
// seat's draws of one turn and the tile it then lays, or its pass, are one move. A pass that a
// message box tells ("Left Must Pass!") is shown on the line but not told to a screen reader
// again.
class SeatNarration {
public:
    // A sentence of the line, and what of it a reader is told (empty: a box tells it).
    struct Said {
        QString shown;
        QString spoken;
    };

    void Clear() { moves_.clear(); }
    void Drew(Seat seat, int count);
    void Laid(const TileLaid& laid);
    void Passed(Seat seat);
    // A message box told that this seat passes.
    void PassTold(Seat seat);
    bool Empty() const { return moves_.empty(); }
    // How many moves were heard in the click so far.
    int Moves() const { return static_cast<int>(moves_.size()); }

    // The moves in order, on the table `state` (where each tile went).
    std::vector<Said> Sentences(const TableState& state) const;

    // The match's end by side: who won and scored, or nobody; the score alone once a box named
    // the winner.
    static QString MatchSentence(const MatchEnded& ended);
    static QString ScoreSentence(const MatchEnded& ended);
    // What every seat still held while the table of a match's end is shown, the others first
    // in turn order, then yours.
    static QString HeldSentences(const TableState& state);
    static QString GameSentence(const GameEnded& ended);

private:
    struct Move {
        Seat seat = Seat::Computer;
        int draws = 0;
        std::optional<TileLaid> laid;
        bool passed = false;
        bool passTold = false;
        bool Done() const { return laid.has_value() || passed; }
    };
    // The move the seat's next event belongs to: its open move, else a new one.
    Move& Open(Seat seat);

    std::vector<Move> moves_;
};

}  // namespace dominoes
