#include "DealSampler.h"

#include <gtest/gtest.h>

#include <bit>

#include "Tiles.h"

namespace dominoes {
namespace {

namespace tiles = ai::tiles;
using Lack = SeatView::Lack;

TileSet SetOf(std::initializer_list<int> ids) {
    TileSet s = 0;
    for (int id : ids) s |= tiles::Bit(id);
    return s;
}

// Sixteen unseen tiles (ids 4..19), five of them in the other hand.
constexpr TileSet kUnseen = ((TileSet{1} << 20) - 1) & ~TileSet{0xF};
constexpr int kOther = 5;

struct Case {
    const char* name;
    std::vector<Lack> lacks;   // oldest first
    int dropped;               // how many of the oldest lacks give way
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DealSamplerCases : public ::testing::TestWithParam<Case> {};

// Every deal: the other hand holds exactly its count of unseen tiles, the bone yard holds the
// rest once each, no seen tile is dealt, and the lacks that stand are kept.
TEST_P(DealSamplerCases, DealsKeepCountsAndLacks) {
    const Case& c = GetParam();
    ai::DealSampler sampler(kUnseen, kOther, c.lacks, 42);
    EXPECT_EQ(sampler.Dropped(), c.dropped);
    TileSet everHeld = 0;
    for (int i = 0; i < 400; ++i) {
        const ai::DealSampler::Deal d = sampler.Next();
        ASSERT_EQ(std::popcount(d.otherHand), kOther);
        ASSERT_EQ(d.otherHand & ~kUnseen, 0u);
        ASSERT_EQ(d.yardCount, std::popcount(kUnseen) - kOther);
        TileSet yard = 0;
        for (int j = 0; j < d.yardCount; ++j) {
            ASSERT_EQ(yard & tiles::Bit(d.yard[static_cast<std::size_t>(j)]), 0u) << "dealt twice";
            yard |= tiles::Bit(d.yard[static_cast<std::size_t>(j)]);
        }
        ASSERT_EQ(yard | d.otherHand, kUnseen);
        for (std::size_t k = static_cast<std::size_t>(c.dropped); k < c.lacks.size(); ++k) {
            ASSERT_LE(std::popcount(d.otherHand & c.lacks[k].fitted), c.lacks[k].drawsSince);
        }
        everHeld |= d.otherHand;
    }
    // Tiles no standing lack rules out all turn up in the other hand now and then.
    TileSet ruledOut = 0;
    for (std::size_t k = static_cast<std::size_t>(c.dropped); k < c.lacks.size(); ++k) {
        if (c.lacks[k].drawsSince == 0) ruledOut |= c.lacks[k].fitted;
    }
    EXPECT_EQ(everHeld, kUnseen & ~ruledOut);
}

INSTANTIATE_TEST_SUITE_P(
    Lacks, DealSamplerCases,
    ::testing::Values(
        Case{"no_lacks", {}, 0},
        Case{"pass_rules_out_eight_tiles", {{SetOf({4, 5, 6, 7, 8, 9, 10, 11}), 0}}, 0},
        Case{"draw_since_allows_one", {{SetOf({4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), 1}}, 0},
        Case{"lacks_outside_the_unseen_tiles_cost_nothing", {{SetOf({0, 1, 2, 3, 20, 21}), 0}}, 0},
        // Twelve tiles ruled out leave four for a hand of five: the oldest lack gives way, the
        // newer one still holds.
        Case{"oldest_contradiction_dropped",
             {{SetOf({4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}), 0}, {SetOf({16, 17}), 0}},
             1},
        Case{"all_dropped_when_the_newest_is_impossible",
             {{SetOf({16}), 0}, {SetOf({4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}), 0}},
             2}),
    [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

TEST(DealSamplerTest, SameSeedSameDealsOtherSeedOtherDeals) {
    const std::vector<Lack> lacks = {{SetOf({4, 5, 6}), 0}};
    ai::DealSampler a(kUnseen, kOther, lacks, 9);
    ai::DealSampler b(kUnseen, kOther, lacks, 9);
    ai::DealSampler c(kUnseen, kOther, lacks, 10);
    bool differs = false;
    for (int i = 0; i < 20; ++i) {
        const auto da = a.Next();
        const auto db = b.Next();
        const auto dc = c.Next();
        EXPECT_EQ(da.otherHand, db.otherHand);
        EXPECT_EQ(da.yard, db.yard);
        differs = differs || da.otherHand != dc.otherHand || da.yard != dc.yard;
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace dominoes
