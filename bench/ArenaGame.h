#pragma once

#include <cstdint>
#include <optional>

#include "ArenaSide.h"
#include "DecisionTimes.h"
#include "GameEvents.h"
#include "MasterSearch.h"
#include "Options.h"

namespace dominoes::bench {

// One whole game through the real engine, to the game limit, between two sides: the engine's
// own computer with its skill set through the menus (Greedy in the Master slot), and the
// player's seat played by clicks (PlayerSeat). The version and hand size are chosen through
// the menus too; a new game is started from them. The engine's random source and the player's
// picks are seeded, so a seed plays the same game again.
class ArenaGame {
public:
    struct Setup {
        Version version = Version::Classic;
        HandSize handSize = HandSize::Seven;
        ArenaSide player = ArenaSide::Expert;
        ArenaSide computer = ArenaSide::Master;
        // How the Master searches, on either seat (the seer too).
        ai::SearchSettings master;
        // The budget and random plays of Previous (SearchSettings::Previous() on it): the
        // previous Master's own unless set apart.
        ai::SearchSettings yardstick = ai::SearchSettings::Previous();
    };
    // The time of each seat's decisions.
    struct Times {
        DecisionTimes player;
        DecisionTimes computer;
    };

    // Plays the game of `seed`; nothing when it did not end within a bound of clicks or the
    // player could not click.
    static std::optional<GameEnded> Play(const Setup& setup, std::uint32_t seed, Times& times);
};

}  // namespace dominoes::bench
