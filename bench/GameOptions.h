#pragma once

#include <cstdint>
#include <optional>

#include "Controls.h"

namespace dominoes {

// The options of the probes that play whole games: --seed N --games G
// --version classic|bigsix|e2e --expert.
struct GameOptions {
    std::uint32_t seed = 1;
    long long games = 1;
    Menu version = Menu::mnuClassic;
    bool expert = false;

    // Nothing when an argument is not understood.
    static std::optional<GameOptions> Parse(int argc, char** argv, long long defaultGames);
};

}  // namespace dominoes
