#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <vector>

#include "BigSixLayout.h"
#include "ClassicLayout.h"
#include "EndToEndLayout.h"
#include "MasterSearch.h"
#include "OpenedLayout.h"
#include "PlayTree.h"
#include "PlayoutPolicy.h"
#include "SimRandom.h"

namespace dominoes {
namespace {

namespace tiles = ai::tiles;
using ai::BigSixLayout;
using ai::ClassicLayout;
using ai::EndToEndLayout;
using ai::Move;

// A random position of a match whose bone yard is empty, the computer to move with two plays or
// more: a few tiles laid at random, then small hands. Nothing is hidden, so the solver gives every
// play its exact worth.
template <class Layout>
std::optional<ai::SearchInput<Layout>> RandomEndgame(Version version, ai::SimRandom& random) {
    std::array<int, 28> order{};
    for (int i = 0; i < 28; ++i) order[static_cast<std::size_t>(i)] = i;
    for (int i = 27; i > 0; --i)
        std::swap(order[static_cast<std::size_t>(i)],
                  order[random.Below(static_cast<std::uint32_t>(i + 1))]);
    Layout layout = ai::OpenedLayout<Layout>(version, order[0]);
    std::array<int, 2> count{};
    std::vector<int> rest;
    int laid = 0;
    for (std::size_t next = 1; next < order.size(); ++next) {
        const int t = order[next];
        std::vector<Move> moves;
        ai::PlayoutPolicy::ForEachPlay(layout, tiles::Bit(t), [&moves](int tile, int end) {
            moves.push_back({tile, end});
        });
        if (laid >= 5 || moves.empty()) {
            rest.push_back(t);
            continue;
        }
        const Move m = moves[random.Below(static_cast<std::uint32_t>(moves.size()))];
        count[static_cast<std::size_t>(laid % 2)] += layout.Play(m.tile, m.end);
        ++laid;
    }
    ai::SearchInput<Layout> in;
    in.version = version;
    in.handSize = HandSize::Seven;
    in.gameLimit = ai::Scoring::GameLimit(version, in.handSize);
    in.me = tiles::kComputer;
    const int own = 3 + static_cast<int>(random.Below(2));
    const int other = 3 + static_cast<int>(random.Below(2));
    for (int i = 0; i < own; ++i) in.own |= tiles::Bit(rest[static_cast<std::size_t>(i)]);
    for (int i = 0; i < other; ++i)
        in.unseen |= tiles::Bit(rest[static_cast<std::size_t>(own + i)]);
    in.otherTiles = other;
    in.count = count;
    in.total = {in.gameLimit - 30, in.gameLimit - 35};
    in.seed = random.Next();
    ai::PlayoutPolicy::ForEachPlay(layout, in.own, [&](int tile, int end) {
        ai::Candidate<Layout> c{layout, tile, 0};
        c.points = c.after.Play(tile, end);
        in.candidates.push_back(c);
    });
    if (in.candidates.size() < 2) return std::nullopt;
    return in;
}

// What the tree adds to the playouts, where the truth is known: on positions with nothing
// hidden, the chances the search gives with the tree and without it, against each play's exact
// worth. The tree searches the other side's replies and its own next plays instead of leaving
// them to the policy, so its chances come nearer the exact worths and its choices give away less.
template <class Layout>
void TreeComesNearerTheExactWorths(Version version) {
    SCOPED_TRACE(static_cast<int>(version));
    using Search = ai::MasterSearch<Layout>;
    ai::SimRandom random(static_cast<std::uint64_t>(version) * 7919 + 5);
    ai::SearchSettings flat;
    flat.solveEndgames = false;
    flat.readPlays = false;
    flat.playouts = 8000;
    flat.treeExploration = 0.0;
    ai::SearchSettings tree = flat;
    tree.treeExploration = 0.25;
    double flatError = 0;
    double treeError = 0;
    double flatRegret = 0;
    double treeRegret = 0;
    int positions = 0;
    while (positions < 40) {
        const auto in = RandomEndgame<Layout>(version, random);
        if (!in) continue;
        const auto exact = Search::Exact(*in, 5'000'000);
        ASSERT_TRUE(exact.has_value());
        const std::vector<double> a = Search::Weigh(*in, flat);
        const std::vector<double> b = Search::Weigh(*in, tree);
        EXPECT_EQ(b, Search::Weigh(*in, tree));  // the same input, the same chances
        const double best = *std::max_element(exact->begin(), exact->end());
        for (std::size_t c = 0; c < exact->size(); ++c) {
            EXPECT_GE(b[c], 0.0);
            EXPECT_LE(b[c], 1.0);
            flatError += std::abs(a[c] - (*exact)[c]);
            treeError += std::abs(b[c] - (*exact)[c]);
        }
        flatRegret += best - (*exact)[Search::Best(a)];
        treeRegret += best - (*exact)[Search::Best(b)];
        ++positions;
    }
    EXPECT_LT(treeError, flatError / 2);
    EXPECT_LE(treeRegret, flatRegret);
}

TEST(PlayTreeTest, ComesNearerTheExactWorthsThanThePlayouts) {
    TreeComesNearerTheExactWorths<BigSixLayout>(Version::BigSix);
    TreeComesNearerTheExactWorths<EndToEndLayout>(Version::EndToEnd);
    TreeComesNearerTheExactWorths<ClassicLayout>(Version::Classic);
}

}  // namespace
}  // namespace dominoes
