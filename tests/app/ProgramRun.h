#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dominoes::app {

// One run of the built program, to its end, as a child process: the arguments and changes to
// the environment go in; its standard output, standard error and exit status come out. Its
// standard input is empty. A run that has not ended within the timeout is killed and throws.
struct ProgramRun {
    // A variable set to a value, or taken out of the environment (nullopt).
    using Environment = std::map<std::string, std::optional<std::string>>;

    static ProgramRun Of(const std::vector<std::string>& arguments,
                         const Environment& changes = {},
                         std::chrono::milliseconds timeout = std::chrono::seconds(60));

    std::string out;
    std::string err;
    // The exit status, or 128 + the signal number when a signal ended it.
    int status = -1;
};

}  // namespace dominoes::app
