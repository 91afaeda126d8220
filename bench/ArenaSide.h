#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Controls.h"
#include "MasterSearch.h"
#include "Options.h"
#include "SeatView.h"
#include "TableState.h"

namespace dominoes::bench {

// The ways a side of the arena chooses its plays: the engine's three skills, the greedy
// scorer, and two yardsticks for the Master: Previous, the Master as it played before it read
// plays or solved endgames, Seer, the Master's search given the true deal, and HandSeer, the
// same given the other hand alone (the bone yard's order still hidden): the most that any
// reading of the plays could give. Names as the arena's options spell them.
//
// Adept, Veteran and Champion are the computer's steps of skill below the Master
// (ai::SkillStep), each the Master's search as ai::SettingsForStep gives it.
enum class ArenaSide : unsigned char { Beginner, Expert, Master, Greedy, Previous, Seer, HandSeer, Adept, Veteran, Champion };

std::string_view NameOf(ArenaSide side);
std::optional<ArenaSide> SideNamed(std::string_view name);
// "beginner, expert, ...": every name, for the usage line.
std::string_view SideNames();

// The Options, Skill Level entry that puts the engine's computer in this side's hands (the
// sides that choose through a strategy sit in the Master slot: the engine asks the strategy
// it was given).
Menu SkillMenuOf(ArenaSide side);
// Whether the side chooses through a strategy (all but Beginner and Expert).
bool ChoosesThroughStrategy(ArenaSide side);

// How a side that searches searches, given the arena's settings for the Master: Master and
// Seer search with them, Previous with SearchSettings::Previous() on the same budget and
// random plays, the steps of skill with their own settings.
ai::SearchSettings SearchSettingsOf(ArenaSide side, const ai::SearchSettings& master);
// The same with Previous on the budget and random plays of `yardstick` instead.
ai::SearchSettings SearchSettingsOf(ArenaSide side, const ai::SearchSettings& master,
                                    const ai::SearchSettings& yardstick);
// A new strategy for one seat of a game on `table`: a MasterPlayer for Master and Previous, a
// SeerPlayer reading `table` for Seer, the greedy scorer for Greedy. Beginner and Expert play
// by their own rules and never ask it; they get the greedy scorer.
std::unique_ptr<SeatStrategy> StrategyFor(ArenaSide side, const ai::SearchSettings& master,
                                          const TableState& table);
std::unique_ptr<SeatStrategy> StrategyFor(ArenaSide side, const ai::SearchSettings& master,
                                          const ai::SearchSettings& yardstick, const TableState& table);

}  // namespace dominoes::bench
