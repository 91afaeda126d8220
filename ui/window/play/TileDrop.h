#pragma once

#include <optional>
#include <vector>

#include "Board.h"
#include "LegalPlay.h"

namespace dominoes {

// A tile of the hand dropped on the play field stands for the two clicks of a play: a free cell
// that chooses a laid tile, then the tile. Dropped on the cell where one of its legal plays would
// lie, or on the laid tile that play goes against, the cell clicked is one that chooses that
// laid tile, so that the tile lands where it was dropped; dropped on any other free cell beside
// a laid tile, that cell is clicked, as the mouse would (and the game may refuse the tile there,
// as it refuses the clicks); anywhere else it stands for nothing.
class TileDrop {
public:
    struct Aim {
        Board::Cell click;              // the cell clicked first
        std::optional<LegalPlay> play;  // what the two clicks lay, where the tile fits
    };

    // What a drop of the tile of `slot` on `dropped` stands for, given the player's legal plays.
    static std::optional<Aim> At(const Board& board, const std::vector<LegalPlay>& plays, int slot,
                                 Board::Cell dropped);
    // The cells where the tile of `slot` would lie, one for each legal play a drop can make.
    static std::vector<Board::Cell> Landings(const Board& board, const std::vector<LegalPlay>& plays, int slot);
};

}  // namespace dominoes
