#pragma once

#include <string>
#include <vector>

#include "TableState.h"

namespace dominoes {

// The facts that hold for every table the game can reach, checked on one table state alone.
// The saved-game loader refuses a table that breaks any of them; the tests and the fuzzers
// check every table they reach with the same code. Problems are told in plain words (none when
// the table is sound):
// - each of the 28 tiles is in exactly one place: a hand, the bone yard, or the board with one
//   record (a tile still face down during picking lies in the bone yard);
// - the table holds the seats of its seating and no other, each side's scores on its lead seat
//   (Seats::LeadOf), and the seat to move and the next opener are seats of the table;
// - every filled cell has exactly one ledger entry, which lies there as the board shows it,
//   and no ledger entry names an empty cell or one off the board;
// - once a match has been opened GamePhase is 1, 2 or 3, and 1 while tiles lie on the board;
// - the record of public moves lays the board's tiles in the order the board lists them, after
//   the tiles that lay there before it began, every move by a seat of the table.
class TableCheck {
public:
    // With `scanWholeBoard` every cell is looked at, so that no filled cell escapes the list
    // of laid cells; without it only the listed cells are (enough while the list is unchanged).
    static std::vector<std::string> Problems(const TableState& state, bool scanWholeBoard = true);

    // True when the ledger holds at least one record: a match has been opened.
    static bool AnyRecord(const TableState& state);
};

}  // namespace dominoes
