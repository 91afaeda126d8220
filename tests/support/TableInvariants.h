#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "TableState.h"

namespace dominoes::testing {

// The engine's table check (TableCheck) followed through a session, with what one table alone
// cannot tell: within a match, count points and game totals never go down (every side's, at a
// table of more seats, and a table is seated anew only with a new game), and once a match has
// been opened GamePhase stays set.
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
    // By seat (Seat's numbers): each side's scores are on its lead seat.
    struct Scores {
        Seating seating = Seating::Two;
        std::array<int, 4> count{};
        std::array<int, 4> total{};
    };

    void CheckScores(const TableState& s, std::vector<std::string>& out);

    const int* loads_ = nullptr;
    int lastLoads_ = 0;
    bool haveScores_ = false;
    Scores last_;
    bool opened_ = false;
    std::size_t lastLaid_ = static_cast<std::size_t>(-1);
};

}  // namespace dominoes::testing
