#pragma once

#include <array>
#include <cstdint>

#include "SeatView.h"

namespace dominoes::ai {

// One play of the other side, as the deciding seat saw it made: the tile it laid, the tiles
// that would also have fitted then (the laid tile left out), the fives points each fitting tile
// would have scored at its best end, and how many tiles that side has drawn since. A side that
// plays well tends to lay a tile that scores, or a heavy one, when it has the choice, so a deal
// that gave it such a tile then, still held now, is the less likely the more it would have
// preferred that tile.
struct PlayClue {
    std::int8_t tile = -1;
    TileSet fitted = 0;  // other tiles that fitted then
    // Tiles the side is known to have held then, besides the one laid: tiles it laid later that
    // fitted then, with no draw between.
    TileSet heldThen = 0;
    std::uint8_t drawsSince = 0;
    std::array<std::uint8_t, 28> points{};  // fives points of each fitting tile (Big Six)
    bool operator==(const PlayClue&) const = default;
};

}  // namespace dominoes::ai
