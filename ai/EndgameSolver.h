#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "Options.h"
#include "PlayoutPolicy.h"
#include "Scoring.h"
#include "SimMatch.h"
#include "Tiles.h"

namespace dominoes::ai {

// The exact worth of a match whose bone yard is empty: both hands are known, so the rest is a
// game of perfect information between two sides, solved by minimax. The turns are those of
// SimMatch::PlayOut: a side plays any tile at any end that takes it, passes when nothing fits;
// a play of the computer clears its pass flag, a pass sets it; the match is blocked when the
// player passes while the computer's last turn ended in a pass. Every match end is worth
// `worth(result)` to the side `me`, who takes the most of it; the other side takes the least
// (the game is zero-sum).
//
// Alpha-beta with the plays ordered (the table's best play first, then a play that goes out, then
// the greedy policy's order: fives points, then the heaviest tile), and a transposition table
// keyed on both hands, the side to move, the pass flag, the count points and the layout (its
// whole state in Big Six and End to End, in Classic the plays made since the root, which name
// the layout whatever their order). The search stops after `nodeBudget` positions: a fixed count,
// so the same position always gives the same answer, an exact worth or none.
template <class Layout, class Worth>
class EndgameSolver {
public:
    EndgameSolver(Version version, int me, Worth worth, long long nodeBudget)
        : version_(version), me_(me), worth_(worth), budget_(nodeBudget) {
        std::size_t size = 1u << 12;
        while (size < (1u << 18) && static_cast<long long>(size) < nodeBudget / 2) size <<= 1;
        table_.assign(size, Entry{});
        mask_ = size - 1;
    }

    // The worth to `me` of the match from `m` on, `m.toMove` to move and the side before it just
    // having played (if its hand is empty the match has ended). Nothing when the budget ran out
    // (then every later call gives nothing too).
    std::optional<double> Solve(const SimMatch<Layout>& m) {
        if (aborted_) return std::nullopt;
        const int justPlayed = 1 - m.toMove;
        if (m.hands[static_cast<std::size_t>(justPlayed)] == 0) {
            return worth_(Scoring::WentOut(version_, justPlayed,
                                           tiles::HandPips(m.hands[static_cast<std::size_t>(m.toMove)]), m.count));
        }
        Node root{m.layout, m.hands, m.count, 0, m.toMove, m.computerPassed};
        const double v = Search(root, -1.0, 2.0);
        if (aborted_) return std::nullopt;
        return v;
    }

    long long Nodes() const { return nodes_; }
    bool Aborted() const { return aborted_; }

private:
    struct Node {
        Layout layout;
        std::array<TileSet, 2> hands;
        std::array<int, 2> count;
        std::uint64_t playKey;  // Classic: the plays since the root
        int toMove;
        bool computerPassed;
    };
    struct Entry {
        std::uint64_t hands = 0;  // both hands, the side to move and the pass flag; 0 when empty
        std::uint64_t rest = 0;   // the layout and the counts
        double lo = -1;  // the worth lies from lo to hi; worths lie from 0 to 1
        double hi = 2;
        std::int8_t tile = -1;
        std::int8_t end = -1;
    };
    struct Play {
        int tile;
        int end;
        int order;
    };
    static constexpr int kMaxPlays = 64;

