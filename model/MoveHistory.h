#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "PublicMove.h"

namespace dominoes {

// The public moves of the match in the order they were made, from the deal on: every tile laid,
// every draw and every pass. The record covers the board's last tiles: `laidBefore` tiles lay
// on the board before its first move (0 when it begins with the deal; a game kept before the
// record was kept starts with every tile of its board there), and each Laid move is the next of
// the board's laid cells, in laying order, so laidBefore plus the Laid moves is always the
// number of tiles on the board.
//
// A match has at most 28 tiles laid, fewer draws than that, and passes at most two for each
// tile laid and two more (a pass is answered by a play or a pass of the other side, and two
// passes in a row end the match), well within the capacity. Should a record ever run full it
// starts again, empty, from the board as it stands, rather than lose its order.
class MoveHistory {
public:
    static constexpr int kCapacity = 128;

    // A record that begins with `laid` tiles already on the board (0..28).
    static MoveHistory StartingAt(int laid);
    // This record begun again, empty, with `laid` tiles already on the board (0..28); the room
    // of the old moves is written over as new ones come.
    void StartAt(int laid);

    void Laid(Seat seat, Version version, Board::Cell cell);
    void Drew(Seat seat, Version version);
    void Passed(Seat seat, Version version);

    std::span<const PublicMove> Moves() const { return {moves_.data(), static_cast<std::size_t>(count_)}; }
    int Count() const { return count_; }
    int LaidBefore() const { return laidBefore_; }
    // The tiles on the board the record accounts for: those before it and those it lays.
    int LaidCount() const;

    // Two records are the same when they hold the same moves after the same tiles.
    bool operator==(const MoveHistory& other) const;

private:
    void Note(const PublicMove& move);

    std::array<PublicMove, kCapacity> moves_{};
    int count_ = 0;
    int laidBefore_ = 0;
};

}  // namespace dominoes
