/*
 * Counts ended games and matches into capped tallies, and turns the whole record into file bytes
 * and back. While a game runs, its hint and undo marks and its plays are kept apart from the
 * tallies; the end of the game folds them into one tally and clears them. Encoding and decoding
 * walk the same parts in the same order, so a change to one needs the same change to the other.
 * Decoding checks the numbers against each other and gives either a record or a problem text.
 */
#include "GameStatistics.h"

#include <algorithm>
#include <span>

#include "ByteReader.h"
#include "ByteWriter.h"
#include "FileEnvelope.h"

namespace dominoes {

namespace {

constexpr FileEnvelope::Kind kKind = {'S', 'T', 'A', 'T'};
constexpr int kFields = 10;

// The sum is made in 64 bits, so it cannot wrap before the cap is applied: 999,999,998 plus 5
// gives 1,000,000,000.
void Add(std::uint32_t& count, std::uint32_t amount = 1) {
    count = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(GameStatistics::kMaxCount, std::uint64_t{count} + amount));
}

// The order here is the order of the counts in the file; moving one would misread files already
// written. The pointers lead into `t`, which must outlive them.
std::array<std::uint32_t*, kFields> Fields(GameStatistics::Tally& t) {
    return {&t.played,  &t.won,           &t.lost,       &t.marginSum, &t.bestMargin,
            &t.streak,  &t.longestStreak, &t.matchesWon, &t.withHints, &t.withUndo};
}

// The numbers of one tally that cannot go together, in plain words; empty when they can.
std::string Problem(const GameStatistics::Tally& t) {
    if (t.won + std::uint64_t{t.lost} > t.played) return "more games won and lost than played";
    if (t.withHints > t.played || t.withUndo > t.played) return "more games with help than played";
    if (t.longestStreak > t.won || t.streak > t.longestStreak) return "a streak longer than the wins";
    if (t.bestMargin > t.marginSum || (t.won == 0 && t.marginSum != 0)) {
        return "winning margins without the wins";
    }
    // GameEnded cuts a margin to 32767, so 2 wins allow at most 65534; the product needs 64 bits.
    if (t.marginSum > std::uint64_t{t.won} * 32767) return "winning margins larger than any game's";
    if (t.plays.matched > t.plays.made) return "more plays matched than made";
    // After 3 games at most 3 may be listed. Fewer is accepted, since files of format 1 and 2
    // bring games without their plays.
    if (t.recent.size() > std::min<std::uint64_t>(GameStatistics::kRecentGames, t.played)) {
        return "more recent games than games played";
    }
    for (const GameStatistics::Plays& game : t.recent) {
        if (game.matched > game.made) return "more plays matched than made";
    }
    const GameStatistics::Plays recent = t.RecentPlays();
    if (recent.made > t.plays.made || recent.matched > t.plays.matched) {
        return "more recent plays than plays in all";
    }
    return {};
}

void WritePlays(ByteWriter& out, const GameStatistics::Plays& plays) {
    out.U32(plays.made);
    out.U32(plays.matched);
}

// A bad pair is still returned; the failure stays with the reader, so the caller must ask Ok()
// before using the numbers.
GameStatistics::Plays ReadPlays(ByteReader& in) {
    GameStatistics::Plays plays;
    plays.made = in.U32();
    plays.matched = in.U32();
    if (plays.made > GameStatistics::kMaxCount || plays.matched > plays.made) {
        in.Fail("a count of plays is out of range");
    }
    return plays;
}

}  // namespace

std::optional<double> GameStatistics::Plays::MatchedPercent() const {
    if (made == 0) return std::nullopt;
    return 100.0 * matched / made;
}

GameStatistics::Plays& GameStatistics::Plays::operator+=(const Plays& other) {
    Add(made, other.made);
    Add(matched, std::min(other.matched, other.made));
    // Made can stop at its cap while matched still grows, so matched is held to made after the
    // addition too.
    matched = std::min(matched, made);
    return *this;
}

GameStatistics::Plays GameStatistics::Tally::RecentPlays() const {
    Plays all;
    for (const Plays& game : recent) all += game;
    return all;
}

std::optional<double> GameStatistics::Tally::WinPercent() const {
    if (played == 0) return std::nullopt;
    return 100.0 * won / played;
}

std::optional<double> GameStatistics::Tally::AverageMargin() const {
    if (won == 0) return std::nullopt;
    return static_cast<double>(marginSum) / won;
}

