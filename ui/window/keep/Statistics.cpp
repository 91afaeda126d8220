#include "Statistics.h"

#include "Game.h"
#include "PlayVerdict.h"

namespace dominoes {

Statistics::Loaded Statistics::Load() {
    const KeptFile::Contents read = files_.Read(PlayerFiles::kStatistics);
    if (read.trouble == FileTrouble::Missing) return Loaded::Fresh;
    if (read.trouble != FileTrouble::None) {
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
    earlierPlays_ = numbers_.RunningGamePlays();
    matchPlays_.clear();
    return Loaded::Read;
}

void Statistics::NoteHintUsed() {
    if (numbers_.RunningGameUsedHint()) return;
    numbers_.HintUsed();
    changed_ = true;
    Save();
}

void Statistics::Reset() {
    numbers_ = GameStatistics();
    earlierPlays_ = {};
    matchPlays_.clear();
    changed_ = true;
    Save();
}

void Statistics::ForgetRunningGame() {
    ClearRunningGame();
    Save();
}

void Statistics::ClearRunningGame() {
    earlierPlays_ = {};
    matchPlays_.clear();
    if (!numbers_.RunningGameUsedHint() && !numbers_.RunningGameUsedUndo() &&
        numbers_.RunningGamePlays() == GameStatistics::Plays{}) {
        return;
    }
    numbers_.NewGame();
    changed_ = true;
}

void Statistics::CountRunningPlays() {
    GameStatistics::Plays plays = earlierPlays_;
    for (const WeighedPlay& play : matchPlays_) plays += GameStatistics::Plays{1, play.matched ? 1u : 0u};
    if (plays == numbers_.RunningGamePlays()) return;
    numbers_.SetRunningGamePlays(plays);
    changed_ = true;
}

void Statistics::CloseMatchPlays() {
    CountRunningPlays();
    earlierPlays_ = numbers_.RunningGamePlays();
    matchPlays_.clear();
}

void Statistics::OnPlayerPlay(const TableState& before, const TileLaid& laid) {
    if (laid.seat != Seat::Player) return;
    const std::optional<ai::PlayVerdict> verdict = ai::PlayVerdict::Judge(before, laid, master_);
    // A play without a choice says nothing of the player's.
    if (!verdict || verdict->choices < 2) return;
    matchPlays_.push_back({before.board.LaidCells().size(), verdict->mastersChoice});
    CountRunningPlays();
}

void Statistics::OnMatchEnded(const MatchEnded& event, std::uint64_t key) {
    CloseMatchPlays();
    const Options& o = game_.State().options;
    if (numbers_.MatchEnded(o.version, o.skill, event.winner, key)) changed_ = true;
}

void Statistics::OnGameEnded(const GameEnded& event, std::uint64_t key) {
    CloseMatchPlays();
    const Options& o = game_.State().options;
    if (numbers_.GameEnded(o.version, o.skill, event, key)) changed_ = true;
    earlierPlays_ = numbers_.RunningGamePlays();
}

void Statistics::OnNewDeal(DealReason reason) {
    // New leaves the running game uncounted; after a game's end nothing is marked any more.
    if (reason == DealReason::NewGame) ClearRunningGame();
}

void Statistics::OnRestored(const TableState& now) {
    // The plays taken back no longer count.
    const std::size_t laid = now.board.LaidCells().size();
    std::erase_if(matchPlays_, [laid](const WeighedPlay& play) { return play.laidBefore >= laid; });
    CountRunningPlays();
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
