/*
 * Adds checks across time to the single-table check: each call compares the state with what the
 * previous call remembered and returns the problems as text. Calls must therefore follow one
 * session in order.
 */
#include "TableInvariants.h"

#include "TableCheck.h"

namespace dominoes::testing {

std::vector<std::string> TableInvariants::Check(const TableState& state) {
    // A cell is filled only by laying a tile, which lists it: the whole board is scanned when
    // the list has changed.
    const std::size_t laid = state.board.LaidCells().size();
    // lastLaid_ starts at the largest std::size_t, which no list reaches, so the first check scans
    // the whole board.
    std::vector<std::string> out = TableCheck::Problems(state, laid != lastLaid_);
    lastLaid_ = laid;
    CheckScores(state, out);
    // Once set, opened_ stays set, even after NewTable.
    if (TableCheck::AnyRecord(state) || state.GamePhase) {
        opened_ = true;
    } else if (opened_) {
        out.push_back("GamePhase is unset after the first opening");
    }
    return out;
}

void TableInvariants::CheckScores(const TableState& s, std::vector<std::string>& out) {
    // After a load the old scores are dropped, so this check only stores new ones: a total going
    // from 95 to 0 is then no problem.
    if (loads_ != nullptr && *loads_ != lastLoads_) {
        lastLoads_ = *loads_;
        haveScores_ = false;
    }
    const Scores now{s.Computer.CountPoints, s.Player.CountPoints,
                     s.Computer.TotalScore, s.Player.TotalScore};
    if (haveScores_) {
        const auto never_down = [&](int before, int after, const char* name) {
            if (after < before) {
                out.push_back(std::string(name) + " went down within a match from " +
                              std::to_string(before) + " to " + std::to_string(after));
            }
        };
        never_down(last_.computerCount, now.computerCount, "ComputerCountPoints");
        never_down(last_.playerCount, now.playerCount, "PlayerCountPoints");
        never_down(last_.computerTotal, now.computerTotal, "ComputerTotalScore");
        never_down(last_.playerTotal, now.playerTotal, "PlayerTotalScore");
    }
    last_ = now;
    haveScores_ = true;
}

}  // namespace dominoes::testing
