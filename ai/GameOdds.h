#pragma once

#include <cstdint>
#include <span>

#include "Options.h"

namespace dominoes::ai {

// The chance to win a game that goes on after a match, from the two totals. A game is a run of
// matches; the chance is worked out once per version and hand size by going backwards over all
// pairs of totals up to the limit, with the outcomes of a match as the simulator's own matches
// between two greedy sides give them (MatchOutcomeTable). In Big Six the winner of a match opens
// the next one, which is worth something; the chance knows who opens.
class GameOdds {
public:
    enum class Opener : std::uint8_t { Own, Other, HighestDouble };

    // One kind of match outcome seen from the side that opened it, and how often it came up.
    struct Outcome {
        std::int16_t openerScore;
        std::int16_t otherScore;
        std::int8_t winner;  // 0 the opener, 1 the other side, -1 nobody
        std::uint32_t count;
    };

    // The chance that the side with `own` wins the game against `other`, both totals at or below
    // `limit`, before the next match is dealt.
    static double WinChance(Version version, HandSize handSize, int limit, int own, int other,
                            Opener opener);

    // The outcomes the chances are built from, for a version and hand size.
    static std::span<const Outcome> Outcomes(Version version, HandSize handSize);
};

}  // namespace dominoes::ai
