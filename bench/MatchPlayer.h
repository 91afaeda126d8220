#pragma once

#include <functional>
#include <vector>

#include "Click.h"
#include "Game.h"

namespace dominoes::bench {

// The fixed, simple player of the benchmarks. On each turn it makes the first legal play it
// finds: hand slots in order, and for each slot the laid tiles from the newest record to the
// oldest, clicking a free cell beside the tile and then the slot. It draws when nothing fits and
// passes when the pass button shows. While picking it takes the first face-down tile still
// shown; when the player opens a match it lays its first tile.
//
// To stay cheap it only tries a tile against a laid tile that has a free cell on a side whose
// pip the tile shares (no placement can succeed otherwise), and it clicks one free cell per laid
// tile: one whose first laid neighbour is that tile, so that the game aims the play at it.
class MatchPlayer {
public:
    // The player reads the game's state; `matchesEnded` is the view's count of ended matches.
    MatchPlayer(Game& game, const long long& matchesEnded)
        : game_(game), matchesEnded_(matchesEnded) {}

    // Plays until the current match has ended (the table was rebuilt for the next one); a deal
    // without doubles is dealt again within the same match. Returns false when the player was
    // stuck or the match did not end within a bound of clicks.
    bool PlayMatch();

    // One click, or one play of a cell and a slot, or a round of tries that ended in a draw or
    // a pass. Returns false when nothing could be clicked.
    bool Step();

    // When set, every click that changed the game is appended: replaying them on a game with
    // the same seed plays the same matches without any search.
    void RecordInto(std::vector<Click>* clicks) { record_ = clicks; }

    // Clicks go to the game directly, or through this instead (a window's controls); it
    // returns false when the control was not shown.
    void ClickThrough(std::function<bool(const Click&)> clicker) { clicker_ = std::move(clicker); }

    long long Clicks() const { return clicks_; }

private:
    bool TryPlay();
    bool Make(Click click);
    // A free cell beside the tile at (column, row) whose first laid neighbour, in the order the
    // game probes (left, right, above, below), is that tile.
    bool EntryCell(int column, int row, int& entryColumn, int& entryRow) const;

    Game& game_;
    const long long& matchesEnded_;
    std::function<bool(const Click&)> clicker_;
    std::vector<Click>* record_ = nullptr;
    long long clicks_ = 0;
};

}  // namespace dominoes::bench
