#pragma once

#include <array>
#include <cstdint>

#include "Options.h"
#include "Scoring.h"
#include "Tiles.h"

namespace dominoes::ai {

// One match from some moment on, as the simulator holds it: the layout of the version, both
// hands as tile sets (index 0 the player, 1 the computer), the bone yard in drawing order, the
// Big Six count points, the computer's pass flag and the side to move. Plain data, copied for
// every playout; nothing in it allocates.
template <class Layout>
struct SimMatch {
    Layout layout;
    std::array<TileSet, 2> hands{};
    std::array<std::uint8_t, tiles::kCount> yard{};
    std::uint8_t yardNext = 0;
    std::uint8_t yardEnd = 0;
    std::array<int, 2> count{};
    bool computerPassed = false;
    int toMove = tiles::kPlayer;

    int YardLeft() const { return yardEnd - yardNext; }

    // Plays the match to its end with the turns of the game: a side draws while nothing fits
    // and the bone yard holds tiles, plays when something fits, and otherwise passes. A draw
    // or a play of the computer clears its pass flag; the match is blocked when the player
    // passes while the computer's last turn ended in a pass. `players` chooses the plays:
    // players.Choose(seat, match, playable) returns a Move; players.Drew(seat, match) and
    // players.Passed(seat, match) hear of draws and passes.
    template <class Players>
    MatchResult PlayOut(Version version, Players& players);
};

// A play in the simulator: a tile and the index of the end it goes to.
struct Move {
    int tile = -1;
    int end = -1;
};

template <class Layout>
template <class Players>
MatchResult SimMatch<Layout>::PlayOut(Version version, Players& players) {
    for (;;) {
        const int seat = toMove;
        TileSet& hand = hands[static_cast<std::size_t>(seat)];
        TileSet playable = hand & tiles::kTouching[layout.OpenPips()];
        while (playable == 0 && yardNext < yardEnd) {
            hand |= tiles::Bit(yard[yardNext++]);
            if (seat == tiles::kComputer) computerPassed = false;
            players.Drew(seat, *this);
            playable = hand & tiles::kTouching[layout.OpenPips()];
        }
        if (playable != 0) {
            const Move move = players.Choose(seat, *this, playable);
            hand &= ~tiles::Bit(move.tile);
            count[static_cast<std::size_t>(seat)] += layout.Play(move.tile, move.end);
            if (seat == tiles::kComputer) computerPassed = false;
            if (hand == 0) {
                return Scoring::WentOut(version, seat,
                                        tiles::HandPips(hands[static_cast<std::size_t>(1 - seat)]),
                                        count);
            }
        } else {
            players.Passed(seat, *this);
            if (seat == tiles::kComputer) {
                computerPassed = true;
            } else if (computerPassed) {
                return Scoring::Blocked(version, {tiles::HandPips(hands[0]), tiles::HandPips(hands[1])},
                                        count);
            }
        }
        toMove = 1 - seat;
    }
}

}  // namespace dominoes::ai
