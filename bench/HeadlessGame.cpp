#include "HeadlessGame.h"

#include "Versions.h"

namespace dominoes::bench {

HeadlessGame::HeadlessGame(std::uint32_t seed, Menu version, bool expert)
    : game_(view_, RandomSource(seed), master_), player_(game_, view_.matchesEnded) {
    // A player that never takes a move back: no moves are kept.
    game_.KeepMoves(false);
    game_.Start();
    for (const Click& click : OptionClicks(version, expert)) PlayOn(click, game_);
    view_ = NullView();
}

std::vector<Click> HeadlessGame::OptionClicks(Menu version, bool expert) {
    std::vector<Click> clicks;
    // The version checked at start needs no click.
    if (version != Versions::Of(Options{}.version).menu) clicks.push_back(Click::Choose(version));
    if (expert) clicks.push_back(Click::Choose(Menu::mnuExpert));
    clicks.push_back(Click::Choose(Menu::mnuNew));
    return clicks;
}

}  // namespace dominoes::bench
