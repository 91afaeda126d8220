// The player's record: what each game end adds, per version and skill, and the file.
#include "GameStatistics.h"

#include <gtest/gtest.h>

#include "FileEnvelope.h"

namespace dominoes {
namespace {

using Tally = GameStatistics::Tally;

GameEnded Won(int player, int computer) { return GameEnded{Seat::Player, player, computer}; }
GameEnded Lost(int player, int computer) { return GameEnded{Seat::Computer, player, computer}; }
GameEnded Tie(int total) { return GameEnded{std::nullopt, total, total}; }

// A series of Classic Beginner games with results known in advance, one Big Six Expert game
// among them, and the marks of help in some.
GameStatistics Series() {
    GameStatistics s;
    const auto classic = [&](const GameEnded& end) { s.GameEnded(Version::Classic, Skill::Beginner, end); };
    s.MatchWon(Version::Classic, Skill::Beginner);
    classic(Won(105, 60));  // margin 45, streak 1
    s.UndoUsed();
    classic(Won(120, 100));  // margin 20, streak 2
    classic(Lost(40, 101));  // streak ends
    s.HintUsed();
    s.UndoUsed();
    classic(Won(110, 0));  // margin 110, streak 1
    classic(Tie(101));     // a tie ends the streak too
    s.GameEnded(Version::BigSix, Skill::Expert, Lost(0, 150));
    return s;
}

TEST(GameStatisticsTest, EachGameEndCountsUnderItsVersionAndSkill) {
    const GameStatistics s = Series();
    Tally classic;
    classic.played = 5;
    classic.won = 3;
    classic.lost = 1;
    classic.marginSum = 45 + 20 + 110;
    classic.bestMargin = 110;
    classic.streak = 0;
    classic.longestStreak = 2;
    classic.matchesWon = 1;
    classic.withHints = 1;
    classic.withUndo = 2;
    classic.recent.assign(5, GameStatistics::Plays{});  // five games, none with a play weighed
    EXPECT_EQ(s.Of(Version::Classic, Skill::Beginner), classic);
    EXPECT_DOUBLE_EQ(*s.Of(Version::Classic, Skill::Beginner).WinPercent(), 60.0);
    EXPECT_DOUBLE_EQ(*s.Of(Version::Classic, Skill::Beginner).AverageMargin(), 175.0 / 3);

    Tally bigSix;
    bigSix.played = 1;
    bigSix.lost = 1;
    bigSix.recent.assign(1, GameStatistics::Plays{});
    EXPECT_EQ(s.Of(Version::BigSix, Skill::Expert), bigSix);
    EXPECT_FALSE(s.Of(Version::BigSix, Skill::Expert).AverageMargin());
    EXPECT_EQ(s.Of(Version::Classic, Skill::Expert), Tally{});
    EXPECT_FALSE(s.Of(Version::EndToEnd, Skill::Master).WinPercent());
    EXPECT_FALSE(s.RunningGameUsedHint() || s.RunningGameUsedUndo()) << "a game end clears the marks";
}

TEST(GameStatisticsTest, TheFileReadsBackTheSameNumbersAndMarks) {
    GameStatistics s = Series();
    s.SetRunningGamePlays({6, 2});
    s.GameEnded(Version::EndToEnd, Skill::Master, Won(150, 20));
    s.HintUsed();
    s.SetRunningGamePlays({3, 1});
    const GameStatistics::Loaded loaded = GameStatistics::Decode(s.Encode());
    ASSERT_TRUE(loaded.statistics.has_value()) << loaded.problem;
    EXPECT_EQ(*loaded.statistics, s);
    EXPECT_TRUE(loaded.statistics->RunningGameUsedHint());
    EXPECT_EQ(loaded.statistics->RunningGamePlays(), (GameStatistics::Plays{3, 1}));
    EXPECT_EQ(loaded.statistics->Of(Version::EndToEnd, Skill::Master).recent.size(), 1u);
}

// Each game adds the plays it made to its tally's totals and to the last 20 games; the oldest
// game leaves the recent share when a 21st ends, and a new game starts with none.
TEST(GameStatisticsTest, TheMastersPlaysAddUpInAllGamesAndOverTheLastTwenty) {
    GameStatistics s;
    const Version v = Version::BigSix;
    const Skill k = Skill::Expert;
    s.SetRunningGamePlays({10, 0});  // the first game: none of ten as the Master
    s.GameEnded(v, k, Lost(10, 120));
    EXPECT_EQ(s.RunningGamePlays(), GameStatistics::Plays{}) << "a game end starts the next afresh";
    for (int game = 0; game < 20; ++game) {
        s.SetRunningGamePlays({4, 3});
        s.GameEnded(v, k, Won(120, 10));
    }
    const Tally& t = s.Of(v, k);
    EXPECT_EQ(t.plays, (GameStatistics::Plays{90, 60}));
    EXPECT_DOUBLE_EQ(*t.plays.MatchedPercent(), 100.0 * 60 / 90);
    ASSERT_EQ(t.recent.size(), GameStatistics::kRecentGames);
    EXPECT_EQ(t.RecentPlays(), (GameStatistics::Plays{80, 60})) << "the first game has left the last 20";
    EXPECT_DOUBLE_EQ(*t.RecentPlays().MatchedPercent(), 75.0);
    EXPECT_FALSE(s.Of(v, Skill::Master).plays.MatchedPercent()) << "no plays, no share";

    // New leaves a game uncounted: its plays go with it.
    s.SetRunningGamePlays({5, 5});
    s.NewGame();
    s.GameEnded(v, k, Tie(101));
    EXPECT_EQ(s.Of(v, k).plays, (GameStatistics::Plays{90, 60}));
}

// A file written before the plays were kept is read with none; plays that cannot be are refused.
TEST(GameStatisticsTest, FilesBeforeThePlaysAreReadAndImpossiblePlaysRefused) {
    // Format 2: nine tallies of ten numbers, the two marks, the two keys.
    std::vector<std::uint8_t> former(9 * 10 * 4, 0);
    former[0] = 1;  // one game played
    former.insert(former.end(), 2 + 16, 0);
    const GameStatistics::Loaded read = GameStatistics::Decode(FileEnvelope::Wrap({'S', 'T', 'A', 'T'}, 2, former));
    ASSERT_TRUE(read.statistics.has_value()) << read.problem;
    EXPECT_EQ(read.statistics->Of(Version::Classic, Skill::Beginner).played, 1u);
    EXPECT_EQ(read.statistics->Of(Version::Classic, Skill::Beginner).plays, GameStatistics::Plays{});

    struct Case {
        const char* what;
        void (*spoil)(std::vector<std::uint8_t>& contents);
    };
    // The plays begin after the tallies, the marks and the keys: the first tally's totals, its
    // count of recent games, then its games.
    constexpr std::size_t kPlays = 9 * 10 * 4 + 2 + 16;
    const Case cases[] = {
        {"more plays matched than made", [](std::vector<std::uint8_t>& c) { c[kPlays + 4] = 9; }},
        {"more recent games than played", [](std::vector<std::uint8_t>& c) { c[kPlays + 8] = 2; }},
        {"more recent games than kept", [](std::vector<std::uint8_t>& c) { c[kPlays + 8] = 21; }},
    };
    GameStatistics s;
    s.SetRunningGamePlays({4, 2});
    s.GameEnded(Version::Classic, Skill::Beginner, Won(120, 10));
    const std::vector<std::uint8_t> good = s.Encode();
    const FileEnvelope::Opened opened = FileEnvelope::Open(good, {'S', 'T', 'A', 'T'}, GameStatistics::kFormat);
    ASSERT_TRUE(opened.problem.empty());
    for (const Case& c : cases) {
        std::vector<std::uint8_t> contents(opened.contents.begin(), opened.contents.end());
        ASSERT_EQ(contents[kPlays], 4) << "the first tally's plays lie where the test looks";
        c.spoil(contents);
        const GameStatistics::Loaded loaded =
            GameStatistics::Decode(FileEnvelope::Wrap({'S', 'T', 'A', 'T'}, GameStatistics::kFormat, contents));
        EXPECT_FALSE(loaded.statistics.has_value()) << c.what;
    }
}

// A table of more seats keeps its own tallies: a game the player's side won counts as won, by
// its margin over the best of the other sides; another side's win is a game lost. They are kept
// in the file beside the two-seat game's, and a file of the format before them still reads.
TEST(GameStatisticsTest, EachTableKeepsItsOwnTalliesInTheFile) {
    GameStatistics s;
    GameEnded partnersWon{Seat::Player, 110, 70, Seating::Partners, {0, 0}};
    GameEnded fourWon{Seat::Player, 130, 30, Seating::Four, {20, 110}};
    GameEnded fourLost{Seat::Left, 40, 30, Seating::Four, {20, 120}};
    GameEnded threeTie{std::nullopt, 101, 101, Seating::Three, {3, 0}};
    EXPECT_TRUE(s.MatchEnded(Seating::Partners, Version::BigSix, Skill::Master, Seat::Player, 1));
    EXPECT_TRUE(s.GameEnded(Version::BigSix, Skill::Master, partnersWon, 1));
    EXPECT_FALSE(s.GameEnded(Version::BigSix, Skill::Master, partnersWon, 1)) << "counted once";
    EXPECT_TRUE(s.GameEnded(Version::Classic, Skill::Beginner, fourWon, 2));
    EXPECT_TRUE(s.GameEnded(Version::Classic, Skill::Beginner, fourLost, 3));
    EXPECT_TRUE(s.GameEnded(Version::Classic, Skill::Beginner, threeTie, 4));

    const Tally& partners = s.Of(Seating::Partners, Version::BigSix, Skill::Master);
    EXPECT_EQ(partners.played, 1u);
    EXPECT_EQ(partners.won, 1u);
    EXPECT_EQ(partners.marginSum, 40u);
    EXPECT_EQ(partners.matchesWon, 1u);
    const Tally& four = s.Of(Seating::Four, Version::Classic, Skill::Beginner);
    EXPECT_EQ(four.won, 1u);
    EXPECT_EQ(four.lost, 1u);
    EXPECT_EQ(four.marginSum, 20u) << "over the best of the other sides, Left's 110";
    const Tally& three = s.Of(Seating::Three, Version::Classic, Skill::Beginner);
    EXPECT_EQ(three.played, 1u);
    EXPECT_EQ(three.won + three.lost, 0u);
    // Nothing of it lands in the two-seat game's tallies.
    EXPECT_EQ(s.Of(Version::BigSix, Skill::Master), Tally{});
    EXPECT_EQ(s.Of(Version::Classic, Skill::Beginner), Tally{});

    const GameStatistics::Loaded back = GameStatistics::Decode(s.Encode());
    ASSERT_TRUE(back.statistics.has_value()) << back.problem;
    EXPECT_EQ(*back.statistics, s);

    // Format 3 is this file without the tallies of the other tables.
    GameStatistics twoSeats = Series();
    const std::vector<std::uint8_t> file = twoSeats.Encode();
    const FileEnvelope::Opened opened = FileEnvelope::Open(file, {'S', 'T', 'A', 'T'}, GameStatistics::kFormat);
    ASSERT_TRUE(opened.problem.empty());
    constexpr std::size_t kOtherTables = 3 * 9 * (10 * 4 + 8 + 1);
    ASSERT_GT(opened.contents.size(), kOtherTables);
    const std::vector<std::uint8_t> third(opened.contents.begin(), opened.contents.end() - kOtherTables);
    const GameStatistics::Loaded former = GameStatistics::Decode(FileEnvelope::Wrap({'S', 'T', 'A', 'T'}, 3, third));
    ASSERT_TRUE(former.statistics.has_value()) << former.problem;
    EXPECT_EQ(*former.statistics, twoSeats);
}

// A match end or game end told again under the key of its match (its click made again after a
// crash) counts nothing, also after the statistics were written and read back; another match
// counts, and so does an end without a key.
TEST(GameStatisticsTest, AMatchOrGameToldAgainUnderItsKeyCountsOnce) {
    const Version v = Version::Classic;
    const Skill k = Skill::Beginner;
    GameStatistics s;
    EXPECT_TRUE(s.MatchEnded(v, k, Seat::Player, 7));
    EXPECT_FALSE(s.MatchEnded(v, k, Seat::Player, 7));
    EXPECT_TRUE(s.GameEnded(v, k, Won(150, 40), 7));
    EXPECT_FALSE(s.GameEnded(v, k, Won(150, 40), 7));
    EXPECT_EQ(s.Of(v, k).matchesWon, 1u);
    EXPECT_EQ(s.Of(v, k).played, 1u);

    GameStatistics again = GameStatistics::Decode(s.Encode()).statistics.value();
    EXPECT_FALSE(again.MatchEnded(v, k, Seat::Player, 7)) << "the key is kept in the file";
    EXPECT_FALSE(again.GameEnded(v, k, Won(150, 40), 7));
    EXPECT_TRUE(again.MatchEnded(v, k, Seat::Computer, 8));
    EXPECT_FALSE(again.MatchEnded(v, k, Seat::Player, 8)) << "a match lost is named too";
    EXPECT_TRUE(again.MatchEnded(v, k, std::nullopt, 9));
    EXPECT_TRUE(again.MatchEnded(v, k, Seat::Player, 10));
    again.MatchWon(v, k);
    again.MatchWon(v, k);
    EXPECT_EQ(again.Of(v, k).matchesWon, 4u) << "ends without a key always count";
}

TEST(GameStatisticsTest, NumbersThatCannotGoTogetherAreNotTrusted) {
    // The contents of a file: nine tallies of ten numbers, then the two marks.
    const auto file = [](std::array<std::uint32_t, 10> first, std::uint8_t hint = 0) {
        std::vector<std::uint8_t> contents;
        for (int t = 0; t < 9; ++t) {
            for (std::uint32_t n : t == 0 ? first : std::array<std::uint32_t, 10>{}) {
                for (int i = 0; i < 4; ++i) contents.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
            }
        }
        contents.push_back(hint);
        contents.push_back(0);
        return FileEnvelope::Wrap({'S', 'T', 'A', 'T'}, 1, contents);
    };
    // played, won, lost, margin sum, best margin, streak, longest, matches, hints, undo
    ASSERT_TRUE(GameStatistics::Decode(file({3, 2, 1, 30, 20, 1, 2, 9, 1, 3})).statistics);
    const std::array<std::uint32_t, 10> wrong[] = {
        {3, 3, 1, 30, 20, 1, 2, 9, 1, 3},            // more won and lost than played
        {3, 2, 1, 30, 20, 1, 3, 9, 1, 3},            // a streak longer than the wins
        {3, 2, 1, 30, 20, 2, 1, 9, 1, 3},            // the streak longer than the longest
        {3, 2, 1, 10, 20, 1, 2, 9, 1, 3},            // the best margin above the sum
        {3, 0, 1, 10, 0, 0, 0, 9, 1, 3},             // margins without wins
        {3, 2, 1, 30, 20, 1, 2, 9, 4, 3},            // more games with hints than played
        {4000000000u, 2, 1, 30, 20, 1, 2, 9, 1, 3},  // a count out of range
    };
    for (const auto& numbers : wrong) {
        const GameStatistics::Loaded loaded = GameStatistics::Decode(file(numbers));
        EXPECT_FALSE(loaded.statistics.has_value()) << numbers[0] << " " << numbers[1];
        EXPECT_FALSE(loaded.problem.empty());
    }
    EXPECT_FALSE(GameStatistics::Decode(file({}, 2)).statistics) << "a mark that is neither";
    EXPECT_FALSE(GameStatistics::Decode({}).statistics) << "an empty file";
}

}  // namespace
}  // namespace dominoes
