#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "MasterSearch.h"
#include "Options.h"

namespace dominoes::bench {

// Whole games played inside the Master player's simulator, for tuning its strength without the
// engine: deals, the highest-double opening (in Big Six the winner's own choice after the first
// match), the turns of both seats, match ends and game totals, as the simulator plays them.
// Each seat is played by a brain: Master (the search, seeing only its own seat's knowledge,
// the other side's draws and passes turned into lacks), Expert (its highest-numbered tile that
// fits, at the first end that takes it) or Greedy (the most fives points at once, then the
// heaviest tile).
class SimArena {
public:
    enum class Brain : std::uint8_t { Master, Expert, Greedy };
    static std::string_view Name(Brain brain);

    SimArena(Version version, HandSize handSize, ai::SearchSettings settings);
    // A Master on the player seat searches with `playerSettings`, on the computer seat with
    // `settings` (for games between two settings of the search).
    SimArena(Version version, HandSize handSize, ai::SearchSettings settings, ai::SearchSettings playerSettings);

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

    // Decisions the Master made and their processor time in seconds.
    long long Decisions() const { return decisions_; }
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
    ai::SearchSettings playerSettings_;
    long long decisions_ = 0;
    double decisionSeconds_ = 0;
    std::vector<std::pair<double, double>> calibration_;
    std::FILE* playLog_ = nullptr;
};

}  // namespace dominoes::bench
