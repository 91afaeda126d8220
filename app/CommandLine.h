#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dominoes {

// What the command line asks of the program. Our own options (--script, --seed N, --help,
// --version, --verify-deal FINGERPRINT DEAL) are read here; every other argument is kept, in
// order, for the window toolkit (its -platform NAME, -style NAME ...), and refused in script
// mode, which has no toolkit, and by --verify-deal, which takes nothing else.
// --help and --version win over everything else on the line.
class CommandLine {
public:
    enum class Action { Window, Script, Help, Version, Refuse, VerifyDeal };

    // `arguments` without the program's own name.
    static CommandLine Parse(const std::vector<std::string>& arguments);

    // The text of --help.
    static std::string Help();
    // The line of --version: the name and the version.
    static std::string VersionLine();
    // What a wrong argument prints on standard error: the problem and how to call the program.
    static std::string Refusal(const std::string& problem);

    Action action = Action::Window;
    std::optional<std::uint32_t> seed;
    std::vector<std::string> toolkitArguments;
    // Why the line is refused, when it is.
    std::string problem;
    // --verify-deal: the fingerprint and the deal's text to check against it.
    std::string fingerprint;
    std::string dealText;
};

}  // namespace dominoes
