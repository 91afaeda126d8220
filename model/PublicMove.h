#pragma once

#include <cstdint>

#include "Board.h"
#include "Options.h"

namespace dominoes {

// One move of a match as both sides see it made: a tile laid (by which seat, in which cell; the
// opening tile too, by its opener), a tile drawn from the bone yard (by which seat; never which
// tile, which only the drawing side sees) or a pass, with the version in force then. The cell
// is the laid tile's for Laid and {0, 0} for the others.
struct PublicMove {
    enum class Kind : std::uint8_t { Laid = 1, Drew = 2, Passed = 3 };
    Kind kind = Kind::Laid;
    Seat seat = Seat::Player;
    Version version = Version::Classic;
    Board::Cell cell{0, 0};

    bool operator==(const PublicMove&) const = default;
};

}  // namespace dominoes
