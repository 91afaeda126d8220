#include "EndgameSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <vector>

#include "BigSixLayout.h"
#include "ClassicLayout.h"
#include "EndToEndLayout.h"
#include "LaidBoard.h"
#include "OpenedLayout.h"
#include "MasterSearch.h"
#include "MasterYardsticks.h"
#include "PlayoutPolicy.h"
#include "SimRandom.h"
#include "Versions.h"

namespace dominoes {
namespace {

namespace tiles = ai::tiles;
using ai::BigSixLayout;
using ai::ClassicLayout;
using ai::EndToEndLayout;
using ai::MatchResult;
using ai::Move;
using ai::SimMatch;
constexpr int kPlayer = tiles::kPlayer;
constexpr int kComputer = tiles::kComputer;

int Id(int a, int b) { return tiles::Id(a, b); }
TileSet Set(std::initializer_list<std::pair<int, int>> list) {
    TileSet s = 0;
    for (const auto& [a, b] : list) s |= tiles::Bit(Id(a, b));
    return s;
}

template <class Layout>
std::vector<Move> Plays(const Layout& layout, TileSet playable) {
    std::vector<Move> moves;
    ai::PlayoutPolicy::ForEachPlay(layout, playable, [&moves](int t, int e) { moves.push_back({t, e}); });
    return moves;
}

// Brute force through the simulator itself: every line of plays replayed by SimMatch::PlayOut
// (so its turn rules, passes and blocks, not the solver's), minimax over them.
template <class Layout, class Worth>
double BruteForce(Version version, const SimMatch<Layout>& start, int me, const Worth& worth,
                  std::vector<int>& path) {
    struct Players {
        const std::vector<int>& path;
        std::size_t depth = 0;
        int seat = -1;
        int options = 0;
        Move Choose(int s, const SimMatch<Layout>& m, TileSet playable) {
            const std::vector<Move> moves = Plays(m.layout, playable);
            int pick = 0;
            if (depth < path.size()) {
                pick = path[depth];
            } else if (depth == path.size()) {
                seat = s;
                options = static_cast<int>(moves.size());
            }
            ++depth;
            return moves[static_cast<std::size_t>(pick)];
        }
        void Drew(int, const SimMatch<Layout>&) {}
        void Passed(int, const SimMatch<Layout>&) {}
    } players{path};
    SimMatch<Layout> m = start;
    const MatchResult r = m.PlayOut(version, players);
    if (players.seat < 0) return worth(r);
    const bool maximise = players.seat == me;
    double best = maximise ? -1 : 2;
    for (int i = 0; i < players.options; ++i) {
        path.push_back(i);
        const double v = BruteForce(version, start, me, worth, path);
        path.pop_back();
        best = maximise ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

template <class Layout, class Worth>
double Brute(Version version, const SimMatch<Layout>& start, int me, const Worth& worth) {
    std::vector<int> path;
    return BruteForce(version, start, me, worth, path);
}

template <class Layout, class Worth>
std::optional<double> Solve(Version version, const SimMatch<Layout>& m, int me, const Worth& worth,
                            long long budget = 50'000) {
    ai::EndgameSolver<Layout, Worth> solver(version, me, worth, budget);
    return solver.Solve(m);
}

// Worths of a match end to the computer: who won it, and its score difference (a worth that
// every point moves).
const auto kWon = [](const MatchResult& r) { return r.winner == kComputer ? 1.0 : r.winner < 0 ? 0.5 : 0.0; };
const auto kPoints = [](const MatchResult& r) {
    return std::clamp(0.5 + (r.score[kComputer] - r.score[kPlayer]) / 300.0, 0.0, 1.0);
};

template <class Layout>
SimMatch<Layout> Position(Layout layout, TileSet player, TileSet computer, int toMove, bool passed = false,
                          std::array<int, 2> count = {}) {
    SimMatch<Layout> m;
    m.layout = layout;
    m.hands = {player, computer};
    m.toMove = toMove;
    m.computerPassed = passed;
    m.count = count;
    return m;
}

// The position after the computer lays `play` in `start`, the player to move.
template <class Layout>
SimMatch<Layout> After(const SimMatch<Layout>& start, const Move& play) {
    SimMatch<Layout> after = start;
    after.hands[kComputer] &= ~tiles::Bit(play.tile);
    after.count[kComputer] += after.layout.Play(play.tile, play.end);
    after.toMove = kPlayer;
    return after;
}

// The hand-built cases: each a position with the computer to move, the worth the solver must
// give under both worths (checked against the brute force as well) and what it shows.
TEST(EndgameSolverTest, ForcedWinOnlyByTheRightPlay) {
    // End to End, ends 6 and 3. The computer holds 6-0 and 3-1, the player 0-5 alone: after the
    // 6-0 the player goes out with the 0-5; after the 3-1 it must pass and the 6-0 goes out.
    const auto layout = ai::OpenedLayout<EndToEndLayout>(Version::EndToEnd, Id(6, 3));
    const auto start = Position(layout, Set({{0, 5}}), Set({{6, 0}, {3, 1}}), kComputer);
    EXPECT_EQ(Solve(Version::EndToEnd, start, kComputer, kWon), 1.0);
    EXPECT_EQ(Brute(Version::EndToEnd, start, kComputer, kWon), 1.0);
    for (const Move& play : Plays(layout, start.hands[kComputer])) {
        const auto after = After(start, play);
        const double expected = play.tile == Id(3, 1) ? 1.0 : 0.0;
        EXPECT_EQ(Solve(Version::EndToEnd, after, kComputer, kWon), expected) << play.tile;
        EXPECT_EQ(Solve(Version::EndToEnd, after, kComputer, kPoints), Brute(Version::EndToEnd, after, kComputer, kPoints));
    }
}

TEST(EndgameSolverTest, BlockedMatchesFollowThePassFlag) {
    // End to End, ends 4 and 0 (the 4-0 opened). Nothing of either hand fits but the computer's
    // 0-3, after which nobody can lay: the computer passes, then the player, and the match is
    // blocked: the computer keeps the 1-1 (2 pips), the player the 2-2 and the 6-5 (15).
    const auto layout = ai::OpenedLayout<EndToEndLayout>(Version::EndToEnd, Id(4, 0));
    const auto start = Position(layout, Set({{2, 2}, {6, 5}}), Set({{0, 3}, {1, 1}}), kComputer);
    const auto blocked = [](const MatchResult& r) { return r.winner == kComputer && r.score[kComputer] == 13 ? 1.0 : 0.0; };
    EXPECT_EQ(Solve(Version::EndToEnd, start, kComputer, blocked), 1.0);
    EXPECT_EQ(Brute(Version::EndToEnd, start, kComputer, blocked), 1.0);
    // With the flag already set and the player to move with nothing to lay, the match is over.
    const auto layout2 = ai::OpenedLayout<EndToEndLayout>(Version::EndToEnd, Id(4, 4));
    const auto stuck = Position(layout2, Set({{2, 2}}), Set({{1, 1}}), kPlayer, true);
    const auto playerWins = [](const MatchResult& r) { return r.winner == kPlayer && r.score[kPlayer] == 2 ? 0.0 : 1.0; };
    EXPECT_EQ(Solve(Version::EndToEnd, stuck, kComputer, playerWins), 1.0);
    // Without the flag the computer passes first (setting it), then the player's pass blocks.
    EXPECT_EQ(Solve(Version::EndToEnd, Position(layout2, Set({{2, 2}}), Set({{1, 1}}), kPlayer), kComputer, playerWins), 1.0);
}

TEST(EndgameSolverTest, BigSixPointsDecide) {
    // Big Six, the double five opened (10, 2 points). The computer holds 5-0 and 5-3 and the
    // player 3-3 and 1-1. Whatever the computer lays first it goes out at its next turn, so only
    // the fives count and the rounding of the player's pips tell the plays apart.
    const auto layout = ai::OpenedLayout<BigSixLayout>(Version::BigSix, Id(5, 5));
    const auto start = Position(layout, Set({{3, 3}, {1, 1}}), Set({{5, 0}, {5, 3}}), kComputer, false, {2, 0});
    const auto solved = Solve(Version::BigSix, start, kComputer, kPoints);
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(*solved, Brute(Version::BigSix, start, kComputer, kPoints));
    std::vector<double> values;
    for (const Move& play : Plays(layout, start.hands[kComputer])) {
        const auto after = After(start, play);
        values.push_back(*Solve(Version::BigSix, after, kComputer, kPoints));
        EXPECT_EQ(values.back(), Brute(Version::BigSix, after, kComputer, kPoints));
    }
    ASSERT_GE(values.size(), 2u);
    EXPECT_NE(*std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()));
    EXPECT_EQ(*solved, *std::max_element(values.begin(), values.end()));
}

// Random endgames of every layout: a few tiles laid at random (in Classic enough for lines to
// meet), then small hands; the solver equals the brute force under both worths, for either side
// to move and either pass flag, and stays within its budget.
template <class Layout>
void CompareOnRandomEndgames(Version version, int laidPlays, int positions) {
    ai::SimRandom random(static_cast<std::uint64_t>(version) * 1000 + static_cast<std::uint64_t>(laidPlays));
    int checked = 0;
    while (checked < positions) {
        std::array<int, 28> order{};
        for (int i = 0; i < 28; ++i) order[static_cast<std::size_t>(i)] = i;
        for (int i = 27; i > 0; --i) std::swap(order[static_cast<std::size_t>(i)], order[random.Below(static_cast<std::uint32_t>(i + 1))]);
        Layout layout = ai::OpenedLayout<Layout>(version, order[0]);
        std::array<int, 2> count{};
        std::size_t next = 1;
        std::vector<int> rest;
        for (int laid = 0; next < order.size(); ++next) {
            const int t = order[next];
            const auto moves = Plays(layout, tiles::Bit(t));
            if (laid >= laidPlays || moves.empty()) {
                rest.push_back(t);
                continue;
            }
            const Move m = moves[random.Below(static_cast<std::uint32_t>(moves.size()))];
            count[laid % 2] += layout.Play(m.tile, m.end);
            ++laid;
        }
        const int a = 2 + static_cast<int>(random.Below(3));
        const int b = 2 + static_cast<int>(random.Below(3));
        if (static_cast<int>(rest.size()) < a + b) continue;
        TileSet player = 0;
        TileSet computer = 0;
        for (int i = 0; i < a; ++i) player |= tiles::Bit(rest[static_cast<std::size_t>(i)]);
        for (int i = 0; i < b; ++i) computer |= tiles::Bit(rest[static_cast<std::size_t>(a + i)]);
        const int toMove = static_cast<int>(random.Below(2));
        const auto start = Position(layout, player, computer, toMove, random.Below(2) == 1, count);
        const int me = static_cast<int>(random.Below(2));
        const auto points = [me](const MatchResult& r) {
            return std::clamp(0.5 + (r.score[static_cast<std::size_t>(me)] - r.score[static_cast<std::size_t>(1 - me)]) / 300.0, 0.0, 1.0);
        };
        SCOPED_TRACE(checked);
        const auto solved = Solve(version, start, me, points);
        ASSERT_TRUE(solved.has_value());
        EXPECT_EQ(*solved, Brute(version, start, me, points));
        EXPECT_EQ(Solve(version, start, me, kWon), Brute(version, start, me, kWon));
        ++checked;
    }
}

TEST(EndgameSolverTest, EqualsBruteForceOnRandomEndgames) {
    CompareOnRandomEndgames<EndToEndLayout>(Version::EndToEnd, 3, 40);
    CompareOnRandomEndgames<BigSixLayout>(Version::BigSix, 4, 40);
    CompareOnRandomEndgames<ClassicLayout>(Version::Classic, 4, 30);
    // Classic geometry: many tiles laid, so lines meet and ends are lost to taken cells.
    CompareOnRandomEndgames<ClassicLayout>(Version::Classic, 14, 30);
}

TEST(EndgameSolverTest, GivesNothingPastItsBudget) {
    const auto layout = ai::OpenedLayout<EndToEndLayout>(Version::EndToEnd, Id(6, 3));
    const auto start = Position(layout, Set({{0, 5}, {3, 3}, {5, 2}}), Set({{6, 0}, {3, 1}, {1, 2}}), kComputer);
    ai::EndgameSolver<EndToEndLayout, decltype(kWon)> small(Version::EndToEnd, kComputer, kWon, 2);
    EXPECT_FALSE(small.Solve(start).has_value());
    EXPECT_TRUE(small.Aborted());
    EXPECT_TRUE(Solve(Version::EndToEnd, start, kComputer, kWon).has_value());
}

// Through the search: a Classic input with an empty bone yard.
ai::SearchInput<ClassicLayout> ClassicEndgame(TileSet own, TileSet other) {
    ai::SearchInput<ClassicLayout> in;
    in.version = Version::Classic;
    in.handSize = HandSize::Seven;
    in.gameLimit = ai::Scoring::GameLimit(in.version, in.handSize);
    in.me = kComputer;
    in.own = own;
    in.unseen = other;
    in.otherTiles = std::popcount(other);
    in.total = {in.gameLimit - 20, in.gameLimit - 25};
    in.seed = 42;
    ClassicLayout layout = ai::OpenedLayout<ClassicLayout>(in.version, Id(6, 6));
    layout.Play(Id(6, 2), 0);
    for (const Move& m : Plays(layout, own)) {
        ai::Candidate<ClassicLayout> c{layout, m.tile, 0};
        c.points = c.after.Play(m.tile, m.end);
        in.candidates.push_back(c);
    }
    return in;
}

TEST(EndgameSolverTest, SearchWeighsEmptyBoneYardsExactlyAndFallsBackPastTheBudget) {
    using Search = ai::MasterSearch<ClassicLayout>;
    const auto in = ClassicEndgame(Set({{6, 5}, {2, 4}, {6, 1}, {4, 4}, {0, 0}}), Set({{5, 3}, {1, 1}, {2, 0}, {3, 3}, {4, 0}}));
    ASSERT_GE(in.candidates.size(), 3u);
    ASSERT_TRUE(Search::BoneYardEmpty(in));
    ai::SearchSettings on{1200, 16, 200, 10};
    ai::SearchSettings off = on;
    off.solveEndgames = false;
    const std::vector<double> exact = Search::Weigh(in, on);
    ASSERT_EQ(exact.size(), in.candidates.size());
    EXPECT_EQ(exact, Search::Exact(in, on.endgameNodes).value());
    EXPECT_EQ(exact, Search::Weigh(in, on));  // the same input, the same chances
    const auto value = [&in](const MatchResult& r) { return Search::Value(in, r); };
    for (std::size_t c = 0; c < exact.size(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_GE(exact[c], 0.0);
        EXPECT_LE(exact[c], 1.0);
        SimMatch<ClassicLayout> m;
        m.layout = in.candidates[c].after;
        m.hands[kComputer] = in.own & ~tiles::Bit(in.candidates[c].tile);
        m.hands[kPlayer] = in.unseen;
        m.toMove = kPlayer;
        EXPECT_DOUBLE_EQ(exact[c], Brute(in.version, m, kComputer, value));
    }
    EXPECT_EQ(Search::Choose(in, on), Search::Best(exact));
    // The switch off, the search is the Monte Carlo: with the former playouts and no tree of
    // plays, Previous()'s.
    const std::vector<double> mc = Search::Weigh(in, off);
    ai::SearchSettings former = off;
    former.blockInPlayouts = false;
    former.treeExploration = 0.0;
    EXPECT_EQ(Search::Weigh(in, former), Search::Weigh(in, bench::PreviousMaster(on)));
    EXPECT_NE(mc, exact);
    // A budget too small for the solver gives the playouts' chances.
    ai::SearchSettings starved = on;
    starved.endgameNodes = 3;
    EXPECT_FALSE(Search::Exact(in, starved.endgameNodes).has_value());
    EXPECT_EQ(Search::Weigh(in, starved), mc);
    // With tiles left in the bone yard the switch changes nothing.
    auto hidden = in;
    hidden.unseen |= Set({{5, 5}, {1, 0}});
    ASSERT_FALSE(Search::BoneYardEmpty(hidden));
    EXPECT_EQ(Search::Weigh(hidden, on), Search::Weigh(hidden, off));
}

}  // namespace
}  // namespace dominoes
