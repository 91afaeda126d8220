#include "SideScoring.h"

#include <gtest/gtest.h>

#include <array>

namespace dominoes {
namespace {

using Pips = SideScoring::Pips;
using Counts = SideScoring::Counts;

struct OutCase {
    const char* name;
    Seating seating;
    int out;  // place in turn order
    Pips pips;
    Counts count;
    bool fives;
    SideResult expected;
};

// R is every opposing hand's pips, never the partner's; where fives are counted the winner gets
// the nearest five and its count points (R above 100 alone) and every losing side its own count.
TEST(SideScoringTest, AnEmptiedHandScoresThePipsOfEveryOpposingHand) {
    const OutCase cases[] = {
        {"Partners, Across out: both opponents, not You", Seating::Partners, 2, {5, 7, 0, 4}, {10, 20}, false,
         {{11, 0}, 0}},
        {"Partners, Big Six: rounded plus count, losers keep theirs", Seating::Partners, 2, {5, 7, 0, 4},
         {10, 20}, true, {{20, 20}, 0}},
        {"Partners, Left out wins for Right", Seating::Partners, 3, {6, 0, 3, 0}, {0, 0}, false, {{0, 9}, 1}},
        {"Four, Left out: every other seat", Seating::Four, 3, {3, 6, 2, 0}, {0, 0, 0, 0}, false,
         {{0, 0, 0, 11}, 3}},
        {"Four, Big Six", Seating::Four, 3, {3, 6, 2, 0}, {5, 0, 10, 15}, true, {{5, 0, 10, 25}, 3}},
        {"Three, You out", Seating::Three, 0, {0, 9, 12}, {0, 0, 0}, false, {{21, 0, 0}, 0}},
        {"Three, Big Six above 100: exact, no count", Seating::Three, 1, {60, 0, 45}, {5, 10, 15}, true,
         {{5, 105, 15}, 1}},
    };
    for (const OutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SideResult r = SideScoring::WentOut(c.fives, c.seating, c.out, c.pips, c.count);
        EXPECT_EQ(r.winner, c.expected.winner);
        EXPECT_EQ(r.score, c.expected.score);
    }
}

struct BlockCase {
    const char* name;
    Seating seating;
    Pips pips;
    Counts count;
    bool fives;
    SideResult expected;
};

// A team's pips are its two hands; the fewest win the sum of the differences to every other
// side; a tie for the fewest, or a Big Six winner that would score nothing, wins nothing.
TEST(SideScoringTest, ABlockedMatchGoesToTheSideWithTheFewestPips) {
    const BlockCase cases[] = {
        {"Partners: 13 against 17", Seating::Partners, {10, 8, 3, 9}, {0, 0}, false, {{4, 0}, 0}},
        {"Partners: a team's hands together, not the lightest hand", Seating::Partners, {1, 2, 20, 2}, {0, 0},
         false, {{0, 17}, 1}},
        {"Partners, Big Six: nearest five and the count", Seating::Partners, {10, 8, 3, 9}, {10, 15}, true,
         {{15, 15}, 0}},
        {"Partners: equal team pips, no winner", Seating::Partners, {10, 8, 5, 7}, {0, 0}, false, {{0, 0}, -1}},
        {"Four: each other seat's difference", Seating::Four, {5, 9, 12, 7}, {0, 0, 0, 0}, false,
         {{13, 0, 0, 0}, 0}},
        {"Four: a tie for the fewest", Seating::Four, {5, 9, 5, 7}, {0, 0, 0, 0}, false, {{0, 0, 0, 0}, -1}},
        {"Three: a tie above the fewest still has a winner", Seating::Three, {9, 4, 9}, {0, 0, 0}, false,
         {{0, 10, 0}, 1}},
        {"Three, Big Six: a winner that scores nothing wins nothing", Seating::Three, {4, 5, 5}, {0, 10, 5}, true,
         {{0, 0, 0}, -1}},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SideResult r = SideScoring::Blocked(c.fives, c.seating, c.pips, c.count);
        EXPECT_EQ(r.winner, c.expected.winner);
        EXPECT_EQ(r.score, c.expected.score);
    }
}

TEST(SideScoringTest, TheGameEndsWhenTheHighestSideTotalPassesTheLimit) {
    struct Case {
        std::array<int, 4> totals;
        int sides;
        SideScoring::GameEnd expected;
    };
    const Case cases[] = {
        {{90, 101, 40, 100}, 4, {true, 1}},
        {{101, 101, 40, 0}, 3, {true, -1}},
        {{99, 99, 99, 99}, 4, {false, -1}},
        {{40, 120, 0, 0}, 2, {true, 1}},
        {{100, 100, 0, 0}, 2, {true, -1}},
        // A side that does not sit at the table is not read.
        {{50, 60, 0, 500}, 2, {false, -1}},
    };
    for (const Case& c : cases) {
        const SideScoring::GameEnd end = SideScoring::GameOver(c.totals, c.sides, 99);
        EXPECT_EQ(end.over, c.expected.over) << c.totals[0] << " " << c.totals[1];
        EXPECT_EQ(end.winner, c.expected.winner) << c.totals[0] << " " << c.totals[1];
    }
}

}  // namespace
}  // namespace dominoes
