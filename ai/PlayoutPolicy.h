#pragma once

#include <bit>

#include "LaidBoard.h"
#include "SimMatch.h"
#include "SimRandom.h"
#include "Tiles.h"

namespace dominoes::ai {

// How both sides play in the simulator's playouts: the play that scores the most fives points
// at once, then the heaviest tile (doubles first among equals), at the first end that takes it
// in Big Six and at a random end elsewhere; now and then a random play instead.
class PlayoutPolicy {
public:
    explicit PlayoutPolicy(int randomPercent = 10) : randomPercent_(randomPercent) {}

    template <class Layout>
    Move Choose(const Layout& layout, TileSet playable, SimRandom& random) const {
        if (randomPercent_ > 0 && random.Below(100) < static_cast<std::uint32_t>(randomPercent_)) {
            const int tile = NthTile(playable, random.Below(static_cast<std::uint32_t>(std::popcount(playable))));
            return {tile, RandomEnd(layout, tile, random)};
        }
        Move best;
        int bestScore = -1;
        for (TileSet rest = playable; rest != 0; rest &= rest - 1) {
            const int tile = std::countr_zero(rest);
            const int weight = 2 * tiles::PipTotal(tile) + (tiles::IsDouble(tile) ? 1 : 0);
            if constexpr (Layout::kCountsFives) {
                for (int end = 0; end < layout.EndCount(); ++end) {
                    if (!Takes(layout, end, tile)) continue;
                    const int score = 64 * layout.PointsIf(tile, end) + weight;
                    if (score > bestScore) {
                        bestScore = score;
                        best = {tile, end};
                    }
                }
            } else if (weight > bestScore) {
                bestScore = weight;
                best.tile = tile;
            }
        }
        if constexpr (!Layout::kCountsFives) best.end = RandomEnd(layout, best.tile, random);
        return best;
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
    int randomPercent_;
};

}  // namespace dominoes::ai
