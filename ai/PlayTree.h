#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "PlayoutPolicy.h"
#include "Scoring.h"
#include "SimMatch.h"
#include "SimRandom.h"
#include "Tiles.h"

namespace dominoes::ai {

// The rest of a match after one candidate, searched as a tree of the plays both sides make from
// there, one playout a visit. Every visit plays on a deal of its own: it follows the tree while
// every play that the hand to move allows on that deal has been tried, choosing among them by the
// upper confidence bound, adds one untried play, and plays the match out by the policy. A node's
// worth is the mean, to the side that made its play, of the match ends below it. The hidden tiles
// differ from visit to visit, so a node stands for a play as both sides see it made (its tile and
// end), not for a position: the plays a side may make at a node are those its hand allows on the
// visit's deal, and a play is weighed against the visits in which it could have been made.
template <class Layout>
class PlayTree {
public:
    PlayTree(int visits, double exploration) : exploration_(exploration) {
        nodes_.reserve(static_cast<std::size_t>(visits) + 1);
        nodes_.push_back(Node{});
    }

    // One visit from `m`, the match just after the candidate with the other side to move;
    // `worth` scores a match end for the deciding side `me`. Returns that worth.
    template <class Worth>
    double Visit(Version version, SimMatch<Layout> m, int me, const PlayoutPolicy& policy,
                 SimRandom& random, Worth&& worth) {
        std::array<int, kMaxDepth> path{};
        int depth = 0;
        int node = 0;
        bool grown = false;
        MatchResult result;
        bool ended = false;
        const int justPlayed = 1 - m.toMove;
        if (m.hands[static_cast<std::size_t>(justPlayed)] == 0) {
            result = Scoring::WentOut(version, justPlayed,
                                      tiles::HandPips(m.hands[static_cast<std::size_t>(m.toMove)]),
                                      m.count);
            ended = true;
        }
        while (!ended && !grown && depth + 1 < kMaxDepth) {
            const int seat = m.toMove;
            TileSet& hand = m.hands[static_cast<std::size_t>(seat)];
            TileSet playable = hand & tiles::kTouching[m.layout.OpenPips()];
            while (playable == 0 && m.yardNext < m.yardEnd) {
                hand |= tiles::Bit(m.yard[m.yardNext++]);
                if (seat == tiles::kComputer) m.computerPassed = false;
                playable = hand & tiles::kTouching[m.layout.OpenPips()];
            }
            if (playable == 0) {
                if (seat == tiles::kComputer) {
                    m.computerPassed = true;
                } else if (m.computerPassed) {
                    result = Scoring::Blocked(
                        version, {tiles::HandPips(m.hands[0]), tiles::HandPips(m.hands[1])},
                        m.count);
                    ended = true;
                    break;
                }
                m.toMove = 1 - seat;
                continue;
            }
            const Move move = Select(node, seat, m, playable, policy, random, grown);
            path[static_cast<std::size_t>(++depth)] = node = move.node;
            hand &= ~tiles::Bit(move.tile);
            m.count[static_cast<std::size_t>(seat)] += m.layout.Play(move.tile, move.end);
            if (seat == tiles::kComputer) m.computerPassed = false;
            if (hand == 0) {
                result = Scoring::WentOut(
                    version, seat, tiles::HandPips(m.hands[static_cast<std::size_t>(1 - seat)]),
                    m.count);
                ended = true;
                break;
            }
            m.toMove = 1 - seat;
        }
        if (!ended) {
            struct Players {
                const PlayoutPolicy& policy;
                SimRandom& random;
                dominoes::ai::Move Choose(int seat, const SimMatch<Layout>& match,
                                          TileSet playable) {
                    return policy.Choose(match.layout, playable, random,
                                         match.hands[static_cast<std::size_t>(1 - seat)]);
                }
                void Drew(int, const SimMatch<Layout>&) {}
                void Passed(int, const SimMatch<Layout>&) {}
            } players{policy, random};
            result = m.PlayOut(version, players);
        }
        const double v = worth(result);
        for (int d = 1; d <= depth; ++d) {
            Node& n = nodes_[static_cast<std::size_t>(path[static_cast<std::size_t>(d)])];
            ++n.visits;
            n.sum += static_cast<float>(n.side == me ? v : 1.0 - v);
        }
        return v;
    }

