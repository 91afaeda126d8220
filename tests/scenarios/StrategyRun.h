#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "FirstLegalPlayer.h"
#include "ScriptProcess.h"
#include "TableSnapshot.h"

namespace dominoes::scenario {

// One program run played by FirstLegalPlayer, checking every answer against the rules that
// hold whatever is played: no error events, a sound table after every click, listed plays that
// land where the list says, refusals that change nothing, option clicks that change only their marks, match ends that are an emptied
// hand or two passes and are scored so, totals that only grow within a game, and no match
// that runs on without end.
class StrategyRun {
public:
    struct Options {
        std::uint32_t seed = 0;
        // Menu entries clicked before the first pick.
        std::vector<std::string> startMenus;
        // Stop after this many match ends, or after this many games have ended with
        // "Game Is Over" when gamesToFinish is above 0.
        int matchesToFinish = 1;
        int gamesToFinish = 0;
        // Chance per move of a click on a random option entry (version, skill, hand size),
        // and of New or Help.
        double optionChance = 0.0;
        double newGameChance = 0.0;
        // Moves allowed within one match before it counts as stuck.
        int maxMovesPerMatch = 300;
    };

    struct Tally {
        int matchesEnded = 0;
        int emptiedHands = 0;
        int blocked = 0;
        int gamesOver = 0;
        int redeals = 0;
        int clicks = 0;
    };

    explicit StrategyRun(Options options);

    // Plays until the goal of the options is reached or a fault stops the run.
    void Play();

    const std::vector<std::string>& Faults() const { return faults_; }
    // Every line sent to the program: with the seed, a script that replays the run.
    const std::vector<std::string>& Transcript() const { return process_.Transcript(); }
    std::uint32_t seed() const { return options_.seed; }
    const Tally& tally() const { return tally_; }

private:
    void PlayUntilDone();
    void Fault(const std::string& what);
    void CheckReply(const std::string& command, const TableSnapshot& before,
                    const ScriptProcess::Reply& reply);
    void CheckTurn(const std::string& command, const TableSnapshot& before,
                   const ScriptProcess::Reply& reply, const TableSnapshot& after);
    void CheckRefusal(const FirstLegalPlayer::Try& attempt, const TableSnapshot& before);
    // A play taken from the list landed where the list said, with the points it said.
    void CheckListedPlay(const FirstLegalPlayer::Try& attempt, const TableSnapshot& before);
    void CheckMatchEnd(const std::string& command, const TableSnapshot& before,
                       const ScriptProcess::Reply& reply, const TableSnapshot& after);
    void ClickOption();
    bool Done() const;

    Options options_;
    ScriptProcess process_;
    FirstLegalPlayer player_;
    std::mt19937 random_;
    TableSnapshot table_;
    std::vector<std::string> faults_;
    Tally tally_;
    int movesThisMatch_ = 0;
};

}  // namespace dominoes::scenario
