/*
 * Plays one seeded game: seats 1 to 3 are handed to the engine as timed strategies, while seat 0
 * is played by clicks. The strategies are built from the game's own state and the engine is given
 * raw pointers to the timers, so they all live as locals beside the game. Seats are assigned
 * before the start, and options are clicked before the new game that uses them.
 */
#include "TableArenaGame.h"

#include <memory>

#include "ArenaView.h"
#include "Game.h"
#include "GameClicks.h"
#include "GreedyStrategy.h"
#include "PlayerSeat.h"
#include "TimedStrategy.h"
#include "Versions.h"

namespace dominoes::bench {

namespace {
constexpr long kClickBound = 200000;

Menu HandMenu(HandSize size) {
    switch (size) {
        case HandSize::Five: return Menu::mnu5Doms;
        case HandSize::Seven: return Menu::mnu7Doms;
        case HandSize::Nine: return Menu::mnu9Doms;
    }
    return Menu::mnu5Doms;
}

// A computer seat's skill for the engine: Beginner and Expert play by their rules, every other
// side chooses at the Master's skill through its strategy.
Skill SkillFor(ArenaSide side) {
    if (side == ArenaSide::Beginner) return Skill::Beginner;
    if (side == ArenaSide::Expert) return Skill::Expert;
    return Skill::Master;
}
}  // namespace

std::optional<GameEnded> TableArenaGame::Play(const Setup& setup, std::uint32_t seed,
                                              std::array<DecisionTimes, 4>& times) {
    ArenaView view;
    GreedyStrategy unused;
    Game game(view, RandomSource(seed), unused);
    std::array<std::unique_ptr<SeatStrategy>, 4> strategies;
    std::array<std::unique_ptr<TimedStrategy>, 4> timed;
    for (std::size_t seat = 0; seat < 4; ++seat) {
        strategies[seat] = StrategyFor(setup.sides[seat], setup.master, game.State());
        timed[seat] = std::make_unique<TimedStrategy>(*strategies[seat], times[seat]);
        // Seat 0 gets no engine player: PlayerSeat below clicks for it, with the unwrapped
        // strategy and times[0].
        if (seat == 0) continue;
        const Skill skill = SkillFor(setup.sides[seat]);
        game.PlaySeatWith(static_cast<Seat>(seat), ComputerPlay::SeatPlayer{skill, timed[seat].get()});
    }
    game.Start();
    ClickMenu(game, Versions::Of(setup.version).menu);
    ClickMenu(game, HandMenu(setup.handSize));
    game.Click(Command::ChoosePlayers(setup.seating));
    ClickMenu(game, Menu::mnuNew);
    const TableState& s = game.State();
    // The menu clicks' outcome is only visible in the state, so a choice that did not take gives
    // no result.
    if (s.Players != setup.seating || s.options.version != setup.version || s.options.handSize != setup.handSize) {
        return std::nullopt;
    }
    // Seed 0 still gives a nonzero value, the constant times 1.
    PlayerSeat player(game, setup.sides[0], *strategies[0], 0x9E3779B97F4A7C15ull * (seed + 1), times[0]);
    for (long clicks = 0; !view.ended; ++clicks) {
        // The bound is tested before the step, so at most 200001 steps run.
        if (clicks > kClickBound || !player.Step()) return std::nullopt;
    }
    return view.ended;
}

}  // namespace dominoes::bench
