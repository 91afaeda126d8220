// How the command line is read: our own options, the toolkit's left for it, and what is refused.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dominoes {
namespace {

using Action = CommandLine::Action;
using Words = std::vector<std::string>;

// One line that must be accepted: the words after the program's name, and what Parse has to make
// of them.
struct Case {
    Words arguments;
    Action action;
    // Empty means no seed was taken from the line, which differs from 0: "--seed 0" must come back
    // as 0u.
    std::optional<std::uint32_t> seed;
    Words toolkit;
};

// The seeds 0 and 4294967295 are the two ends of a 32-bit unsigned number, and both must pass.
// "0012" must give 12, so leading zeros do not switch the reading to octal, which would give 10.
const Case kAccepted[] = {
    {{}, Action::Window, std::nullopt, {}},
    {{"--seed", "0"}, Action::Window, 0u, {}},
    {{"--seed", "4294967295"}, Action::Window, 4294967295u, {}},
    {{"--script"}, Action::Script, std::nullopt, {}},
    {{"--seed", "7", "--script"}, Action::Script, 7u, {}},
    {{"--script", "--seed", "0012"}, Action::Script, 12u, {}},
    // The toolkit's own options stay in order, around ours, for the window version.
    {{"-platform", "offscreen", "--seed", "3", "-style", "fusion"},
     Action::Window,
     3u,
     {"-platform", "offscreen", "-style", "fusion"}},
    // --help and --version win over everything else on the line, even a wrong seed.
    {{"--script", "--help"}, Action::Help, std::nullopt, {}},
    {{"-h"}, Action::Help, std::nullopt, {}},
    {{"--version", "--help"}, Action::Help, std::nullopt, {}},
    {{"--seed", "x", "--version"}, Action::Version, std::nullopt, {}},
    {{"--bogus", "--script", "--version"}, Action::Version, std::nullopt, {}},
};

TEST(CommandLineTest, ReadsOurOptionsAndLeavesTheRestToTheToolkit) {
    for (const Case& c : kAccepted) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const CommandLine line = CommandLine::Parse(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.seed, c.seed);
        EXPECT_EQ(line.toolkitArguments, c.toolkit);
        // Holds for the rows with a wrong seed or an unknown word beside --version too: the
        // winning option leaves no complaint behind.
        EXPECT_TRUE(line.problem.empty());
    }
}

struct Refusal {
    Words arguments;
    // Only the start of the expected message, so the wording after it can change without touching
    // the table.
    const char* problem;
};

// 4294967296 is one past the largest seed and would wrap to 0 if it were cut to 32 bits. In
// "--seed --script" the word after --seed is taken as its value even though it is an option
// itself, so the complaint is about the seed.
const Refusal kRefused[] = {
    {{"--seed"}, "--seed needs a number"},
    {{"--script", "--seed"}, "--seed needs a number"},
    {{"--seed", ""}, "the seed '' is not"},
    {{"--seed", "-1"}, "the seed '-1' is not"},
    {{"--seed", "+5"}, "the seed '+5' is not"},
    {{"--seed", " 5"}, "the seed ' 5' is not"},
    {{"--seed", "4294967296"}, "the seed '4294967296' is not"},
    {{"--seed", "99999999999"}, "the seed '99999999999' is not"},
    {{"--seed", "12x"}, "the seed '12x' is not"},
    {{"--seed", "--script"}, "the seed '--script' is not"},
    // Script mode has no toolkit: anything not ours is wrong there, before or after --script.
    {{"--bogus", "--script"}, "unknown argument '--bogus'"},
    {{"--script", "-platform", "offscreen"}, "unknown argument '-platform'"},
    {{"--script", "7"}, "unknown argument '7'"},
    // --verify-deal takes its two words and nothing else.
    {{"--verify-deal"}, "--verify-deal takes a fingerprint and a deal's text"},
    {{"--verify-deal", "abc"}, "--verify-deal takes a fingerprint and a deal's text"},
    {{"--verify-deal", "abc", "def", "--script"}, "--verify-deal takes a fingerprint and a deal's text"},
    {{"--seed", "3", "--verify-deal", "abc"}, "--verify-deal takes a fingerprint and a deal's text"},
};

TEST(CommandLineTest, VerifyDealTakesTheFingerprintAndTheDealsText) {
    // "00:66-55" names just two tiles, yet it is accepted: parsing hands both words on as they
    // stand and does not judge the deal.
    const CommandLine line = CommandLine::Parse({"--verify-deal", "3fa91c0e7b2d", "00:66-55"});
    EXPECT_EQ(line.action, Action::VerifyDeal);
    EXPECT_EQ(line.fingerprint, "3fa91c0e7b2d");
    EXPECT_EQ(line.dealText, "00:66-55");
    // --help still wins after the two words, where another extra word such as --script is refused.
    EXPECT_EQ(CommandLine::Parse({"--verify-deal", "a", "b", "--help"}).action, Action::Help);
    EXPECT_NE(CommandLine::Help().find("--verify-deal FINGERPRINT DEAL"), std::string::npos);
}

TEST(CommandLineTest, RefusesWrongArgumentsSayingWhich) {
    for (const Refusal& r : kRefused) {
        SCOPED_TRACE(::testing::PrintToString(r.arguments));
        const CommandLine line = CommandLine::Parse(r.arguments);
        EXPECT_EQ(line.action, Action::Refuse);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test.
        EXPECT_EQ(line.problem.rfind(r.problem, 0), 0u) << line.problem;
    }
}

}  // namespace
}  // namespace dominoes
