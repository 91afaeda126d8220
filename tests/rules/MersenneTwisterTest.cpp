// The deal's engine draws the very numbers of the standard library's std::mt19937.
#include "MersenneTwister.h"

#include <gtest/gtest.h>

#include <random>

namespace dominoes {
namespace {

TEST(MersenneTwisterTest, DrawsTheStandardEnginesNumbersForEverySeed) {
    // 5489 is the default seed of std::mt19937; 0 and 0xffffffff are the two ends of the 32-bit
    // seed range.
    for (const std::uint32_t seed : {0u, 1u, 7u, 5489u, 20261214u, 0xffffffffu}) {
        MersenneTwister ours(seed);
        std::mt19937 standard(seed);
        // Past several twists of the state.
        for (int i = 0; i < 5000; ++i) ASSERT_EQ(ours(), standard()) << "seed " << seed << ", number " << i;
    }
}

TEST(MersenneTwisterTest, SkipsAsTheStandardEngineDiscards) {
    // The state holds 624 words, so 623, 624 and 625 stop just before, at and just after a twist,
    // while 0 must change nothing.
    for (const std::uint64_t skip : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{623},
                                     std::uint64_t{624}, std::uint64_t{625}, std::uint64_t{100000}}) {
        MersenneTwister ours(42);
        std::mt19937 standard(42);
        ours.discard(skip);
        standard.discard(skip);
        // 700 draws are more than one state of 624, so a twist also falls after the skip.
        for (int i = 0; i < 700; ++i) ASSERT_EQ(ours(), standard()) << "after " << skip << ", number " << i;
    }
}

TEST(MersenneTwisterTest, EnginesAreEqualExactlyWhenTheyWillDrawAlike) {
    MersenneTwister a(3);
    MersenneTwister b(3);
    EXPECT_EQ(a, b);
    // One draw sets a ahead of b though both began from seed 3, so equality has to follow the
    // state.
    a();
    EXPECT_FALSE(a == b);
    b();
    EXPECT_EQ(a, b);
    EXPECT_FALSE(MersenneTwister(3) == MersenneTwister(4));
}

}  // namespace
}  // namespace dominoes
