#pragma once

#include <optional>
#include <string_view>

#include "Controls.h"
#include "Options.h"

namespace dominoes::bench {

// The four ways a side of the arena chooses its plays: the engine's three skills and the
// greedy scorer. Names as the arena's options spell them.
enum class ArenaSide : unsigned char { Beginner, Expert, Master, Greedy };

std::string_view NameOf(ArenaSide side);
std::optional<ArenaSide> SideNamed(std::string_view name);

// The Options, Skill Level entry that puts the engine's computer in this side's hands (Greedy
// sits in the Master slot: the engine asks the strategy it was given).
Menu SkillMenuOf(ArenaSide side);
// Whether the engine's computer asks the strategy given to Game (Master and Greedy).
bool ChoosesThroughStrategy(ArenaSide side);

}  // namespace dominoes::bench
