#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "LaidBoard.h"
#include "SimMatch.h"
#include "SimRandom.h"
#include "Tiles.h"

namespace dominoes::ai {

// How both sides play in the simulator's playouts: the play that scores the most fives points
// at once, then the heaviest tile (doubles first among equals), at the first end that takes it
// in Big Six and at a random end elsewhere; now and then a random play instead.
//
// A blocking policy also looks at the other hand: after the fives points, it prefers a play
// after which the other side can follow no end (so it must draw or pass), then a double, then
// the heaviest tile, and it takes the first end of the best play everywhere.
class PlayoutPolicy {
public:
    explicit PlayoutPolicy(int randomPercent = 10, bool blocks = false)
        : randomPercent_(randomPercent), blocks_(blocks) {}

    // The blocking policy's order, as one number: each fives point outweighs a block, a block
    // outweighs a double, and a double outweighs any tile's pips.
    static constexpr int kPointWeight = 64;
    static constexpr int kBlockWeight = 32;
    static constexpr int kDoubleWeight = 16;
    static_assert(kDoubleWeight > 12 && kBlockWeight > kDoubleWeight + 12 && kPointWeight > kBlockWeight + kDoubleWeight + 12);

    template <class Layout>
    Move Choose(const Layout& layout, TileSet playable, SimRandom& random, TileSet otherHand = 0) const {
        if (randomPercent_ > 0 && random.Below(100) < static_cast<std::uint32_t>(randomPercent_)) {
            const int tile = NthTile(playable, random.Below(static_cast<std::uint32_t>(std::popcount(playable))));
            return {tile, RandomEnd(layout, tile, random)};
        }
        if (blocks_) return Blocking(layout, playable, otherHand);
        Move best;
        int bestScore = -1;
        for (TileSet rest = playable; rest != 0; rest &= rest - 1) {
            const int tile = std::countr_zero(rest);
            if constexpr (Layout::kCountsFives) {
                for (int end = 0; end < layout.EndCount(); ++end) {
                    if (!Takes(layout, end, tile)) continue;
                    const int score = GreedyScore(layout, tile, end);
                    if (score > bestScore) {
                        bestScore = score;
                        best = {tile, end};
                    }
                }
            } else if (const int weight = GreedyWeight(tile); weight > bestScore) {
                bestScore = weight;
                best.tile = tile;
            }
        }
        if constexpr (!Layout::kCountsFives) best.end = RandomEnd(layout, best.tile, random);
        return best;
    }

    // The greedy order of a play, as one number: its fives points first, then the heaviest
    // tile, a double before another tile of its pips.
    static int GreedyWeight(int tile) { return 2 * tiles::PipTotal(tile) + (tiles::IsDouble(tile) ? 1 : 0); }
    template <class Layout>
    static int GreedyScore(const Layout& layout, int tile, int end) {
        if constexpr (Layout::kCountsFives) return 64 * layout.PointsIf(tile, end) + GreedyWeight(tile);
        return GreedyWeight(tile);
    }

    // The pips the layout's ends show, and how many ends show each.
    struct EndPips {
        std::array<std::uint8_t, 7> count{};
        unsigned mask = 0;
    };
    template <class Layout>
    static EndPips PipsOf(const Layout& layout) {
        EndPips pips;
        for (int e = 0; e < layout.EndCount(); ++e) {
            const int pip = layout.EndPip(e);
            if (pip >= 7) continue;
            ++pips.count[static_cast<std::size_t>(pip)];
            pips.mask |= 1u << pip;
        }
        return pips;
    }

    // Whether laying `tile` at an end showing `pip` leaves no end that `otherHand` can follow:
    // that end shows the tile's other pip (a double keeps it) and the other ends stay. Where two
    // lines run into each other (Classic) an end may close that this keeps open, so it may
    // miss a block but never sees one that is not there.
    static bool Blocks(const EndPips& pips, int tile, int pip, TileSet otherHand) {
        unsigned mask = pips.count[static_cast<std::size_t>(pip)] == 1 ? pips.mask & ~(1u << pip) : pips.mask;
        mask |= 1u << tiles::OtherPip(tile, pip);
        return (otherHand & tiles::kTouching[mask]) == 0;
    }
    template <class Layout>
    static bool Blocks(const Layout& layout, int tile, int end, TileSet otherHand) {
        return Blocks(PipsOf(layout), tile, layout.EndPip(end), otherHand);
    }

