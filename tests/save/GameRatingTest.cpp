// The statistics of format 4: the tallies of the steps of skill beside the first three, and the
// player's rating in each version, moved by every match against the skill it was played at;
// files of format 3 are still read (no steps, the ratings where they start).
#include "GameStatistics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "FileEnvelope.h"

namespace dominoes {
namespace {

using Rating = GameStatistics::Rating;

TEST(GameRatingTest, AMatchMovesTheRatingAgainstTheSkillPlayed) {
    const Rating start;
    EXPECT_EQ(start.Value(), SkillLadder::kStartRating);
    const double kAbove = SkillLadder::Rating(Skill::Master) - SkillLadder::kStartRating;
    ASSERT_GT(kAbove, 100);
    const struct {
        const char* name;
        Skill skill;
        double result;
        double moved;  // points, to the hundredth
    } cases[] = {
        // Beginner is rated as the player starts: a win adds half the factor.
        {"a win against an equal", Skill::Beginner, 1.0, 16.0},
        {"a loss against an equal", Skill::Beginner, 0.0, -16.0},
        {"a tie against an equal", Skill::Beginner, 0.5, 0.0},
        // The Master, rated above: a win is worth more than half the factor, a loss less.
        {"a win against the Master", Skill::Master, 1.0, 32.0 * (1 - 1 / (1 + std::pow(10.0, kAbove / 400.0)))},
        {"a loss against the Master", Skill::Master, 0.0, -32.0 / (1 + std::pow(10.0, kAbove / 400.0))},
    };
    for (const auto& c : cases) {
        const Rating after = GameStatistics::Rated(start, c.skill, c.result);
        EXPECT_NEAR(after.Value() - start.Value(), c.moved, 0.006) << c.name;
        EXPECT_EQ(after.matches, 1u) << c.name;
    }
    // A player who always wins against one skill rises towards where a win is worth nothing,
    // and never past the highest rating a file keeps.
    Rating rating;
    for (int i = 0; i < 2000; ++i) rating = GameStatistics::Rated(rating, Skill::Master, 1.0);
    EXPECT_GT(rating.Value(), SkillLadder::Rating(Skill::Master) + 400);
    EXPECT_LE(rating.hundredths, GameStatistics::kMaxRating);
}

TEST(GameRatingTest, EachVersionHasItsOwnRatingAndAMatchToldAgainMovesItOnce) {
    GameStatistics s;
    EXPECT_TRUE(s.MatchEnded(Version::BigSix, Skill::Veteran, Seat::Player, 5));
    EXPECT_FALSE(s.MatchEnded(Version::BigSix, Skill::Veteran, Seat::Player, 5));
    s.MatchEnded(Version::EndToEnd, Skill::Adept, Seat::Computer, 6);
    s.MatchEnded(Version::EndToEnd, Skill::Adept, std::nullopt, 7);
    EXPECT_EQ(s.RatingOf(Version::Classic), Rating{});
    EXPECT_EQ(s.RatingOf(Version::BigSix), GameStatistics::Rated(Rating{}, Skill::Veteran, 1.0));
    EXPECT_EQ(s.RatingOf(Version::EndToEnd),
              GameStatistics::Rated(GameStatistics::Rated(Rating{}, Skill::Adept, 0.0), Skill::Adept, 0.5));
    EXPECT_EQ(s.Of(Version::BigSix, Skill::Veteran).matchesWon, 1u);
    EXPECT_EQ(s.Of(Version::BigSix, Skill::Master).matchesWon, 0u) << "a step is a tally of its own";
}

TEST(GameRatingTest, TheFileKeepsTheStepsAndTheRatingsAndFormatThreeIsStillRead) {
    GameStatistics s;
    s.SetRunningGamePlays({5, 3});
    s.GameEnded(Version::Classic, Skill::Champion, GameEnded{Seat::Player, 120, 40});
    s.MatchEnded(Version::Classic, Skill::Champion, Seat::Player, 11);
    s.MatchEnded(Version::BigSix, Skill::Beginner, Seat::Computer, 12);
    s.GameEnded(Version::EndToEnd, Skill::Expert, GameEnded{Seat::Computer, 40, 120});
    const GameStatistics::Loaded loaded = GameStatistics::Decode(s.Encode());
    ASSERT_TRUE(loaded.statistics.has_value()) << loaded.problem;
    EXPECT_EQ(*loaded.statistics, s);
    EXPECT_EQ(loaded.statistics->Of(Version::Classic, Skill::Champion).plays, (GameStatistics::Plays{5, 3}));

    // Format 3 is today's format without what follows the running game's plays: the steps, the
    // ratings and the tables of more seats (eighteen empty tallies each).
    const std::vector<std::uint8_t> file = s.Encode();
    const FileEnvelope::Opened opened = FileEnvelope::Open(file, {'S', 'T', 'A', 'T'}, GameStatistics::kFormat);
    ASSERT_TRUE(opened.problem.empty());
    std::size_t steps = 9 * 10 * 4;  // the steps' numbers
    for (int t = 0; t < 9; ++t) steps += 8 + 1;  // their plays and no recent games...
    steps += 8;                                    // ...but the Champion's one game
    const std::size_t ratings = kVersionCount * 8;
    const std::size_t tables = 3 * 18 * (10 * 4 + 8 + 1);
    const std::vector<std::uint8_t> former(opened.contents.begin(),
                                           opened.contents.end() - static_cast<long>(steps + ratings + tables));
    const GameStatistics::Loaded third = GameStatistics::Decode(FileEnvelope::Wrap({'S', 'T', 'A', 'T'}, 3, former));
    ASSERT_TRUE(third.statistics.has_value()) << third.problem;
    EXPECT_EQ(third.statistics->Of(Version::EndToEnd, Skill::Expert), s.Of(Version::EndToEnd, Skill::Expert));
    EXPECT_EQ(third.statistics->Of(Version::Classic, Skill::Champion), GameStatistics::Tally{});
    EXPECT_EQ(third.statistics->RatingOf(Version::Classic), Rating{});

    // A rating no rating reaches is refused.
    std::vector<std::uint8_t> spoiled(opened.contents.begin(), opened.contents.end());
    spoiled[spoiled.size() - tables - ratings + 3] = 0x7f;
    EXPECT_FALSE(GameStatistics::Decode(FileEnvelope::Wrap({'S', 'T', 'A', 'T'}, GameStatistics::kFormat, spoiled))
                     .statistics.has_value());
}

}  // namespace
}  // namespace dominoes