bool GameStatistics::GameEnded(Version version, Skill skill, const dominoes::GameEnded& event,
                               std::uint64_t key) {
    // Tested before any change, so a repeated call leaves the record untouched. Key 0 is neither
    // compared nor remembered, and the last named key stays in place.
    if (key != 0 && key == lastGame_) return false;
    if (key != 0) lastGame_ = key;
    Tally& t = tallies_[Index(event.seating, version, skill)];
    Add(t.played);
    if (event.winner == Seat::Player) {
        Add(t.won);
        // A win with 120 against a best other total of 85 gives 35. Cutting at 0 before the cast
        // keeps a negative difference from becoming a huge count.
        const auto margin = static_cast<std::uint32_t>(std::clamp(event.playerTotal - event.BestOtherTotal(), 0, 32767));
        Add(t.marginSum, margin);
        t.bestMargin = std::max(t.bestMargin, margin);
        Add(t.streak);
        t.longestStreak = std::max(t.longestStreak, t.streak);
    } else {
        // Any other side's win is a game lost (at the two-seat table, the computer's).
        if (event.winner) Add(t.lost);
        t.streak = 0;
    }
    if (hintUsed_) Add(t.withHints);
    if (undoUsed_) Add(t.withUndo);
    // The same plays go into the totals and the recent list, which keeps the recent sum within the
    // totals, as Problem demands.
    t.plays += runningPlays_;
    t.recent.push_back(runningPlays_);
    if (t.recent.size() > kRecentGames) t.recent.erase(t.recent.begin());
    // Comes last because it clears the marks and plays read just above.
    NewGame();
    return true;
}

bool GameStatistics::MatchEnded(Seating seating, Version version, Skill skill, std::optional<Seat> winner,
                                std::uint64_t key) {
    if (key != 0 && key == lastMatch_) return false;
    if (key != 0) lastMatch_ = key;
    // A match the player lost also has its key remembered and returns true, though no count
    // changes.
    if (winner == Seat::Player) Add(tallies_[Index(seating, version, skill)].matchesWon);
    return true;
}

namespace {
// Taken by value because Fields hands out pointers that can write, which a const tally would not
// allow.
void WriteFields(ByteWriter& out, GameStatistics::Tally t) {
    for (std::uint32_t* field : Fields(t)) out.U32(*field);
}

void WriteTallyPlays(ByteWriter& out, const GameStatistics::Tally& t) {
    WritePlays(out, t.plays);
    out.U8(static_cast<std::uint8_t>(t.recent.size()));
    for (const GameStatistics::Plays& game : t.recent) WritePlays(out, game);
}

void ReadFields(ByteReader& in, GameStatistics::Tally& t) {
    for (std::uint32_t* field : Fields(t)) {
        *field = in.U32();
        if (*field > GameStatistics::kMaxCount) in.Fail("a count is out of range");
    }
}

void ReadTallyPlays(ByteReader& in, GameStatistics::Tally& t) {
    t.plays = ReadPlays(in);
    const std::uint8_t games = in.U8();
    if (games > GameStatistics::kRecentGames) in.Fail("more recent games than are kept");
    for (std::uint8_t g = 0; g < games && in.Ok(); ++g) t.recent.push_back(ReadPlays(in));
}
}  // namespace

std::vector<std::uint8_t> GameStatistics::Encode() const {
    ByteWriter out;
    const auto twoSeats = std::span(tallies_).first(kTallies);
    for (const Tally& t : twoSeats) WriteFields(out, t);
    out.Bool(hintUsed_);
    out.Bool(undoUsed_);
    out.U64(lastMatch_);
    out.U64(lastGame_);
    for (const Tally& t : twoSeats) WriteTallyPlays(out, t);
    WritePlays(out, runningPlays_);
    // The other tables stand last, so an older file is the same layout ended sooner, and Decode
    // can stop after the parts its version has.
    for (const Tally& t : std::span(tallies_).subspan(kTallies)) {
        WriteFields(out, t);
        WriteTallyPlays(out, t);
    }
    return FileEnvelope::Wrap(kKind, kFormat, out.Bytes());
}

GameStatistics::Loaded GameStatistics::Decode(std::span<const std::uint8_t> bytes) {
    const FileEnvelope::Opened opened = FileEnvelope::Open(bytes, kKind, kFormat);
    if (!opened.problem.empty()) return {std::nullopt, opened.problem};
    ByteReader in(opened.contents);
    GameStatistics statistics;
    const auto twoSeats = std::span(statistics.tallies_).first(kTallies);
    for (Tally& t : twoSeats) ReadFields(in, t);
    statistics.hintUsed_ = in.Bool();
    statistics.undoUsed_ = in.Bool();
    // A format 1 file leaves both keys at 0, which no named match equals, so the next one counts.
    if (opened.version >= 2) {
        statistics.lastMatch_ = in.U64();
        statistics.lastGame_ = in.U64();
    }
    if (opened.version >= 3) {
        for (Tally& t : twoSeats) ReadTallyPlays(in, t);
        statistics.runningPlays_ = ReadPlays(in);
    }
    if (opened.version >= 4) {
        for (Tally& t : std::span(statistics.tallies_).subspan(kTallies)) {
            if (!in.Ok()) break;
            ReadFields(in, t);
            ReadTallyPlays(in, t);
        }
    }
    // Checked once all parts are read, because Problem compares counts with plays, which can lie
    // apart in the file.
    for (const Tally& t : statistics.tallies_) {
        if (!in.Ok()) break;
        if (const std::string problem = Problem(t); !problem.empty()) in.Fail(problem);
    }
    if (in.Ok() && !in.AtEnd()) in.Fail("the file has bytes past the statistics");
    if (!in.Ok()) return {std::nullopt, in.Problem()};
    return {statistics, std::string()};
}

}  // namespace dominoes
