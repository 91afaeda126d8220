/*
 * Passes the game's events to GameStatistics and writes the encoded numbers to the player's
 * folder. The event handlers change the numbers and set changed_ without writing; hints, resets
 * and forgetting the running game save at once. Save clears changed_ after a successful write, so
 * a failed one stays due.
 */
#include "Statistics.h"

#include "Game.h"

namespace dominoes {

Statistics::Loaded Statistics::Load() {
    const KeptFile::Contents read = files_.Read(PlayerFiles::kStatistics);
    if (read.trouble == FileTrouble::Missing) return Loaded::Fresh;
    if (read.trouble != FileTrouble::None) {
        // A failed read says nothing about the content, so the file is not set aside and the
        // numbers stay as they are.
        readTrouble_ = read.trouble;
        return Loaded::Unreadable;
    }
    const GameStatistics::Loaded loaded = GameStatistics::Decode(read.bytes);
    if (!loaded.statistics) {
        if (keeping_) files_.SetAside(PlayerFiles::kStatistics);
        numbers_ = GameStatistics();
        return Loaded::Damaged;
    }
    numbers_ = *loaded.statistics;
    return Loaded::Read;
}

void Statistics::NoteHintUsed() {
    // One mark is enough for a game; further hints cause no write.
    if (numbers_.RunningGameUsedHint()) return;
    numbers_.HintUsed();
    changed_ = true;
    Save();
}

void Statistics::Reset() {
    numbers_ = GameStatistics();
    changed_ = true;
    Save();
}

void Statistics::ForgetRunningGame() {
    ClearRunningGame();
    Save();
}

void Statistics::ClearRunningGame() {
    // With neither mark set there is nothing to clear, and changed_ stays as it was, so no
    // needless write follows.
    if (!numbers_.RunningGameUsedHint() && !numbers_.RunningGameUsedUndo()) return;
    numbers_.NewGame();
    changed_ = true;
}

void Statistics::OnMatchEnded(const MatchEnded& event, std::uint64_t key) {
    const Options& o = game_.State().options;
    // The result tells whether the numbers changed; if they did not, no save becomes due.
    if (numbers_.MatchEnded(o.version, o.skill, event.winner, key)) changed_ = true;
}

void Statistics::OnGameEnded(const GameEnded& event, std::uint64_t key) {
    const Options& o = game_.State().options;
    if (numbers_.GameEnded(o.version, o.skill, event, key)) changed_ = true;
}

void Statistics::OnNewDeal(DealReason reason) {
    // New leaves the running game uncounted; after a game's end nothing is marked any more.
    if (reason == DealReason::NewGame) ClearRunningGame();
}

void Statistics::OnRestored() {
    if (numbers_.RunningGameUsedUndo()) return;
    numbers_.UndoUsed();
    changed_ = true;
}

void Statistics::Save() {
    if (!changed_ || !Keeping()) return;
    writeTrouble_ = files_.Write(PlayerFiles::kStatistics, numbers_.Encode());
    // A failed write is tried again after the next click.
    if (writeTrouble_ == FileTrouble::None) changed_ = false;
}

}  // namespace dominoes
