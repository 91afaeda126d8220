#pragma once

#include <cstdint>
#include <optional>

#include "Controls.h"
#include "Versions.h"

namespace dominoes {

// The options of the probes that play whole games: --seed N --games G
// --version classic|bigsix|e2e (a version's command name) --expert.
struct GameOptions {
    std::uint32_t seed = 1;
    long long games = 1;
    Menu version = Versions::Of(Options{}.version).menu;
    bool expert = false;

    // Nothing when an argument is not understood.
    static std::optional<GameOptions> Parse(int argc, char** argv, long long defaultGames);
};

}  // namespace dominoes
