/*
 * Keeps the moves in a fixed array: Laid, Drew and Passed append through Note, which restarts a
 * full record and carries its laid tiles over as a count.
 */
#include "MoveHistory.h"

#include <algorithm>

namespace dominoes {

MoveHistory MoveHistory::StartingAt(int laid) {
    MoveHistory history;
    history.StartAt(laid);
    return history;
}

void MoveHistory::StartAt(int laid) {
    count_ = 0;
    laidBefore_ = std::clamp(laid, 0, 28);
}

// Compares only the moves in use: StartAt leaves old ones in the array past count_, and those must
// not make equal records differ.
bool MoveHistory::operator==(const MoveHistory& other) const {
    const auto moves = Moves();
    const auto others = other.Moves();
    return laidBefore_ == other.laidBefore_ && std::equal(moves.begin(), moves.end(), others.begin(), others.end());
}

void MoveHistory::Laid(Seat seat, Version version, Board::Cell cell) {
    Note(PublicMove{PublicMove::Kind::Laid, seat, version, cell});
}

void MoveHistory::Drew(Seat seat, Version version) {
    Note(PublicMove{PublicMove::Kind::Drew, seat, version, {0, 0}});
}

void MoveHistory::Passed(Seat seat, Version version) {
    Note(PublicMove{PublicMove::Kind::Passed, seat, version, {0, 0}});
}

int MoveHistory::LaidCount() const {
    const auto moves = Moves();
    return laidBefore_ + static_cast<int>(std::count_if(moves.begin(), moves.end(), [](const PublicMove& m) {
               return m.kind == PublicMove::Kind::Laid;
           }));
}

void MoveHistory::Note(const PublicMove& move) {
    // LaidCount() is worked out before StartAt clears count_: with laidBefore_ 3 and 20 Laid moves
    // among the 128, the record restarts at 23 and this move takes slot 0.
    if (count_ == kCapacity) StartAt(LaidCount());
    moves_[static_cast<std::size_t>(count_++)] = move;
}

}  // namespace dominoes
