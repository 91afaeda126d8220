/*
 * Checks the points that PipLayout::For returns for a pip number, on a scale where 0.5 is the
 * middle of the half. The parameterised tests hold for 0 to 6 pips and cover count, bounds,
 * spacing and symmetry; the plain tests pin down the shape of particular numbers and the empty
 * answer outside that range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "PipLayout.h"

namespace dominoes::tilegen {
namespace {

class PipLayoutPattern : public ::testing::TestWithParam<int> {};

TEST_P(PipLayoutPattern, HasOnePipPerPointWellApartInsideTheHalf) {
    const int pips = GetParam();
    const std::vector<PipLayout::Point> points = PipLayout::For(pips);
    // Fatal on purpose: with a wrong count the checks on the single points would mean little.
    ASSERT_EQ(static_cast<int>(points.size()), pips);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_GE(points[i].across, PipLayout::kNear);
        EXPECT_LE(points[i].across, PipLayout::kFar);
        EXPECT_GE(points[i].along, PipLayout::kNear);
        EXPECT_LE(points[i].along, PipLayout::kFar);
        // Starting at i + 1 measures each pair once and never a point against itself; two equal
        // points are 0 apart and fail.
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            const double apart =
                std::hypot(points[i].across - points[j].across, points[i].along - points[j].along);
            EXPECT_GE(apart, 0.25) << "pips " << i << " and " << j << " of " << pips;
        }
    }
}

// The classic patterns look the same after a half turn, so either end of a tile reads alike.
TEST_P(PipLayoutPattern, LooksTheSameAfterAHalfTurn) {
    const std::vector<PipLayout::Point> points = PipLayout::For(GetParam());
    for (const PipLayout::Point& p : points) {
        bool found = false;
        // The partner may be the point itself: a centre pip at 0.5 maps to 1 - 0.5 = 0.5. With no
        // pips the outer loop does not run and the test passes.
        for (const PipLayout::Point& q : points) {
            // The small tolerance absorbs the rounding of 1 - p in floating point.
            found = found || (std::abs(q.across - (1 - p.across)) < 1e-9 &&
                              std::abs(q.along - (1 - p.along)) < 1e-9);
        }
        EXPECT_TRUE(found) << "(" << p.across << ", " << p.along << ") of " << GetParam();
    }
}

// The end of Range is exclusive, so this runs 0 to 6.
INSTANTIATE_TEST_SUITE_P(Pips, PipLayoutPattern, ::testing::Range(0, 7));

TEST(PipLayout, OddNumbersHaveACentrePipAndEvenNumbersNone) {
    for (int pips = 1; pips <= 6; ++pips) {
        bool centre = false;
        for (const PipLayout::Point& p : PipLayout::For(pips)) {
            // Exact comparison works because 0.5 has an exact binary form.
            centre = centre || (p.across == 0.5 && p.along == 0.5);
        }
        EXPECT_EQ(centre, pips % 2 == 1) << pips;
    }
}

TEST(PipLayout, SixIsTwoLinesOfThreeAlongTheTile) {
    // A set merges only doubles that are exactly equal, so pips in one line must share the very
    // same coordinate. Six pips then leave 2 values across and 3 along.
    std::set<double> acrossValues;
    std::set<double> alongValues;
    for (const PipLayout::Point& p : PipLayout::For(6)) {
        acrossValues.insert(p.across);
        alongValues.insert(p.along);
    }
    EXPECT_EQ(acrossValues.size(), 2u);
    EXPECT_EQ(alongValues.size(), 3u);
}

TEST(PipLayout, TwoAndThreeLieOnOneDiagonal) {
    for (int pips : {2, 3}) {
        for (const PipLayout::Point& p : PipLayout::For(pips)) {
            // A sum of 1 is the diagonal on which one coordinate falls as the other rises, with
            // the centre at 0.5 + 0.5.
            EXPECT_DOUBLE_EQ(p.across + p.along, 1.0) << pips;
        }
    }
}

TEST(PipLayout, NumbersOutsideTheSetGiveNoPips) {
    EXPECT_TRUE(PipLayout::For(-1).empty());
    EXPECT_TRUE(PipLayout::For(7).empty());
    EXPECT_TRUE(PipLayout::For(1000).empty());
}

}  // namespace
}  // namespace dominoes::tilegen
