#pragma once

#include <cstdint>
#include <span>

namespace dominoes {

// One row of a placement rule table. A row holds when the probed neighbour cell of the end
// tile E is empty, lies inside the row's cell range, and E and the tile T meet the row's
// conditions; the tile is then laid with the row's picture.
struct PlacementRule {
    enum class Side : std::uint8_t { Left, Right, Above, Below };
    enum class EndTile : std::uint8_t {
        Any,
        Lying,             // kind 7
        Upright,           // kind 8
        LyingDouble,
        UprightDouble,
        LyingNotDouble,
        UprightNotDouble,
        Spinner,           // the record in OpenEnds(1), any kind
    };
    enum class Tile : std::uint8_t { Any, Double, NotDouble };
    // The picture's two digits: the other pip then the matching pip, or the reverse.
    enum class Order : std::uint8_t { OtherFirst, MatchFirst };

    Side side;
    EndTile end;
    Tile tile;
    Order order;
    bool lying;  // "h.ico" picture, kind 7; otherwise ".ico", kind 8
    // Cell range of the probed cell, inclusive.
    std::int8_t minColumn = 0;
    std::int8_t maxColumn = 55;
    std::int8_t minRow = 0;
    std::int8_t maxRow = 55;
};

using RuleTable = std::span<const PlacementRule>;

// The tables of the three versions, rows in the order they are tried.
RuleTable ClassicRules();
RuleTable BigSixRules();
RuleTable EndToEndRules();

}  // namespace dominoes
