#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "PlayClue.h"
#include "PlayoutPolicy.h"
#include "Tiles.h"

namespace dominoes::ai {

// The clues of one side's plays, written as the side plays and draws, oldest first: for each
// tile it lays, the board as it was just before (which tiles would also have fitted, and the
// fives points each would have scored), and afterwards what its later plays and draws say of
// the hand it held then.
class ClueLog {
public:
    // The side lays `tile` on `before`, the layout as it was before the play, whose tiles are
    // `onBoard`.
    template <class Layout>
    void Laid(const Layout& before, int tile, TileSet onBoard = 0) {
        const TileSet bit = tiles::Bit(tile);
        for (PlayClue& clue : clues_) {
            if (clue.drawsSince == 0 && (clue.fitted & bit) != 0) clue.heldThen |= bit;
        }
        clues_.push_back(ClueOf(before, tile, onBoard));
    }

    // The side opens the match with `tile` of its own choice: any tile of its hand would have
    // done, each worth `points[t]` fives points alone on the board.
    void Opened(int tile, const std::array<std::uint8_t, 28>& points) {
        PlayClue clue;
        clue.tile = static_cast<std::int8_t>(tile);
        clue.fitted = tiles::kAll & ~tiles::Bit(tile);
        clue.points = points;
        clues_.push_back(clue);
    }

    // The side draws a tile from the bone yard.
    void Drew() {
        for (PlayClue& clue : clues_) {
            if (clue.drawsSince < 255) ++clue.drawsSince;
        }
    }

    void Clear() { clues_.clear(); }
    const std::vector<PlayClue>& Clues() const { return clues_; }

    // The clue of laying `tile` on `before`: every other tile that an end took then, and its
    // best fives points. The tiles `onBoard` fitted nothing: they are left out.
    template <class Layout>
    static PlayClue ClueOf(const Layout& before, int tile, TileSet onBoard = 0) {
        PlayClue clue;
        clue.tile = static_cast<std::int8_t>(tile);
        for (int end = 0; end < before.EndCount(); ++end) {
            const int pip = before.EndPip(end);
            if (pip >= 7 || !before.Leads(end)) continue;
            const TileSet free = tiles::kWithPip[static_cast<std::size_t>(pip)] & ~onBoard;
            for (TileSet rest = free; rest != 0; rest &= rest - 1) {
                const int t = std::countr_zero(rest);
                clue.fitted |= tiles::Bit(t);
                if constexpr (Layout::kCountsFives) {
                    auto& best = clue.points[static_cast<std::size_t>(t)];
                    best = static_cast<std::uint8_t>(std::max<int>(best, before.PointsIf(t, end)));
                }
            }
        }
        clue.fitted &= ~tiles::Bit(tile);
        return clue;
    }

private:
    std::vector<PlayClue> clues_;
};

}  // namespace dominoes::ai
