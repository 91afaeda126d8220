/*
 * Collects problem texts for one state after another; an empty list means none was found. Each
 * check leaves its scores and laid count behind for the next, so one checker must see the states
 * of a session in order.
 */
#include "TableInvariants.h"

#include "TableCheck.h"

namespace dominoes::testing {

std::vector<std::string> TableInvariants::Check(const TableState& state) {
    // A cell is filled only by laying a tile, which lists it: the whole board is scanned when
    // the list has changed.
    const std::size_t laid = state.board.LaidCells().size();
    // lastLaid_ starts at the largest size_t, which no board reaches, so the first check scans the
    // whole board.
    std::vector<std::string> out = TableCheck::Problems(state, laid != lastLaid_);
    lastLaid_ = laid;
    CheckScores(state, out);
    if (TableCheck::AnyRecord(state) || state.GamePhase) {
        // Stays set from here on, even through NewTable. Before the first opening an unset
        // GamePhase is not reported.
        opened_ = true;
    } else if (opened_) {
        out.push_back("GamePhase is unset after the first opening");
    }
    return out;
}

void TableInvariants::CheckScores(const TableState& s, std::vector<std::string>& out) {
    if (loads_ != nullptr && *loads_ != lastLoads_) {
        lastLoads_ = *loads_;
        haveScores_ = false;
    }
    Scores now;
    now.seating = s.Players;
    for (const Seat seat : s.SeatsInPlay()) {
        now.count[static_cast<std::size_t>(seat)] = s.Of(seat).CountPoints;
        now.total[static_cast<std::size_t>(seat)] = s.Of(seat).TotalScore;
    }
    // After a change of seating the same index may stand for another side, so the scores are not
    // compared.
    if (haveScores_ && now.seating != last_.seating) {
        out.push_back("the table was seated anew within a match");
    } else if (haveScores_) {
        const auto never_down = [&](int before, int after, const std::string& name) {
            if (after < before) {
                out.push_back(name + " went down within a match from " + std::to_string(before) + " to " +
                              std::to_string(after));
            }
        };
        for (const Seat seat : s.SeatsInPlay()) {
            const auto i = static_cast<std::size_t>(seat);
            // The two-seat table's names, as the state line prints them.
            const std::string name = s.Players == Seating::Two ? (seat == Seat::Player ? "Player" : "Computer")
                                                                : std::string(Seats::Name(seat)) + "'s ";
            never_down(last_.count[i], now.count[i], name + "CountPoints");
            never_down(last_.total[i], now.total[i], name + "TotalScore");
        }
    }
    // Stored even after a problem, so a drop from 40 to 35 is reported once and 35 is the new
    // floor.
    last_ = now;
    haveScores_ = true;
}

}  // namespace dominoes::testing
