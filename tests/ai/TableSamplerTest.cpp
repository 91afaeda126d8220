#include "TableSampler.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>

#include "Tiles.h"

namespace dominoes {
namespace {

namespace tiles = ai::tiles;
using ai::TableSampler;

TileSet Of(std::initializer_list<std::pair<int, int>> pips) {
    TileSet set = 0;
    for (const auto& [a, b] : pips) set |= tiles::Bit(tiles::Id(a, b));
    return set;
}

// Twelve unseen tiles over three other hands of 3, 2 and 4 tiles and a bone yard of 3: every
// deal gives each hand its count, never a seen tile, and the bone yard the rest in some order.
// Without lacks each tile lies in each hand as often as the hand's share of the tiles says.
TEST(TableSamplerTest, EveryOtherHandGetsItsCountAndEveryDealIsAsLikely) {
    const TileSet unseen = Of({{6, 6}, {6, 5}, {5, 5}, {4, 4}, {4, 3}, {3, 3}, {2, 2}, {2, 1}, {1, 1}, {1, 0}, {0, 0}, {5, 0}});
    const std::vector<TableSampler::Hidden> others = {{1, 3, {}}, {2, 2, {}}, {3, 4, {}}};
    TableSampler sampler(unseen, others, 5);
    constexpr int kDeals = 12000;
    std::array<std::array<int, 28>, 4> seen{};
    for (int d = 0; d < kDeals; ++d) {
        const TableSampler::Deal deal = sampler.Next();
        EXPECT_EQ(deal.hands[0], 0u) << "the deciding seat's hand is its own";
        TileSet yard = 0;
        for (int i = 0; i < deal.yardCount; ++i) yard |= tiles::Bit(deal.yard[static_cast<std::size_t>(i)]);
        ASSERT_EQ(deal.yardCount, 3);
        ASSERT_EQ(std::popcount(yard), 3);
        TileSet all = yard;
        for (const auto& other : others) {
            const TileSet hand = deal.hands[static_cast<std::size_t>(other.place)];
            ASSERT_EQ(std::popcount(hand), other.tiles);
            ASSERT_EQ(all & hand, 0u) << "a tile in two places";
            all |= hand;
            for (TileSet rest = hand; rest != 0; rest &= rest - 1) {
                ++seen[static_cast<std::size_t>(other.place)][static_cast<std::size_t>(std::countr_zero(rest))];
            }
        }
        ASSERT_EQ(all, unseen);
    }
    for (const auto& other : others) {
        const double expected = static_cast<double>(kDeals) * other.tiles / 12;
        for (TileSet rest = unseen; rest != 0; rest &= rest - 1) {
            const int count = seen[static_cast<std::size_t>(other.place)][static_cast<std::size_t>(std::countr_zero(rest))];
            EXPECT_NEAR(count, expected, expected * 0.08) << "place " << other.place;
        }
    }
}

// A pass with nothing drawn since rules the tiles that fitted out of that hand; a lack with draws
// since allows at most that many of them. Lacks no deal can keep are dropped, oldest first.
TEST(TableSamplerTest, EachHandKeepsItsOwnLacks) {
    const TileSet unseen = Of({{6, 6}, {6, 5}, {6, 4}, {6, 3}, {2, 1}, {1, 1}, {1, 0}, {0, 0}});
    const TileSet sixes = Of({{6, 6}, {6, 5}, {6, 4}, {6, 3}});
    std::vector<TableSampler::Hidden> others = {{1, 2, {{sixes, 0}}}, {2, 3, {{sixes, 1}}}, {3, 2, {}}};
    TableSampler sampler(unseen, others, 9);
    EXPECT_EQ(sampler.Dropped(), 0);
    for (int d = 0; d < 2000; ++d) {
        const TableSampler::Deal deal = sampler.Next();
        EXPECT_EQ(deal.hands[1] & sixes, 0u);
        EXPECT_LE(std::popcount(deal.hands[2] & sixes), 1);
    }
    // Both hands of four without a six cannot be dealt from five other tiles: the oldest lacks go.
    others = {{1, 4, {{sixes, 0}}}, {2, 4, {{sixes, 0}}}};
    TableSampler impossible(unseen, others, 9);
    EXPECT_EQ(impossible.Dropped(), 1);
    const TableSampler::Deal deal = impossible.Next();
    EXPECT_EQ(std::popcount(deal.hands[1]) + std::popcount(deal.hands[2]), 8);
}

}  // namespace
}  // namespace dominoes
