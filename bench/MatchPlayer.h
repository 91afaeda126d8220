#pragma once

#include <functional>
#include <vector>

#include "Click.h"
#include "Game.h"

namespace dominoes::bench {

// The fixed, simple player of the benchmarks. On each turn it makes one of its legal plays: the
// lowest hand slot that has one, against the newest laid tile it fits, clicking a free cell that
// chooses that tile and then the slot. It draws when nothing fits and passes when the pass
// button shows. While picking it takes the first face-down tile still shown; when the player
// opens a match it lays its first tile.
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

    Game& game_;
    const long long& matchesEnded_;
    std::function<bool(const Click&)> clicker_;
    std::vector<Click>* record_ = nullptr;
    long long clicks_ = 0;
};

}  // namespace dominoes::bench
