/*
 * Reads the command line left to right over the defaults and gives up at the first argument it
 * cannot use; a repeated option keeps its last value.
 */
#include "GameOptions.h"

#include <cstdlib>
#include <string>

#include "Versions.h"

namespace dominoes {

std::optional<GameOptions> GameOptions::Parse(int argc, char** argv, long long defaultGames) {
    GameOptions options;
    options.games = defaultGames;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option missing its value at the end falls through to the final else, so "--seed"
        // alone is refused.
        const bool hasValue = i + 1 < argc;
        if (arg == "--seed" && hasValue) {
            // Advancing i here keeps the loop from reading the value as an option.
            options.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--games" && hasValue) {
            options.games = std::strtoll(argv[++i], nullptr, 10);
        } else if (arg == "--version" && hasValue) {
            const auto version = Versions::FromCommandName(argv[++i]);
            if (!version) return std::nullopt;
            options.version = Versions::Of(*version).menu;
        } else if (arg == "--expert") {
            options.expert = true;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace dominoes
