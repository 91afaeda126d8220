/*
 * Leaves views and legal plays to the engine and adds what the tests choose: the seed, and a hand
 * to try in place of the seat's own.
 */
#include "SeatViews.h"

#include "LegalPlays.h"
#include "SeatViewBuilder.h"

namespace dominoes::testing {

SeatView SeatViews::ComputerView(const Game& game, std::uint64_t seed) {
    SeatView view = SeatViewBuilder::Build(game.State(), Seat::Computer);
    view.seed = seed;
    return view;
}

std::vector<LegalPlay> SeatViews::EnginePlays(const Game& game, const HandTiles& hand,
                                              Seat seat) {
    // The hand is replaced in a copy, so the search and the points both see it while the game
    // stays const.
    TableState held = game.State();
    held.Of(seat).Hand = hand;
    std::vector<LegalPlay> plays;
    LegalPlays::ForEach(held, seat, [&](const LegalPlay& play) {
        plays.push_back(play);
        plays.back().points = LegalPlays::PointsOf(held, play);
        return true;
    });
    return plays;
}

TileSet SeatViews::TilesOf(const HandTiles& hand) {
    TileSet tiles = 0;
    for (std::size_t k = 1; k <= 28; ++k) {
        if (hand[k]) tiles |= hand[k]->Bit();
    }
    return tiles;
}

}  // namespace dominoes::testing
