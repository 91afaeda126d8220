#include "GameStatistics.h"

#include <algorithm>

#include "ByteReader.h"
#include "ByteWriter.h"
#include "FileEnvelope.h"

namespace dominoes {

namespace {

constexpr FileEnvelope::Kind kKind = {'S', 'T', 'A', 'T'};
constexpr int kFields = 10;

void Add(std::uint32_t& count, std::uint32_t amount = 1) {
    count = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(GameStatistics::kMaxCount, std::uint64_t{count} + amount));
}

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
    if (t.marginSum > std::uint64_t{t.won} * 32767) return "winning margins larger than any game's";
    return {};
}

}  // namespace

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
    if (key != 0 && key == lastGame_) return false;
    if (key != 0) lastGame_ = key;
    Tally& t = tallies_[Index(version, skill)];
    Add(t.played);
    if (event.winner == Seat::Player) {
        Add(t.won);
        const auto margin = static_cast<std::uint32_t>(std::clamp(event.playerTotal - event.computerTotal, 0, 32767));
        Add(t.marginSum, margin);
        t.bestMargin = std::max(t.bestMargin, margin);
        Add(t.streak);
        t.longestStreak = std::max(t.longestStreak, t.streak);
    } else {
        if (event.winner == Seat::Computer) Add(t.lost);
        t.streak = 0;
    }
    if (hintUsed_) Add(t.withHints);
    if (undoUsed_) Add(t.withUndo);
    NewGame();
    return true;
}

bool GameStatistics::MatchEnded(Version version, Skill skill, std::optional<Seat> winner,
                                std::uint64_t key) {
    if (key != 0 && key == lastMatch_) return false;
    if (key != 0) lastMatch_ = key;
    if (winner == Seat::Player) Add(tallies_[Index(version, skill)].matchesWon);
    return true;
}

std::vector<std::uint8_t> GameStatistics::Encode() const {
    ByteWriter out;
    for (Tally t : tallies_) {
        for (std::uint32_t* field : Fields(t)) out.U32(*field);
    }
    out.Bool(hintUsed_);
    out.Bool(undoUsed_);
    out.U64(lastMatch_);
    out.U64(lastGame_);
    return FileEnvelope::Wrap(kKind, kFormat, out.Bytes());
}

GameStatistics::Loaded GameStatistics::Decode(std::span<const std::uint8_t> bytes) {
    const FileEnvelope::Opened opened = FileEnvelope::Open(bytes, kKind, kFormat);
    if (!opened.problem.empty()) return {std::nullopt, opened.problem};
    ByteReader in(opened.contents);
    GameStatistics statistics;
    for (Tally& t : statistics.tallies_) {
        for (std::uint32_t* field : Fields(t)) {
            *field = in.U32();
            if (*field > kMaxCount) in.Fail("a count is out of range");
        }
        if (in.Ok()) {
            if (const std::string problem = Problem(t); !problem.empty()) in.Fail(problem);
        }
    }
    statistics.hintUsed_ = in.Bool();
    statistics.undoUsed_ = in.Bool();
    if (opened.version >= 2) {
        statistics.lastMatch_ = in.U64();
        statistics.lastGame_ = in.U64();
    }
    if (in.Ok() && !in.AtEnd()) in.Fail("the file has bytes past the statistics");
    if (!in.Ok()) return {std::nullopt, in.Problem()};
    return {statistics, std::string()};
}

}  // namespace dominoes
