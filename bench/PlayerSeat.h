#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "ArenaSide.h"
#include "DecisionTimes.h"
#include "Game.h"
#include "TimedStrategy.h"

namespace dominoes::bench {

// The player's seat in the arena, played by clicks as a person makes them. While picking it
// turns up a face-down tile at random (its own seeded generator). On its turn it plays when it
// can, clicking a free cell that chooses the laid tile and then the hand tile; it draws only
// when nothing fits and passes when it must. Its choices: Beginner the first legal play (hand
// slot, then ledger order), Expert the play of its highest-numbered tile (then ledger order),
// Master and Greedy their strategy's choice from the view the engine builds for the player's
// seat. A Big Six opening of the player is chosen the same way among the hand's tiles.
class PlayerSeat {
public:
    // `strategy` is used for Master and Greedy; the times of decisions with two plays or more
    // go to `times`.
    PlayerSeat(Game& game, ArenaSide side, SeatStrategy& strategy, std::uint64_t pickSeed,
               DecisionTimes& times);

    // One click, or one play (a cell, then a hand tile). False when nothing could be clicked.
    bool Step();

private:
    bool Pick();
    bool Open();
    bool Play();
    // The index of the play to make among `plays` (Beginner and Expert).
    static std::size_t ChooseByRule(ArenaSide side, const std::vector<LegalPlay>& plays);

    Game& game_;
    ArenaSide side_;
    TimedStrategy strategy_;
    DecisionTimes& times_;
    std::mt19937_64 pick_;
};

}  // namespace dominoes::bench