    // Whether an end takes a tile: its pip matches and it is where the tile goes on that
    // laid tile.
    template <class Layout>
    static bool Takes(const Layout& layout, int end, int tile) {
        const int pip = layout.EndPip(end);
        return pip < 7 && (tiles::kWithPip[static_cast<std::size_t>(pip)] & tiles::Bit(tile)) != 0 &&
               layout.Leads(end);
    }

    // Every play of `playable` on `layout`: visit(tile, end) for each end that takes each tile,
    // the tiles in the set's order and the ends in the layout's.
    template <class Layout, class Visit>
    static void ForEachPlay(const Layout& layout, TileSet playable, Visit&& visit) {
        for (TileSet rest = playable; rest != 0; rest &= rest - 1) {
            const int tile = std::countr_zero(rest);
            for (int end = 0; end < layout.EndCount(); ++end) {
                if (Takes(layout, end, tile)) visit(tile, end);
            }
        }
    }

    template <class Layout>
    static int RandomEnd(const Layout& layout, int tile, SimRandom& random) {
        int ends[LaidBoard::kMaxEnds];
        int n = 0;
        for (int end = 0; end < layout.EndCount(); ++end) {
            if (Takes(layout, end, tile)) ends[n++] = end;
        }
        return n == 1 ? ends[0] : ends[random.Below(static_cast<std::uint32_t>(n))];
    }

    static int NthTile(TileSet set, std::uint32_t n) {
        for (; n > 0; --n) set &= set - 1;
        return std::countr_zero(set);
    }

private:
    template <class Layout>
    static Move Blocking(const Layout& layout, TileSet playable, TileSet otherHand) {
        Move best;
        int bestScore = -1;
        const EndPips pips = PipsOf(layout);
        if constexpr (Layout::kCountsFives) {
            ForEachPlay(layout, playable, [&](int tile, int end) {
                int score = Weight(tile) + kPointWeight * layout.PointsIf(tile, end);
                if (Blocks(pips, tile, layout.EndPip(end), otherHand)) score += kBlockWeight;
                if (score > bestScore) {
                    bestScore = score;
                    best = {tile, end};
                }
            });
            return best;
        } else {
            // Without points a play's worth depends on the pip it meets alone, so each tile is
            // weighed once for each of its pips that some end shows; the play is then the first
            // end that takes the best tile at a best pip.
            unsigned bestPips = 0;
            for (TileSet rest = playable; rest != 0; rest &= rest - 1) {
                const int tile = std::countr_zero(rest);
                int tileScore = -1;
                unsigned tilePips = 0;
                for (const int pip : {tiles::High(tile), tiles::Low(tile)}) {
                    if ((pips.mask >> pip & 1u) == 0) continue;
                    const int score = Weight(tile) + (Blocks(pips, tile, pip, otherHand) ? kBlockWeight : 0);
                    if (score > tileScore) {
                        tileScore = score;
                        tilePips = 0;
                    }
                    if (score == tileScore) tilePips |= 1u << pip;
                }
                if (tileScore > bestScore) {
                    bestScore = tileScore;
                    best.tile = tile;
                    bestPips = tilePips;
                }
            }
            for (int end = 0; end < layout.EndCount(); ++end) {
                const int pip = layout.EndPip(end);
                if (pip < 7 && (bestPips >> pip & 1u) != 0 && Takes(layout, end, best.tile)) {
                    best.end = end;
                    break;
                }
            }
            return best;
        }
    }

    static int Weight(int tile) { return tiles::PipTotal(tile) + (tiles::IsDouble(tile) ? kDoubleWeight : 0); }

    int randomPercent_;
    bool blocks_;
};

}  // namespace dominoes::ai