    static std::uint64_t Mix(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    static constexpr bool kStateKey = requires(const Layout& l) { l.StateKey(); };

    std::uint64_t RestKey(const Node& n) const {
        std::uint64_t layout = 0;
        if constexpr (kStateKey) {
            layout = Mix(n.layout.StateKey() + 0x9E3779B97F4A7C15ull);
        } else {
            layout = n.playKey;
        }
        const auto counts = static_cast<std::uint64_t>(static_cast<std::uint32_t>(n.count[0])) |
                            static_cast<std::uint64_t>(static_cast<std::uint32_t>(n.count[1])) << 32;
        return layout ^ Mix(counts ^ 0x632BE59BD9B4E019ull);
    }

    double Leaf(const MatchResult& r) { return worth_(r); }

    double Search(Node& n, double alpha, double beta) {
        if (++nodes_ > budget_) {
            aborted_ = true;
            return 0;
        }
        const int seat = n.toMove;
        const TileSet hand = n.hands[static_cast<std::size_t>(seat)];
        const TileSet playable = hand & tiles::kTouching[n.layout.OpenPips()];
        if (playable == 0) {
            if (seat == tiles::kComputer) {
                const bool before = n.computerPassed;
                n.computerPassed = true;
                n.toMove = tiles::kPlayer;
                const double v = Search(n, alpha, beta);
                n.computerPassed = before;
                n.toMove = seat;
                return v;
            }
            if (n.computerPassed) {
                return Leaf(Scoring::Blocked(version_, {tiles::HandPips(n.hands[0]), tiles::HandPips(n.hands[1])},
                                             n.count));
            }
            n.toMove = tiles::kComputer;
            const double v = Search(n, alpha, beta);
            n.toMove = seat;
            return v;
        }

        const std::uint64_t handsKey = n.hands[0] | static_cast<std::uint64_t>(n.hands[1]) << 28 |
                                       static_cast<std::uint64_t>(seat) << 56 |
                                       static_cast<std::uint64_t>(n.computerPassed) << 57 | std::uint64_t{1} << 58;
        const std::uint64_t restKey = RestKey(n);
        Entry& entry = table_[static_cast<std::size_t>(Mix(handsKey ^ (restKey * 0xD6E8FEB86659FD93ull))) & mask_];
        const bool hit = entry.hands == handsKey && entry.rest == restKey;
        int hintTile = -1;
        int hintEnd = -1;
        if (hit) {
            if (entry.lo >= beta) return entry.lo;
            if (entry.hi <= alpha) return entry.hi;
            if (entry.lo == entry.hi) return entry.lo;
            alpha = std::max(alpha, entry.lo);
            beta = std::min(beta, entry.hi);
            hintTile = entry.tile;
            hintEnd = entry.end;
        }

        // The plays, best guesses first.
        Play plays[kMaxPlays];
        int count = 0;
        const bool lastTile = std::popcount(hand) == 1;
        PlayoutPolicy::ForEachPlay(n.layout, playable, [&](int tile, int end) {
            if (count == kMaxPlays) return;
            int order = PlayoutPolicy::GreedyScore(n.layout, tile, end);
            if (lastTile) order += 1 << 20;
            if (tile == hintTile && end == hintEnd) order += 1 << 24;
            plays[count++] = {tile, end, order};
        });
        std::stable_sort(plays, plays + count, [](const Play& a, const Play& b) { return a.order > b.order; });

        const bool maximise = seat == me_;
        const double alpha0 = alpha;
        const double beta0 = beta;
        double best = maximise ? -1.0 : 2.0;
        int bestTile = plays[0].tile;
        int bestEnd = plays[0].end;
        const int other = 1 - seat;
        for (int i = 0; i < count; ++i) {
            const Play& p = plays[i];
            Node child = n;
            TileSet& own = child.hands[static_cast<std::size_t>(seat)];
            own &= ~tiles::Bit(p.tile);
            if constexpr (!kStateKey) child.playKey ^= Mix(n.layout.PlayCode(p.tile, p.end) + 0x2545F4914F6CDD1Dull);
            child.count[static_cast<std::size_t>(seat)] += child.layout.Play(p.tile, p.end);
            if (seat == tiles::kComputer) child.computerPassed = false;
            double v = 0;
            if (own == 0) {
                v = Leaf(Scoring::WentOut(version_, seat, tiles::HandPips(child.hands[static_cast<std::size_t>(other)]),
                                          child.count));
            } else {
                child.toMove = other;
                v = Search(child, alpha, beta);
                if (aborted_) return 0;
            }
            if (maximise ? v > best : v < best) {
                best = v;
                bestTile = p.tile;
                bestEnd = p.end;
            }
            if (maximise) {
                alpha = std::max(alpha, v);
            } else {
                beta = std::min(beta, v);
            }
            if (alpha >= beta) break;
        }

        // Fail-soft: a worth at or below the window's floor bounds the true one from above, one at
        // or above its ceiling bounds it from below; one inside is exact.
        Entry e = hit ? entry : Entry{};
        e.hands = handsKey;
        e.rest = restKey;
        if (best <= alpha0) {
            e.hi = std::min(e.hi, best);
        } else if (best >= beta0) {
            e.lo = std::max(e.lo, best);
        } else {
            e.lo = e.hi = best;
        }
        e.tile = static_cast<std::int8_t>(bestTile);
        e.end = static_cast<std::int8_t>(bestEnd);
        entry = e;
        return best;
    }

    Version version_;
    int me_;
    Worth worth_;
    long long budget_;
    long long nodes_ = 0;
    bool aborted_ = false;
    std::vector<Entry> table_;
    std::size_t mask_ = 0;
};

}  // namespace dominoes::ai
