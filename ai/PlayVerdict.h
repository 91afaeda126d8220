#pragma once

#include <optional>
#include <vector>

#include "GameEvents.h"
#include "LegalPlay.h"
#include "MasterPlayer.h"
#include "TableState.h"

namespace dominoes::ai {

// The Master's opinion of a play a seat made: its chance to win the game with the best play
// before it, with the play made, and the play it prefers when that is another. Weighed by
// PlayAdvice, from the seat's view alone.
struct PlayVerdict {
    enum class Mark { None, Mistake, Blunder };
    // Chance points (0 to 100) a play may lose before it is marked.
    static constexpr double kMistake = 10.0;
    static constexpr double kBlunder = 25.0;

    double best = 0;  // 0 to 1
    double made = 0;
    LegalPlay play;
    // How many plays there were to choose from, and whether the play made is the one the Master
    // itself makes (the first of the best).
    int choices = 0;
    bool mastersChoice = false;
    // The Master's choice, when the play made is not as good.
    std::optional<LegalPlay> preferred;

    // The chance given away, in points from 0 to 100.
    double Lost() const;
    Mark Marked() const;
    bool Matched() const { return !preferred.has_value(); }

    // The verdict on `laid`, played by `seat` on the table `before`; none when it was no choice
    // to weigh (an opening, or a play the advice does not list).
    static std::optional<PlayVerdict> Judge(const TableState& before, const TileLaid& laid,
                                            const MasterPlayer& master);
};

}  // namespace dominoes::ai
