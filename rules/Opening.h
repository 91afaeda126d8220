#pragma once

#include <optional>

#include "TableState.h"

namespace dominoes {

// The opening tile of a match on the centre cell: the highest double of either hand, or in Big
// Six the tile of the side that won the last match (the player's free choice, the computer's
// highest tile).
class Opening {
public:
    explicit Opening(TableState& state) : state_(state) {}

    // The seat holding the highest double among hand slots 1..9 of every hand at the table (the
    // double blank counts only when nobody holds another double), and that double; nothing when
    // nobody holds one.
    struct Lead {
        Seat seat;
        Tile openingDouble;  // six-six down to the double blank
    };
    std::optional<Lead> FindHighestDouble() const;
    // Lays the leading double on the centre cell, takes it from its hand and records it;
    // returns the hand slot it came from.
    int LayHighestDouble(const Lead& lead);

    // Lays the tile of the player's slot k as the opening tile of the match; returns the tile.
    Tile LayPlayerOpening(int k);
    // Sorts the computer's hand (or another computer seat's) and lays its first (highest) tile
    // as the opening tile, or the tile `chosen` when one is given; returns the tile and its slot.
    struct Laid {
        Tile tile;
        int slot = 0;
    };
    Laid LayComputerOpening(const Tile* chosen = nullptr, Seat seat = Seat::Computer);
    // How a tile lies as a match's chosen opening: a double upright, any other tile lying.
    static Face OpeningFace(Tile tile);

    // The play field set up for a new match: cell sizes, shown, scrolled to the centre.
    void SetUpPlayField();
    // The bone yard count shown under the bone yard (none when no tile is left to draw).
    void ShowBoneYardCount();

private:
    // Records the opening tile laid at the cursor: a double (upright) into entry 1, any other
    // tile (lying) into entry 2, for entry 1 waits for the spinner.
    void RecordOpeningTile(Face face);

    TableState& state_;
};

}  // namespace dominoes
