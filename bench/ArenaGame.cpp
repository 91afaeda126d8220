#include "ArenaGame.h"

#include <memory>

#include "ArenaView.h"
#include "Game.h"
#include "PlayerSeat.h"
#include "TimedStrategy.h"
#include "Versions.h"
#include "GameClicks.h"

namespace dominoes::bench {

namespace {
// A game takes far fewer clicks than this; more means a side is going round in circles.
constexpr long kClickBound = 200000;

Menu HandMenu(HandSize size) {
    switch (size) {
        case HandSize::Five: return Menu::mnu5Doms;
        case HandSize::Seven: return Menu::mnu7Doms;
        case HandSize::Nine: return Menu::mnu9Doms;
    }
    return Menu::mnu7Doms;
}

Skill SkillOf(ArenaSide side) {
    switch (side) {
        case ArenaSide::Beginner: return Skill::Beginner;
        case ArenaSide::Expert: return Skill::Expert;
        case ArenaSide::Master:
        case ArenaSide::Greedy:
        case ArenaSide::Previous:
        case ArenaSide::Seer:
        case ArenaSide::HandSeer:
        case ArenaSide::Adept:
        case ArenaSide::Veteran:
        case ArenaSide::Champion: return Skill::Master;
    }
    return Skill::Beginner;
}

// The computer's strategy, which Game takes before its table exists: it asks the one set once
// the game is built (the seer reads that game's table).
struct LaterStrategy : SeatStrategy {
    std::unique_ptr<SeatStrategy> inner;
    std::size_t Choose(const SeatView& view) override { return inner->Choose(view); }
};
}  // namespace

std::optional<GameEnded> ArenaGame::Play(const Setup& setup, std::uint32_t seed, Times& times) {
    // Each seat has a strategy of its own, with its own settings.
    LaterStrategy computerStrategy;
    TimedStrategy computer(computerStrategy, times.computer);
    ArenaView view;
    Game game(view, RandomSource(seed), computer);
    computerStrategy.inner = StrategyFor(setup.computer, setup.master, game.State());
    const std::unique_ptr<SeatStrategy> playerStrategy =
        StrategyFor(setup.player, setup.master, game.State());
    game.Start();
    ClickMenu(game, Versions::Of(setup.version).menu);
    ClickMenu(game, HandMenu(setup.handSize));
    // Beginner is checked at start; a click on it would check Expert instead.
    if (setup.computer != ArenaSide::Beginner) ClickMenu(game, SkillMenuOf(setup.computer));
    ClickMenu(game, Menu::mnuNew);
    const Options& options = game.State().options;
    if (options.skill != SkillOf(setup.computer) || options.version != setup.version ||
        options.handSize != setup.handSize) {
        return std::nullopt;
    }
    if (!ChoosesThroughStrategy(setup.computer)) view.TimeComputerTurns(&times.computer);

    PlayerSeat player(game, setup.player, *playerStrategy,
                      0x9E3779B97F4A7C15ull * (seed + 1), times.player);
    for (long clicks = 0; !view.ended; ++clicks) {
        if (clicks > kClickBound || !player.Step()) return std::nullopt;
    }
    return view.ended;
}

}  // namespace dominoes::bench
