#pragma once

#include <cstdint>
#include <vector>

#include "GameEvents.h"
#include "GameStatistics.h"
#include "MasterPlayer.h"
#include "coach/JobRunner.h"
#include "PlayerFiles.h"

namespace dominoes {

class Game;

// The player's statistics in the window version, fed with the game's events of each click
// (SessionKeeper) and kept in the player's data folder after every click that changed them,
// atomically, before the click's message boxes show.
// - A game counts when it ends, under the version and skill in force then; a game left with
//   New is not counted. Matches won count as they end. Each match end and game end counts
//   once, under the key that names its match (GameStatistics), even when the click that ended
//   it is made again after a crash.
// - Taking a move back marks the running game as one that used undo.
// - The Hint command marks it as one that used a hint: NoteHintUsed() each time the player
//   asks for a hint.
// - Each play of the player where it had a choice is weighed against the play the Master would
//   have made from the player's seat, off the window's thread: it counts once its weighing has
//   come, and is written then; a move taken back takes its play back too.
//   A game's end waits for the weighings of its plays, so that the game counts all of them.
// A file that cannot be trusted is set aside (".bad") and the statistics start again; a file
// that cannot be read at all (no permission...) is left as it is, and nothing is written over
// it while the program runs.
class Statistics {
public:
    enum class Loaded { Fresh, Read, Damaged, Unreadable };

    Statistics(const PlayerFiles& files, const Game& game) : files_(files), game_(game) {}

    // Reads the kept statistics (at start).
    Loaded Load();
    const GameStatistics& Numbers() const { return numbers_; }
    // The table the game in play is seated at, whose tallies the window shows first.
    Seating TableInPlay() const;
    // Why the file could not be read at start, or why the last write failed (None once a write
    // succeeded).
    FileTrouble ReadTrouble() const { return readTrouble_; }
    FileTrouble WriteTrouble() const { return writeTrouble_; }
    // Whether changes are written at all (not while another copy keeps the files).
    void SetKeeping(bool keeping) { keeping_ = keeping; }
    bool Keeping() const { return keeping_ && readTrouble_ == FileTrouble::None; }

    // The player asked for a hint in the running game (written at once).
    void NoteHintUsed();
    // Every count back to zero (the marks of the running game too); written at once.
    void Reset();
    // The running game is not taken up again at start: what it used is forgotten.
    void ForgetRunningGame();

    // The events of a click, in the match named `key`; Save() writes what they changed. A match
    // or game counts under the skill it was played at: `playedAt` when Adaptive Skill moved the
    // computer at its end, else the skill in force.
    void OnMatchEnded(const MatchEnded& event, std::uint64_t key, std::optional<Skill> playedAt = std::nullopt);
    void OnGameEnded(const GameEnded& event, std::uint64_t key, std::optional<Skill> playedAt = std::nullopt);
    void OnNewDeal(DealReason reason);
    // The table as it stands after a move was taken back.
    void OnRestored(const TableState& now);
    // The player laid a tile; `before` is the table before the click.
    void OnPlayerPlay(const TableState& before, const TileLaid& laid);
    // Whether a play is still being weighed, and a wait until none is.
    bool Weighing() const { return weighing_.Busy(); }
    void WaitForWeighing() { weighing_.Wait(); }
    // Writes the statistics when they changed since the last write that succeeded.
    void Save();

private:
    // The marks of the running game (a hint, an undo, its plays) forgotten, to be written.
    void ClearRunningGame();
    // The plays of the running game told to the numbers.
    void CountRunningPlays();
    // The plays of the match now ending join those of the running game.
    void CloseMatchPlays();

    // The weighing of a play has come.
    void Weighed(std::uint64_t play, std::optional<bool> matched);

    // A play of the match now running, with the tiles laid before it; its verdict once weighed.
    struct WeighedPlay {
        std::uint64_t id = 0;
        std::size_t laidBefore = 0;
        std::optional<bool> matched;
    };
    std::vector<WeighedPlay> matchPlays_;
    // The running game's plays before this match, and the plays of its matches that ended
    // before their weighing came.
    GameStatistics::Plays earlierPlays_;
    // The plays of ended matches still being weighed.
    std::vector<std::uint64_t> closedPending_;
    std::uint64_t nextPlay_ = 1;
    // A game's end is waiting for the weighings of its plays.
    bool waiting_ = false;

    const PlayerFiles& files_;
    const Game& game_;
    GameStatistics numbers_;
    bool changed_ = false;
    bool keeping_ = true;
    FileTrouble readTrouble_ = FileTrouble::None;
    FileTrouble writeTrouble_ = FileTrouble::None;
    // Last, so that it goes first: no weighing comes back to statistics that are gone.
    JobRunner weighing_;
};

}  // namespace dominoes
