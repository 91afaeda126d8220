#pragma once

#include "GameEvents.h"
#include "GameStatistics.h"
#include "PlayerFiles.h"

namespace dominoes {

class Game;

// The player's statistics in the window version, fed by the game's events (a listener of
// WindowView) and kept in the player's data folder after every change, atomically.
// - A game counts when it ends (OnGameEnded), under the version and skill in force then; a
//   game left with New is not counted. Matches won count as they end.
// - Taking a move back (OnRestored) marks the running game as one that used undo.
// - The Hint command marks it as one that used a hint: it calls NoteHintUsed() each time the
//   player asks for a hint.
// A file that cannot be trusted is set aside (".bad") and the statistics start again.
class Statistics : public GameListener {
public:
    enum class Loaded { Fresh, Read, Damaged };

    Statistics(const PlayerFiles& files, const Game& game) : files_(files), game_(game) {}

    // Reads the kept statistics (at start).
    Loaded Load();
    const GameStatistics& Numbers() const { return numbers_; }

    // The player asked for a hint in the running game.
    void NoteHintUsed();
    // Every count back to zero (the marks of the running game too).
    void Reset();
    // The running game is not taken up again at start: what it used is forgotten.
    void ForgetRunningGame();

    void OnMatchEnded(const MatchEnded& event) override;
    void OnGameEnded(const GameEnded& event) override;
    void OnNewDeal(DealReason reason) override;
    void OnRestored() override;

private:
    void Save();

    const PlayerFiles& files_;
    const Game& game_;
    GameStatistics numbers_;
};

}  // namespace dominoes