    std::size_t Size() const { return nodes_.size(); }

private:
    static constexpr int kMaxDepth = 64;
    struct Node {
        int firstChild = -1;
        int next = -1;
        int visits = 0;
        int available = 0;
        float sum = 0;  // the worths to the side that made the play
        std::int8_t tile = -1;
        std::int8_t end = -1;
        std::int8_t side = -1;
    };
    struct Move {
        int tile;
        int end;
        int node;
    };

    // The play of `seat` at `parent`: the policy's own play when it is untried there, else the
    // first untried play, else the tried play with the best upper confidence bound among those
    // the hand allows. An untried play becomes a new node and ends the walk down the tree.
    Move Select(int parent, int seat, const SimMatch<Layout>& m, TileSet playable,
                const PlayoutPolicy& policy, SimRandom& random, bool& grown) {
        // The plays the hand allows, each with its node when it has one.
        std::array<Move, kMaxPlays> plays;
        int count = 0;
        PlayoutPolicy::ForEachPlay(m.layout, playable, [&](int tile, int end) {
            if (count < kMaxPlays) plays[static_cast<std::size_t>(count++)] = {tile, end, -1};
        });
        for (int c = nodes_[static_cast<std::size_t>(parent)].firstChild; c >= 0;
             c = nodes_[static_cast<std::size_t>(c)].next) {
            const Node& n = nodes_[static_cast<std::size_t>(c)];
            if (n.side != seat) continue;
            for (int i = 0; i < count; ++i) {
                Move& p = plays[static_cast<std::size_t>(i)];
                if (p.tile == n.tile && p.end == n.end) p.node = c;
            }
        }
        int untried = -1;
        const bool roomy = nodes_.size() < nodes_.capacity();
        if (roomy) {
            const dominoes::ai::Move own = policy.Choose(
                m.layout, playable, random, m.hands[static_cast<std::size_t>(1 - seat)]);
            for (int i = 0; i < count; ++i) {
                const Move& p = plays[static_cast<std::size_t>(i)];
                if (p.node >= 0) continue;
                if (untried < 0 || (p.tile == own.tile && p.end == own.end)) untried = i;
            }
        }
        if (untried >= 0) {
            Move& p = plays[static_cast<std::size_t>(untried)];
            Node n;
            n.tile = static_cast<std::int8_t>(p.tile);
            n.end = static_cast<std::int8_t>(p.end);
            n.side = static_cast<std::int8_t>(seat);
            n.available = 1;
            n.next = nodes_[static_cast<std::size_t>(parent)].firstChild;
            p.node = static_cast<int>(nodes_.size());
            nodes_[static_cast<std::size_t>(parent)].firstChild = p.node;
            nodes_.push_back(n);
            grown = true;
            return p;
        }
        int best = -1;
        double bestBound = -1e300;
        for (int i = 0; i < count; ++i) {
            const Move& p = plays[static_cast<std::size_t>(i)];
            if (p.node < 0) continue;
            Node& n = nodes_[static_cast<std::size_t>(p.node)];
            ++n.available;
            const double visits = n.visits > 0 ? n.visits : 1;
            const double bound =
                n.sum / visits +
                exploration_ * std::sqrt(std::log(static_cast<double>(n.available)) / visits);
            if (bound > bestBound) {
                bestBound = bound;
                best = i;
            }
        }
        if (best < 0) {
            // No room for a node and none tried: the policy plays, outside the tree.
            const dominoes::ai::Move own = policy.Choose(
                m.layout, playable, random, m.hands[static_cast<std::size_t>(1 - seat)]);
            grown = true;
            return {own.tile, own.end, 0};
        }
        return plays[static_cast<std::size_t>(best)];
    }

    static constexpr int kMaxPlays = 64;
    std::vector<Node> nodes_;
    double exploration_;
};

}  // namespace dominoes::ai
