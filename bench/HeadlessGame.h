#pragma once

#include <cstdint>
#include <vector>

#include "Click.h"
#include "Game.h"
#include "GreedyStrategy.h"
#include "MatchPlayer.h"
#include "NullView.h"

namespace dominoes::bench {

// A game without a window, on a fixed seed, with a version and a skill chosen and a new game
// started: the table is at the pick of the first match, and the view's counts are zero.
class HeadlessGame {
public:
    HeadlessGame(std::uint32_t seed, Menu version, bool expert);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // The menu clicks that choose the options and start the new game, after the start-up.
    static std::vector<Click> OptionClicks(Menu version, bool expert);

    Game& GameOf() { return game_; }
    NullView& View() { return view_; }
    MatchPlayer& Player() { return player_; }

private:
    NullView view_;
    GreedyStrategy master_;
    Game game_;
    MatchPlayer player_;
};

}  // namespace dominoes::bench
