#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "GameEvents.h"
#include "Options.h"
#include "Seats.h"
#include "Versions.h"

namespace dominoes {

// The player's record over many games, for each table, version and skill: games played, won and lost
// (a tie is played but neither), the winning margins (the player's total less the computer's
// at the end of a game won), the winning streaks, the matches won, and how many games used a
// hint or took a move back. A game counts when it ends; a game left with New is not counted at
// all, and a tie ends a winning streak.
//
// What the game now running has used (a hint, an undo) is kept too, so that it still counts
// after the program has been closed and the game taken up again.
//
// Each match and game is counted exactly once, even when the click that ended it is made again
// after a crash: the window names every match with a key of its own (kept with the saved game),
// and the statistics remember the key of the last match and of the last game they counted. A
// match end or game end told again under the same key counts nothing.
//
// The player's plays are weighed against the Master's choice: each play made where the player
// had more than one counts, and counts as matched when it was the play the Master would have
// made. A game adds its plays when it ends, to the tally's totals and to the last 20 games.
//
// A table of more than two seats keeps tallies of its own (the game's GameEnded names its table),
// a game counting as won when the player's side won it, its margin over the best of the other
// sides.
//
// The file (FileEnvelope kind "STAT", format 4) holds the tallies of the two-seat game, versions
// by their statistics slot (Versions.h) and skills in order within each, those two marks, the
// keys of the last match and game counted, then the plays of each tally (totals and the last
// games) and of the running game, and then the tallies of the tables of three, four and
// partners in the same order, each with its plays (format 1 had no keys, format 2 no plays,
// format 3 no tables of more seats; all are still read); reading it checks
// each tally for numbers that cannot go together (more games won than played, a streak longer
// than the games won, more plays matched than made...).
class GameStatistics {
public:
    static constexpr std::uint16_t kFormat = 4;
    // The games whose plays make the recent share.
    static constexpr std::size_t kRecentGames = 20;
    static constexpr int kSkills = 3;
    // One tally for each version and skill, at each table.
    static constexpr int kTallies = kVersionCount * kSkills;
    static constexpr int kSeatings = 4;
    // Counts stop here rather than wrap.
    static constexpr std::uint32_t kMaxCount = 1'000'000'000;

    // Plays weighed against the Master's choice, and how many were its choice.
    struct Plays {
        std::uint32_t made = 0;
        std::uint32_t matched = 0;
        // Percent of the plays that were the Master's choice; none before the first.
        std::optional<double> MatchedPercent() const;
        Plays& operator+=(const Plays& other);
        bool operator==(const Plays&) const = default;
    };

    struct Tally {
        std::uint32_t played = 0;
        std::uint32_t won = 0;
        std::uint32_t lost = 0;
        std::uint32_t marginSum = 0;
        std::uint32_t bestMargin = 0;
        std::uint32_t streak = 0;  // games won in a row up to the last game
        std::uint32_t longestStreak = 0;
        std::uint32_t matchesWon = 0;
        std::uint32_t withHints = 0;
        std::uint32_t withUndo = 0;
        Plays plays;  // over every game counted
        // The plays of each of the last games counted, oldest first (at most kRecentGames).
        std::vector<Plays> recent;

        // The plays of the last games counted, together.
        Plays RecentPlays() const;
        // Percent of the games played that were won; none before the first game.
        std::optional<double> WinPercent() const;
        std::optional<double> AverageMargin() const;
        bool operator==(const Tally&) const = default;
    };

    // The two-seat game's tally, and any table's.
    const Tally& Of(Version version, Skill skill) const { return Of(Seating::Two, version, skill); }
    const Tally& Of(Seating seating, Version version, Skill skill) const {
        return tallies_[Index(seating, version, skill)];
    }

    // A game ended under these options, at the table the event names, in the match named `key`
    // (0: a match without a name, always counted). False, counting nothing, when that game was
    // counted already.
    bool GameEnded(Version version, Skill skill, const dominoes::GameEnded& event,
                   std::uint64_t key = 0);
    // A match ended under these options (at the two-seat table, or at `seating`); a match the
    // player's side won counts. False, counting nothing, when that match was counted already.
    bool MatchEnded(Version version, Skill skill, std::optional<Seat> winner, std::uint64_t key = 0) {
        return MatchEnded(Seating::Two, version, skill, winner, key);
    }
    bool MatchEnded(Seating seating, Version version, Skill skill, std::optional<Seat> winner,
                    std::uint64_t key = 0);
    // The player won a match under these options.
    void MatchWon(Version version, Skill skill) { MatchEnded(version, skill, Seat::Player); }
    // The game now running used a hint, or took a move back.
    void HintUsed() { hintUsed_ = true; }
    void UndoUsed() { undoUsed_ = true; }
    bool RunningGameUsedHint() const { return hintUsed_; }
    bool RunningGameUsedUndo() const { return undoUsed_; }
    // The plays of the running game so far, weighed against the Master's choice.
    void SetRunningGamePlays(Plays plays) { runningPlays_ = plays; }
    const Plays& RunningGamePlays() const { return runningPlays_; }
    // A new game begins: nothing used yet.
    void NewGame() {
        hintUsed_ = undoUsed_ = false;
        runningPlays_ = Plays{};
    }

    std::vector<std::uint8_t> Encode() const;
    struct Loaded;
    static Loaded Decode(std::span<const std::uint8_t> bytes);

    bool operator==(const GameStatistics&) const = default;

private:
    static std::size_t Index(Seating seating, Version version, Skill skill) {
        const int table = Seats::IsSeating(static_cast<int>(seating)) ? static_cast<int>(seating) - 1 : 0;
        return static_cast<std::size_t>(table * kTallies + Versions::Of(version).statisticsSlot * kSkills) +
               static_cast<std::size_t>(skill) - 1;
    }

    // The two-seat game's tallies first, then those of each other table.
    std::array<Tally, kSeatings * kTallies> tallies_{};
    bool hintUsed_ = false;
    bool undoUsed_ = false;
    Plays runningPlays_;
    std::uint64_t lastMatch_ = 0;
    std::uint64_t lastGame_ = 0;
};

// What reading a file gave: the statistics, or why they could not be trusted.
struct GameStatistics::Loaded {
    std::optional<GameStatistics> statistics;
    std::string problem;
};

}  // namespace dominoes
