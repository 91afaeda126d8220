#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ArenaSide.h"
#include "DecisionTimes.h"
#include "GameEvents.h"
#include "MasterSearch.h"
#include "Options.h"

namespace dominoes::bench {

// One whole game at a table of more than two seats through the real engine, to the game limit:
// each seat played by a side of its own (ArenaSide): the player's seat by clicks (PlayerSeat),
// every other seat by the engine's computer at that side's skill, through that side's strategy
// where it chooses through one (Game::PlaySeatWith). The version, the hand size and the table
// are chosen through the menus, and a new game is started from them. The engine's random source
// and the player's picks are seeded, so a seed plays the same game again.
class TableArenaGame {
public:
    struct Setup {
        Version version = Version::Classic;
        HandSize handSize = HandSize::Five;
        Seating seating = Seating::Partners;
        // By seat: You, Right, Across, Left (Seat's numbers).
        std::array<ArenaSide, 4> sides{ArenaSide::Master, ArenaSide::Greedy, ArenaSide::Master, ArenaSide::Greedy};
        ai::SearchSettings master;
    };

    // Plays the game of `seed`; nothing when it did not end within a bound of clicks. The
    // processor time of each seat's decisions with two plays or more goes to `times`, by seat.
    static std::optional<GameEnded> Play(const Setup& setup, std::uint32_t seed, std::array<DecisionTimes, 4>& times);
};

}  // namespace dominoes::bench
