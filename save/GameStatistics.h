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
#include "SkillLadder.h"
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
// The player also has a rating in each version, an Elo-like number on the scale of the skills'
// own ratings (SkillLadder): every match that ends at the two-seat table moves it against the
// rating of the skill the computer played it at, by 32 points times the difference between the
// result (1 a win, a half a tie, 0 a loss) and the share the two ratings foretold. It starts at
// SkillLadder::kStartRating.
//
// The file (FileEnvelope kind "STAT", format 5) holds the two-seat game's tallies of Beginner,
// Expert and Master, versions by their statistics slot (Versions.h) and those skills in order
// within each, those two marks, the keys of the last match and game counted, then the plays of
// each of those tallies (totals and the last games) and of the running game: all of it as
// format 3 had it. Then the two-seat tallies of the steps (Adept, Veteran, Champion; versions by
// slot, steps in order), their numbers and then their plays, and the rating of each version (in
// hundredths of a point) with the matches it has counted; last the tallies of the tables of
// three, four and partners in that order, Beginner, Expert and Master and then the steps in the
// same order, each with its plays. Formats 1 (no keys), 2 (no plays), 3 (no steps, no ratings,
// no tables of more seats) and 4 (the tables of more seats without steps, no ratings) are still
// read; reading checks each tally for numbers that cannot go together (more games won than
// played, a streak longer than the games won, more plays matched than made...) and each rating
// for a value no rating reaches.
class GameStatistics {
public:
    static constexpr std::uint16_t kFormat = 5;
    // The games whose plays make the recent share.
    static constexpr std::size_t kRecentGames = 20;
    static constexpr int kSkills = kSkillCount;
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

    // The player's rating in a version, and the matches that moved it.
    struct Rating {
        std::int32_t hundredths = 100 * SkillLadder::kStartRating;
        std::uint32_t matches = 0;
        double Value() const { return hundredths / 100.0; }
        bool operator==(const Rating&) const = default;
    };
    static constexpr int kRatingFactor = 32;
    // No rating comes near these; the file holds none beyond.
    static constexpr std::int32_t kMaxRating = 100 * 4000;
    const Rating& RatingOf(Version version) const { return ratings_[Slot(version)]; }
    // The rating after a match against `skill` with the player's result (1, 0.5 or 0).
    static Rating Rated(Rating rating, Skill skill, double result);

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
    static std::size_t TableOffset(Seating seating) {
        const int table = Seats::IsSeating(static_cast<int>(seating)) ? static_cast<int>(seating) - 1 : 0;
        return static_cast<std::size_t>(table * kTallies);
    }
    static std::size_t Slot(Version version) { return static_cast<std::size_t>(Versions::Of(version).statisticsSlot); }
    static std::size_t Index(Seating seating, Version version, Skill skill) {
        return TableOffset(seating) + Slot(version) * kSkills + static_cast<std::size_t>(skill) - 1;
    }
    // The tallies of a table as the file lists them: Beginner, Expert and Master of each version
    // (as every format did), or the steps of each version.
    static std::vector<std::size_t> InFileOrder(Seating seating, bool steps);

    // The two-seat game's tallies first, then those of each other table.
    std::array<Tally, kSeatings * kTallies> tallies_{};
    std::array<Rating, kVersionCount> ratings_{};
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
