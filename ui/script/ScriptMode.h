#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace dominoes {

class Game;
class ScriptView;

// Runs the game from text commands, one per line: each command is the click of one control of
// the table window, or `state`, or `quit`. Returns the exit status: 0 when no line gave an
// error, else 1.
class ScriptMode {
public:
    static int Run(std::istream& in, std::ostream& out, std::optional<std::uint32_t> seed);

    // Runs one input line against a game; returns an error text, or nothing when it was fine.
    // Sets `quit` when the line ends the session.
    static std::optional<std::string> RunLine(Game& game, ScriptView& view,
                                              const std::string& line, bool& quit);
};

}  // namespace dominoes
