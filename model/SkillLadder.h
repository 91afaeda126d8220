#pragma once

#include <array>

#include "Options.h"

namespace dominoes {

// The skills from the weakest to the strongest: Beginner, Expert, then the steps of the Master's
// search (Adept, Veteran, Champion), then the Master. Skill Level lists them in this order, and
// Adaptive Skill moves the computer along it one rung at a time.
//
// Each rung has a rating on the scale of the player's rating in the statistics (an Elo scale:
// 400 points between two sides is ten matches won to one). The ratings come from matches
// played through the engine, each rung against the one below, hands of 7, every deal twice
// with the seats swapped, in the three versions (ai/README.md, "The steps of skill, match by
// match"): the Elo gap of each share of matches won, averaged over the versions. Expert plays
// no better than Beginner match by match (46 to 49% of the matches); each step wins 54 to 62%
// of its matches against the rung below.
class SkillLadder {
public:
    static constexpr std::array<Skill, kSkillCount> kRungs = {
        Skill::Beginner, Skill::Expert, Skill::Adept, Skill::Veteran, Skill::Champion, Skill::Master};
    static constexpr std::array<int, kSkillCount> kRatings = {1000, 985, 1050, 1100, 1135, 1175};
    // Where a player's rating starts: Beginner's, the skill the computer starts at.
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
