#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "DecisionTimes.h"
#include "MasterSearch.h"
#include "Options.h"

namespace dominoes::bench {

// Whole games played inside the Master player's simulator, for tuning its strength without the
// engine: deals, the highest-double opening (in Big Six the winner's own choice after the first
// match), the turns of both seats, match ends and game totals, as the simulator plays them.
// Each seat is played by a brain: Master (the search, seeing only its own seat's knowledge,
// the other side's draws and passes turned into lacks), Expert (its highest-numbered tile that
// fits, at the first end that takes it), Greedy (the most fives points at once, then the
// heaviest tile), Previous (the Master as it played before it read plays or solved endgames,
// SearchSettings::Previous() on the same budget) or Seer (the Master's search given the true
// deal: the other hand and the bone yard in drawing order, from the match itself).
class SimArena {
public:
    enum class Brain : std::uint8_t { Master, Expert, Greedy, Previous, Seer };
    static constexpr std::size_t kBrains = 5;
    static std::string_view Name(Brain brain);
    static std::optional<Brain> Named(std::string_view name);

    // `settings` is the search of Master and Seer; Previous takes its budget and random plays.
    SimArena(Version version, HandSize handSize, ai::SearchSettings settings);

    // How a brain that searches searches.
    const ai::SearchSettings& SettingsOf(Brain brain) const {
        return brain == Brain::Previous ? previous_ : settings_;
    }

    // Plays one game; the result for the computer seat: 1 won, 0 lost, 0.5 tied.
    double PlayGame(Brain computer, Brain player, std::uint64_t seed);

    // Plays matches from fresh deals between two greedy sides and prints how they ended, seen
    // from the side that opened, as rows of the Master's match outcome table.
    void PrintOutcomes(int matches, std::uint64_t seed);

    // Positions of greedy games where the side to move has two plays or more, as the Master's
    // search would receive them, lacks included.
    template <class Layout>
    struct PositionSet {
        std::vector<ai::SearchInput<Layout>> inputs;
        std::vector<std::vector<SeatView::Lack>> lacks;  // what inputs[i].lacks shows
        std::vector<TileSet> otherHands;                 // the hand the other side really held
    };
    // `brain` plays both seats of those games.
    template <class Layout>
    PositionSet<Layout> Positions(int count, std::uint64_t seed, Brain brain = Brain::Greedy);

    // Decisions the searching brains made and their processor time in seconds.
    long long Decisions() const { return decisions_; }
    // The processor time of each decision of a brain (two plays or more), in milliseconds.
    const DecisionTimes& TimesOf(Brain brain) const { return times_[static_cast<std::size_t>(brain)]; }
    // The computer's chance to win the game as the game odds gave it before each match after
    // the first, with the game's result: how well the odds are calibrated.
    const std::vector<std::pair<double, double>>& Calibration() const { return calibration_; }
    double DecisionSeconds() const { return decisionSeconds_; }
    // Every later game writes each choice among two tiles or more to `log` (see ArenaGame).
    void LogPlaysTo(std::FILE* log) { playLog_ = log; }

private:
    template <class Layout>
    double Game(Brain computer, Brain player, std::uint64_t seed);
    template <class Layout>
    void Outcomes(int matches, std::uint64_t seed);

    Version version_;
    HandSize handSize_;
    ai::SearchSettings settings_;
    ai::SearchSettings previous_;
    long long decisions_ = 0;
    std::array<DecisionTimes, kBrains> times_;
    double decisionSeconds_ = 0;
    std::vector<std::pair<double, double>> calibration_;
    std::FILE* playLog_ = nullptr;
};

}  // namespace dominoes::bench
