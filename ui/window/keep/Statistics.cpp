/*
 * Keeps the player's statistics in step with the game's events and writes them to the player's
 * data file. A play gets an id and a background job; its verdict comes back through Weighed(),
 * which looks the id up first among the plays of the running match, then among those of ended
 * ones. The running game's total is rebuilt from earlierPlays_ and the verdicts in matchPlays_, so
 * taking a play back needs no subtraction. The handlers of game events set changed_ and leave the
 * writing to a later Save().
 */
#include "Statistics.h"

#include "Game.h"
#include "KeptLoader.h"
#include "PlayVerdict.h"

#include <algorithm>

namespace dominoes {

Statistics::Loaded Statistics::Load() {
    using Load = KeptLoad<GameStatistics>;
    Load load = KeptLoader::Load<GameStatistics>(
        files_, PlayerFiles::kStatistics, keeping_,
        [](std::span<const std::uint8_t> bytes) { return GameStatistics::Decode(bytes).statistics; });
    switch (load.found) {
        case Load::Found::Fresh:
            return Loaded::Fresh;
        case Load::Found::Unreadable:
            readTrouble_ = load.trouble;
            return Loaded::Unreadable;
        case Load::Found::Damaged:
            numbers_ = GameStatistics();
            return Loaded::Damaged;
        case Load::Found::Read:
            break;
    }
    numbers_ = std::move(*load.value);
    // CountRunningPlays() builds on earlierPlays_; without this the first play weighed after a
    // start would replace the kept total with its own.
    earlierPlays_ = numbers_.RunningGamePlays();
    matchPlays_.clear();
    closedPending_.clear();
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
    // Weighings under way are not stopped; with their ids gone from both lists, Weighed() drops
    // them when they come.
    matchPlays_.clear();
    closedPending_.clear();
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
    closedPending_.clear();
    if (!numbers_.RunningGameUsedHint() && !numbers_.RunningGameUsedUndo() &&
        numbers_.RunningGamePlays() == GameStatistics::Plays{}) {
        return;
    }
    numbers_.NewGame();
    changed_ = true;
}

// With 10 earlier plays, 6 of them matched, and three match plays weighed true, false and not yet,
// the total is 12 with 7 matched; the third adds nothing until its verdict is in.
void Statistics::CountRunningPlays() {
    GameStatistics::Plays plays = earlierPlays_;
    for (const WeighedPlay& play : matchPlays_) {
        if (play.matched) plays += GameStatistics::Plays{1, *play.matched ? 1u : 0u};
    }
    if (plays == numbers_.RunningGamePlays()) return;
    numbers_.SetRunningGamePlays(plays);
    changed_ = true;
}

void Statistics::CloseMatchPlays() {
    // Has to come before matchPlays_ is emptied: the verdicts already in reach earlierPlays_ by
    // way of the total set here.
    CountRunningPlays();
    earlierPlays_ = numbers_.RunningGamePlays();
    // No move of the match can be taken back any more: a weighing still to come joins the game.
    for (const WeighedPlay& play : matchPlays_) {
        if (!play.matched) closedPending_.push_back(play.id);
    }
    matchPlays_.clear();
}

void Statistics::OnPlayerPlay(const TableState& before, const TileLaid& laid) {
    if (laid.seat != Seat::Player || laid.opening) return;
    const std::uint64_t id = nextPlay_++;
    matchPlays_.push_back({id, before.board.LaidCells().size(), std::nullopt});
    // The job works on its own copies of the table and the tile; members are changed just in the
    // posted call, since no lock guards them.
    weighing_.Run([this, id, before, laid](const JobRunner::Channel& channel) {
        const std::optional<ai::PlayVerdict> verdict = ai::PlayVerdict::Judge(before, laid, ai::MasterPlayer());
        // A play without a choice says nothing of the player's.
        std::optional<bool> matched;
        if (verdict && verdict->choices >= 2) matched = verdict->mastersChoice;
        channel.Post([this, id, matched] { Weighed(id, matched); });
    });
}

void Statistics::Weighed(std::uint64_t play, std::optional<bool> matched) {
    const auto running = std::find_if(matchPlays_.begin(), matchPlays_.end(),
                                      [play](const WeighedPlay& p) { return p.id == play; });
    if (running != matchPlays_.end()) {
        if (matched) {
            running->matched = matched;
        } else {
            // A play without a verdict leaves the list, or CloseMatchPlays() would take it for one
            // still being weighed.
            matchPlays_.erase(running);
        }
    } else if (const auto closed = std::find(closedPending_.begin(), closedPending_.end(), play);
               closed != closedPending_.end()) {
        closedPending_.erase(closed);
        if (matched) earlierPlays_ += GameStatistics::Plays{1, *matched ? 1u : 0u};
    } else {
        // Taken back, or its game was left.
        return;
    }
    CountRunningPlays();
    // Inside a click the click writes them once it is answered.
    if (!waiting_) Save();
}

void Statistics::OnMatchEnded(const MatchEnded& event, std::uint64_t key) {
    CloseMatchPlays();
    const Options& o = game_.State().options;
    if (numbers_.MatchEnded(event.seating, o.version, o.skill, event.winner, key)) changed_ = true;
}

void Statistics::OnGameEnded(const GameEnded& event, std::uint64_t key) {
    // The game counts every play of it: the weighings still to come are waited for.
    waiting_ = true;
    weighing_.Wait();
    waiting_ = false;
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
    // Back at 5 tiles, a play made with 5 on the board goes and one made with 4 stays. Plays still
    // being weighed go by the same rule, and their verdicts then find no entry.
    std::erase_if(matchPlays_, [laid](const WeighedPlay& play) { return play.laidBefore >= laid; });
    CountRunningPlays();
    if (numbers_.RunningGameUsedUndo()) return;
    numbers_.UndoUsed();
    changed_ = true;
}

void Statistics::Save() {
    // While writing is off changed_ stays set, so the changes go out with the first Save() after
    // it is on again.
    if (!changed_ || !Keeping()) return;
    writeTrouble_ = files_.Write(PlayerFiles::kStatistics, numbers_.Encode());
    // A failed write is tried again after the next click.
    if (writeTrouble_ == FileTrouble::None) changed_ = false;
}

}  // namespace dominoes
