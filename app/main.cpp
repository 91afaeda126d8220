/*
 * Runs the program in the mode its command line asks for and turns the outcome into the exit
 * status. Parse decides everything first; main then prints a text, checks a deal, or hands over to
 * script mode or the windows. A line that cannot be used ends with status 2 and a message on
 * standard error.
 */
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DealSeal.h"
#include "ScriptMode.h"
#ifdef DOMINOES_HAVE_WINDOWS
#include "WindowApp.h"
#endif

namespace {

using dominoes::CommandLine;

int Refuse(const std::string& problem) {
    std::cerr << CommandLine::Refusal(problem);
    return 2;
}

int RunWindows(char* programName, const CommandLine& line) {
#ifdef DOMINOES_HAVE_WINDOWS
    // The toolkit sees our name and its own options only; it takes out those it knows.
    std::vector<std::string> words = line.toolkitArguments;
    // These pointers lead into the strings of words, so words must stay unchanged and outlive the
    // app.
    std::vector<char*> toolkitArgv{programName};
    for (std::string& word : words) toolkitArgv.push_back(word.data());
    toolkitArgv.push_back(nullptr);
    // Leaves out the closing null, as argc does: "-style NAME" makes four entries and a count of
    // 3.
    int toolkitArgc = static_cast<int>(toolkitArgv.size()) - 1;
    dominoes::WindowApp app(toolkitArgc, toolkitArgv.data());
    // Can only be asked once the app is built, since Parse keeps unknown words without judging
    // them.
    if (const auto left = app.LeftOver(); !left.empty()) {
        return Refuse("unknown argument '" + left.front() + "'");
    }
    return app.Run(line.seed);
#else
    (void)programName;
    (void)line;
    std::cerr << "dominoes: this build has no window version; use --script\n";
    return 2;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
        case CommandLine::Action::Help:
            std::cout << CommandLine::Help();
            return 0;
        case CommandLine::Action::Version:
            std::cout << CommandLine::VersionLine() << '\n';
            return 0;
        case CommandLine::Action::Refuse:
            return Refuse(line.problem);
        case CommandLine::Action::VerifyDeal: {
            const auto verdict = dominoes::fingerprint::Verify(line.fingerprint, line.dealText);
            std::cout << verdict.text << '\n';
            if (verdict.matches) {
                std::cout << "If this fingerprint was shown before the first pick, the deal was fixed in "
                             "this order then, and nothing rearranged it afterwards.\n";
            }
            // A deal that does not match gives 1, which scripts can tell from the 2 of a refused
            // line.
            return verdict.matches ? 0 : 1;
        }
        case CommandLine::Action::Script:
            return dominoes::ScriptMode::Run(std::cin, std::cout, line.seed);
        case CommandLine::Action::Window:
            break;
    }
    return RunWindows(argv[0], line);
}
