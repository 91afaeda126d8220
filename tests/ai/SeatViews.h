#pragma once

#include <cstdint>
#include <vector>

#include "Game.h"
#include "SeatView.h"

namespace dominoes::testing {

// Seat views of real tables for the tests of the Master player, built by the engine.
class SeatViews {
public:
    // The view of the computer seat, with the chooser's seed set to `seed`.
    static SeatView ComputerView(const Game& game, std::uint64_t seed);

    // Every play the engine allows a seat (the computer unless told) for the tiles of `hand`
    // (slots 1..28), in slot then ledger order, as if it held them. The table is not changed.
    static std::vector<LegalPlay> EnginePlays(const Game& game, const HandTiles& hand,
                                              Seat seat = Seat::Computer);

    // The mask of the tiles in a hand.
    static TileSet TilesOf(const HandTiles& hand);
};

}  // namespace dominoes::testing
