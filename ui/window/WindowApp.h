#pragma once

#include <cstdint>
#include <optional>

// Runs the window version: the splash, then the table window, until the program ends. With a
// seed the deals are those of that seed, so that any game can be played again.
namespace dominoes {
int RunWindowVersion(int argc, char** argv, std::optional<std::uint32_t> seed);
}  // namespace dominoes
