#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace dominoes {

class Game;
class ScriptView;

// Runs the game from text commands, one per line: each command is the click of one control of
// the table window, or `state`, `plays`, `advice` (the plays weighed by the Master, changing
// nothing), `fairness` (the deal's fingerprint, FairnessLine), or `quit`. Returns the exit status: 0 when no line gave an
// error, else 1. A line longer than kMaxLine bytes is an error and is read past without being
// held; the run ends as soon as its output can no longer be written (its reader has gone).
class ScriptMode {
public:
    static constexpr std::size_t kMaxLine = 64 * 1024;

    static int Run(std::istream& in, std::ostream& out, std::optional<std::uint32_t> seed);

    enum class LineRead { Line, TooLong, End };
    // The next line of `in` without its newline, at most kMaxLine bytes of it.
    static LineRead ReadLine(std::istream& in, std::string& line);

    // Runs one input line against a game; returns an error text, or nothing when it was fine.
    // Sets `quit` when the line ends the session.
    static std::optional<std::string> RunLine(Game& game, ScriptView& view,
                                              const std::string& line, bool& quit);
};

}  // namespace dominoes
