#pragma once

#include <array>

#include "Options.h"

namespace dominoes {

// The skills from the weakest to the strongest: Beginner, Expert, then the steps of the Master's
// search (Adept, Veteran, Champion), then the Master. Skill Level lists them in this order, and
// Adaptive Skill moves the computer along it one rung at a time.
//
// Each rung has a rating on the scale of the player's rating in the statistics (an Elo scale:
// 400 points between two sides is ten games won to one). The ratings of the rungs come from
// the steps' measured shares of games against the rung below (ai/README.md), read as shares of
// matches, which are closer to even than games: about 100 points a rung above Expert, 40
// between Beginner and Expert, which play alike.
class SkillLadder {
public:
    static constexpr std::array<Skill, kSkillCount> kRungs = {
        Skill::Beginner, Skill::Expert, Skill::Adept, Skill::Veteran, Skill::Champion, Skill::Master};
    static constexpr std::array<int, kSkillCount> kRatings = {1000, 1040, 1140, 1250, 1350, 1450};
    // Where a player's rating starts: between Beginner and Expert, where the computer starts.
    static constexpr int kStartRating = 1000;

    // The rung of a skill, 0 for the weakest.
    static constexpr int Rung(Skill skill) {
        for (std::size_t i = 0; i < kRungs.size(); ++i) {
            if (kRungs[i] == skill) return static_cast<int>(i);
        }
        return 0;
    }
    static constexpr Skill Up(Skill skill) {
        const int rung = Rung(skill);
        return rung + 1 < kSkillCount ? kRungs[static_cast<std::size_t>(rung + 1)] : skill;
    }
    static constexpr Skill Down(Skill skill) {
        const int rung = Rung(skill);
        return rung > 0 ? kRungs[static_cast<std::size_t>(rung - 1)] : skill;
    }
    static constexpr int Rating(Skill skill) { return kRatings[static_cast<std::size_t>(Rung(skill))]; }
    // Whether the computer chooses its plays through a search at this skill (the steps and the
    // Master); Beginner and Expert play by their own rules.
    static constexpr bool Searches(Skill skill) { return skill != Skill::Beginner && skill != Skill::Expert; }
};

}  // namespace dominoes
