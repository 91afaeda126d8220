/*
 * Turns the program's arguments into one CommandLine value and builds the texts that answer them.
 * Parse looks for help and version first, then walks the words once from left to right, filling in
 * the action, the seed and the words kept for the toolkit. A bad line comes back as a value with
 * the Refuse action and its reason, and nothing here prints or exits. The caller acts on the
 * result and prints the texts.
 */
#include "CommandLine.h"

#include <algorithm>

#include "Version.h"

namespace dominoes {

namespace {

constexpr char kSynopsis[] =
    "usage: dominoes [--seed N] [toolkit options]\n"
    "       dominoes --script [--seed N]\n"
    "       dominoes --verify-deal FINGERPRINT DEAL\n"
    "       dominoes --help | --version\n";

// A seed is a plain decimal number from 0 to 2^32 - 1: no sign, no blanks, no other digits.
std::optional<std::uint32_t> ParseSeed(const std::string& text) {
    // Ten characters is the length of 4294967295, so the sum below stays under 10^10 and cannot
    // overflow. Leading zeros count towards the length: 0000000007 is read as 7, but one more zero
    // is refused.
    if (text.empty() || text.size() > 10) return std::nullopt;
    unsigned long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned long long>(c - '0');
    }
    // Ten digits can still be too large: 4294967296 gets this far, and the cast below would wrap
    // it to 0.
    if (value > 4294967295ULL) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// Starts from a fresh value, so a seed or toolkit words read before the problem are dropped.
CommandLine Refused(std::string problem) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.problem = std::move(problem);
    return line;
}

bool Has(const std::vector<std::string>& arguments, std::initializer_list<const char*> names) {
    return std::any_of(arguments.begin(), arguments.end(), [&](const std::string& argument) {
        return std::find(names.begin(), names.end(), argument) != names.end();
    });
}

}  // namespace

// The first two checks scan the whole line before anything is validated, so "--seed abc --help"
// gives the help and not a refusal.
CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    if (Has(arguments, {"--help", "-h"})) {
        line.action = Action::Help;
        return line;
    }
    if (Has(arguments, {"--version"})) {
        line.action = Action::Version;
        return line;
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--verify-deal") {
            // It must be the first of exactly three words: "--seed 5 --verify-deal" also has
            // three, but is refused because i is 2.
            if (arguments.size() != 3 || i != 0) {
                return Refused("--verify-deal takes a fingerprint and a deal's text, and nothing else");
            }
            line.action = Action::VerifyDeal;
            line.fingerprint = arguments[1];
            line.dealText = arguments[2];
            return line;
        }
        if (argument == "--script") {
            line.action = Action::Script;
        } else if (argument == "--seed") {
            if (i + 1 >= arguments.size()) return Refused("--seed needs a number");
            // Stepping i here keeps the number from being read again as a toolkit word, and lets
            // the message below quote it. With --seed given twice, the last one counts.
            line.seed = ParseSeed(arguments[++i]);
            if (!line.seed) {
                return Refused("the seed '" + arguments[i] +
                               "' is not a number from 0 to 4294967295");
            }
        } else {
            line.toolkitArguments.push_back(argument);
        }
    }
    // Checked after the loop because --script may come after the toolkit words; either order is
    // refused, naming the first such word.
    if (line.action == Action::Script && !line.toolkitArguments.empty()) {
        return Refused("unknown argument '" + line.toolkitArguments.front() +
                       "' (script mode takes only --seed N)");
    }
    return line;
}

std::string CommandLine::Help() {
    return std::string(kSynopsis) +
           "\n"
           "Dominoes for one player against the computer, with a double-six set.\n"
           "\n"
           "  --script     play without windows: one command a line on standard input,\n"
           "               one JSON event a line on standard output\n"
           "  --seed N     deal the games of seed N (0 to 4294967295), to play them again\n"
           "  --verify-deal FINGERPRINT DEAL\n"
           "               check a deal revealed after its match (DEAL, as Game, Deal\n"
           "               Fingerprint shows it) against the fingerprint shown before the\n"
           "               first pick (the whole one, or its first 12 digits or more);\n"
           "               exit status 0 when they match, 1 when they do not\n"
           "  --help       print this help and exit\n"
           "  --version    print the name and the version and exit\n"
           "\n"
           "The window version also takes the Qt toolkit's own options, such as -platform NAME.\n"
           "It needs a desktop session; --script needs none.\n";
}

std::string CommandLine::VersionLine() {
    return std::string(kProgramName) + " " + kProgramVersion;
}

// Ends with the synopsis's own line break, so the caller adds none.
std::string CommandLine::Refusal(const std::string& problem) {
    return std::string(kProgramName) + ": " + problem + "\n" + kSynopsis;
}

}  // namespace dominoes
