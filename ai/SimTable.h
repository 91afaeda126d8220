#pragma once

#include <array>
#include <cstdint>

#include "SideScoring.h"
#include "SimMatch.h"
#include "Tiles.h"

namespace dominoes::ai {

// One match at a table of more than two seats from some moment on, as the simulator holds it:
// the layout of the version, every hand as a tile set by place in turn order (the player 0, then
// to the right), the bone yard in drawing order, the Big Six count points by side, how many turns
// in a row ended in a pass, and the place to move. Plain data, copied for every playout.
template <class Layout>
struct SimTable {
    Layout layout;
    Seating seating = Seating::Four;
    int seats = 4;
    std::array<TileSet, 4> hands{};
    std::array<std::uint8_t, tiles::kCount> yard{};
    std::uint8_t yardNext = 0;
    std::uint8_t yardEnd = 0;
    std::array<int, 4> count{};
    int passesInRow = 0;
    int toMove = 1;

    // Plays the match to its end with the turns of the table: a seat draws while nothing fits
    // and the bone yard holds tiles, plays when something fits, and otherwise passes; the match
    // is blocked once every seat has passed in a row. players.Choose(place, table, playable)
    // returns a Move.
    template <class Players>
    SideResult PlayOut(bool fives, Players& players) {
        for (;;) {
            const int seat = toMove;
            TileSet& hand = hands[static_cast<std::size_t>(seat)];
            TileSet playable = hand & tiles::kTouching[layout.OpenPips()];
            while (playable == 0 && yardNext < yardEnd) {
                hand |= tiles::Bit(yard[yardNext++]);
                playable = hand & tiles::kTouching[layout.OpenPips()];
            }
            if (playable != 0) {
                const Move move = players.Choose(seat, *this, playable);
                hand &= ~tiles::Bit(move.tile);
                count[static_cast<std::size_t>(Seats::SideAt(seating, seat))] += layout.Play(move.tile, move.end);
                passesInRow = 0;
                if (hand == 0) return SideScoring::WentOut(fives, seating, seat, Pips(), count);
            } else if (++passesInRow == seats) {
                return SideScoring::Blocked(fives, seating, Pips(), count);
            }
            toMove = seat + 1 == seats ? 0 : seat + 1;
        }
    }

    // The pips left in each hand, by place.
    SideScoring::Pips Pips() const {
        SideScoring::Pips pips{};
        for (int i = 0; i < seats; ++i) pips[static_cast<std::size_t>(i)] = tiles::HandPips(hands[static_cast<std::size_t>(i)]);
        return pips;
    }
    // The hand of the seat that plays after `seat`.
    TileSet NextHand(int seat) const { return hands[static_cast<std::size_t>(seat + 1 == seats ? 0 : seat + 1)]; }
};

}  // namespace dominoes::ai
