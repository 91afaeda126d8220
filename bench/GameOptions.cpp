#include "GameOptions.h"

#include <cstdlib>
#include <string>

namespace dominoes {

std::optional<GameOptions> GameOptions::Parse(int argc, char** argv, long long defaultGames) {
    GameOptions options;
    options.games = defaultGames;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--seed" && hasValue) {
            options.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--games" && hasValue) {
            options.games = std::strtoll(argv[++i], nullptr, 10);
        } else if (arg == "--version" && hasValue) {
            const std::string name = argv[++i];
            if (name == "classic") {
                options.version = Menu::mnuClassic;
            } else if (name == "bigsix") {
                options.version = Menu::mnuBigSix;
            } else if (name == "e2e") {
                options.version = Menu::mnuE2E;
            } else {
                return std::nullopt;
            }
        } else if (arg == "--expert") {
            options.expert = true;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace dominoes
