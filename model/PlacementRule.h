#pragma once

#include <cstdint>
#include <span>

namespace dominoes {

// One row of a placement rule table. A row holds when the probed neighbour cell of the end
// tile E is empty, lies inside the row's cell range, and E and the tile T meet the row's
// conditions; the tile is then laid in the row's order of pips, lying or upright. The rows of each version are in
// PlacementRows.h; the engine's placement (rules/Placement) and the Master's simulator (ai/)
// both read them through these conditions.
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
    // The laid tile's pips: the other pip then the matching pip, or the reverse.
    enum class Order : std::uint8_t { OtherFirst, MatchFirst };

    Side side;
    EndTile end;
    Tile tile;
    Order order;
    bool lying;  // the tile lies across the row; otherwise it stands upright
    // Cell range of the probed cell, inclusive.
    std::int8_t minColumn = 0;
    std::int8_t maxColumn = 55;
    std::int8_t minRow = 0;
    std::int8_t maxRow = 55;

    // Whether an end tile meets a condition: lying (kind 7) or upright (kind 8), a double or
    // not, the spinner or not. A tile of another kind is neither lying nor upright.
    static constexpr bool EndHolds(EndTile condition, bool lying, bool upright, bool isDouble,
                                   bool isSpinner) {
        switch (condition) {
            case EndTile::Any: return true;
            case EndTile::Lying: return lying;
            case EndTile::Upright: return upright;
            case EndTile::LyingDouble: return lying && isDouble;
            case EndTile::UprightDouble: return upright && isDouble;
            case EndTile::LyingNotDouble: return lying && !isDouble;
            case EndTile::UprightNotDouble: return upright && !isDouble;
            case EndTile::Spinner: return isSpinner;
        }
        return false;
    }

    static constexpr bool TileHolds(Tile condition, bool isDouble) {
        switch (condition) {
            case Tile::Any: return true;
            case Tile::Double: return isDouble;
            case Tile::NotDouble: return !isDouble;
        }
        return false;
    }

    // Whether the probed cell lies in the row's cell range.
    constexpr bool Covers(int column, int row) const {
        return column >= minColumn && column <= maxColumn && row >= minRow && row <= maxRow;
    }
};

// The rows of one version, in the order they are tried.
using RuleTable = std::span<const PlacementRule>;

}  // namespace dominoes
