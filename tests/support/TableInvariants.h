#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "TableState.h"

namespace dominoes::testing {

// Checks a table state for the facts that no click sequence may break, and returns what is
// broken in plain words (empty when the table is sound):
// - each of the 28 tiles is in exactly one place: a hand, the bone yard, or the board with one
//   record (a tile still face down during picking lies in the bone yard);
// - every filled cell has exactly one record, whose cell key names it and whose pips and kind
//   match its picture, and no record names an empty cell;
// - a hand slot holds a tile exactly when its control is shown, and shows that tile;
// - after picking, the pass button is shown exactly when the bone yard is empty, and the bone
//   yard picture exactly when it is not;
// - the shown labels tell the truth: lblLeft the bone yard count, the score panel the count
//   points of the match and the game totals;
// - within a match, count points and game totals never go down;
// - once a match has been opened, GamePhase is 1, 2 or 3 (and 1 while tiles lie on the board).
//
// The checker is stateful: it remembers the scores of the last check to compare with. It learns
// that a new table was loaded (a new match or a new game, where scores may start again) from a
// load counter it follows, such as RecordingView::tableLoads, or from NewTable().
class TableInvariants {
public:
    TableInvariants() = default;
    explicit TableInvariants(const int& tableLoads)
        : loads_(&tableLoads), lastLoads_(tableLoads) {}

    std::vector<std::string> Check(const TableState& state);

    // The next check starts a new match: the scores are not compared with the last ones.
    void NewTable() { haveScores_ = false; }

private:
    struct Scores {
        int computerCount = 0;
        int playerCount = 0;
        int computerTotal = 0;
        int playerTotal = 0;
    };

    void CheckScores(const TableState& s, std::vector<std::string>& out);
    void CheckPhase(const TableState& s, std::vector<std::string>& out);

    const int* loads_ = nullptr;
    int lastLoads_ = 0;
    bool haveScores_ = false;
    Scores last_;
    bool opened_ = false;
    std::size_t lastLaid_ = static_cast<std::size_t>(-1);
};

}  // namespace dominoes::testing
