// The built program as a user starts it: what --version, --help and wrong arguments print and
// how the program ends, and its start where no window can be opened.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "ProgramRun.h"

#ifndef DOMINOES_EXPECTED_VERSION
#error "DOMINOES_EXPECTED_VERSION must be the project's version"
#endif

namespace dominoes::app {
namespace {

using Words = std::vector<std::string>;

[[maybe_unused]] int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(ProgramTest, VersionPrintsTheNameAndTheProjectVersionOnStandardOutput) {
    for (const Words& arguments : {Words{"--version"}, Words{"--script", "--version"}}) {
        const ProgramRun run = ProgramRun::Of(arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, "dominoes " DOMINOES_EXPECTED_VERSION "\n");
        EXPECT_EQ(run.err, "");
    }
}

TEST(ProgramTest, HelpPrintsTheUsageOnStandardOutput) {
    for (const Words& arguments : {Words{"--help"}, Words{"-h"}, Words{"--seed", "x", "--help"}}) {
        SCOPED_TRACE(arguments.back());
        const ProgramRun run = ProgramRun::Of(arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out.rfind("usage: dominoes", 0), 0u) << run.out;
        for (const char* option : {"--script", "--seed N", "--help", "--version", "-platform"}) {
            EXPECT_NE(run.out.find(option), std::string::npos) << option;
        }
    }
}

// A deal checked against its fingerprint needs no window and no desktop: status 0 when they
// match (the whole fingerprint or its first 12 digits), 1 when they do not, with the answer on
// standard output.
TEST(ProgramTest, VerifyDealAnswersWithItsStatus) {
    const std::string deal =
        "00112233445566778899aabbccddeeff:10-20-21-30-31-32-40-41-42-43-50-51-52-53-54-60-61-62-63-64-65-00-11-22-33-44-55-66";
    const std::string hash = "aa37e685e31315e3855c88c1319fc9ad6892426ecc6c3a9cd6eeac4666e4c5ea";  // sha256sum
    std::string moved = deal;
    std::swap(moved[33], moved[36]);
    std::swap(moved[34], moved[37]);
    const struct {
        std::string fingerprint;
        std::string deal;
        int status;
        const char* says;
    } cases[] = {
        {hash, deal, 0, "match: "},
        {hash.substr(0, 12), deal, 0, "match: "},
        {hash, moved, 1, "no match: "},
        {hash, deal.substr(1), 1, "not a deal: "},
    };
    for (const auto& c : cases) {
        const ProgramRun run = ProgramRun::Of({"--verify-deal", c.fingerprint, c.deal}, {{"DISPLAY", std::nullopt}});
        EXPECT_EQ(run.status, c.status) << run.out;
        EXPECT_EQ(run.out.rfind(c.says, 0), 0u) << run.out;
        EXPECT_EQ(run.err, "");
    }
}

struct WrongLine {
    Words arguments;
    const char* says;
};

// Every one ends at once with status 2: the script mode never reads its input, and the window
// version (here on the offscreen platform) never opens a window.
const WrongLine kWrongLines[] = {
    {{"--seed"}, "dominoes: --seed needs a number\n"},
    {{"--script", "--seed", "4294967296"},
     "dominoes: the seed '4294967296' is not a number from 0 to 4294967295\n"},
    {{"--bogus", "--script"}, "dominoes: unknown argument '--bogus'"},
    {{"--script", "-platform", "offscreen"}, "dominoes: unknown argument '-platform'"},
    {{"--bogus"}, "dominoes: unknown argument '--bogus'\n"},
    {{"--seed", "3", "-style", "fusion", "extra"}, "dominoes: unknown argument 'extra'\n"},
};

TEST(ProgramTest, AWrongArgumentIsNamedOnStandardErrorWithStatusTwo) {
    for (const WrongLine& wrong : kWrongLines) {
        SCOPED_TRACE(::testing::PrintToString(wrong.arguments));
        const ProgramRun run =
            ProgramRun::Of(wrong.arguments, {{"QT_QPA_PLATFORM", std::string("offscreen")}});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // The toolkit may have a word of its own first (the offscreen platform has).
        EXPECT_NE(run.err.find(wrong.says), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: dominoes"), std::string::npos) << run.err;
    }
}

#ifdef DOMINOES_HAVE_WINDOWS

const char kNoDesktop[] =
    "dominoes: cannot open a window: the game needs a desktop session (or use --script)\n";

struct Place {
    const char* name;
    ProgramRun::Environment environment;
};

// Nothing to open a window on: no display at all, or one that is named but is not there.
const Place kNoDesktopPlaces[] = {
    {"no display", {{"DISPLAY", std::nullopt}}},
    {"a display that is not there", {{"DISPLAY", std::string(":4217")}}},
    {"the X platform asked for by name", {{"QT_QPA_PLATFORM", std::string("xcb")}}},
};

ProgramRun::Environment WithoutDesktop(const ProgramRun::Environment& place) {
    ProgramRun::Environment environment = {{"DISPLAY", std::nullopt},
                                           {"WAYLAND_DISPLAY", std::nullopt},
                                           {"XDG_SESSION_TYPE", std::nullopt},
                                           {"QT_QPA_PLATFORM", std::nullopt}};
    for (const auto& [name, value] : place) environment[name] = value;
    return environment;
}

TEST(ProgramTest, WithoutADesktopTheWindowVersionSaysSoInOneLineAndEndsWithStatusOne) {
    for (const Place& place : kNoDesktopPlaces) {
        for (const Words& arguments : {Words{}, Words{"--seed", "3"}}) {
            SCOPED_TRACE(std::string(place.name) + " " + ::testing::PrintToString(arguments));
            const ProgramRun run = ProgramRun::Of(arguments, WithoutDesktop(place.environment));
            EXPECT_EQ(run.status, 1) << "no abort";
            EXPECT_EQ(run.err, kNoDesktop) << "one line of ours and none of the toolkit's";
            EXPECT_EQ(Lines(run.err), 1);
            EXPECT_EQ(run.out, "");
        }
    }
}

TEST(ProgramTest, WithoutADesktopTheScriptModeStillPlays) {
    const ProgramRun run = ProgramRun::Of({"--script", "--seed", "7"}, WithoutDesktop({}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("\"event\""), std::string::npos) << run.out;
}

// The script mode's reader goes away while input keeps coming, with SIGPIPE ignored (as some
// shells and tools start their children): the program ends promptly instead of reading on.
TEST(ProgramTest, TheScriptModeEndsWhenItsReaderHasGoneEvenWithSigpipeIgnored) {
    int input[2];
    int output[2];
    ASSERT_EQ(::pipe(input), 0);
    ASSERT_EQ(::pipe(output), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGPIPE, SIG_IGN);
        ::dup2(input[0], 0);
        ::dup2(output[1], 1);
        ::close(input[1]);
        ::close(output[0]);
        ::execl(DOMINOES_PROGRAM_PATH, DOMINOES_PROGRAM_PATH, "--script", "--seed", "7",
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    char first[16] = {};
    ASSERT_GT(::read(output[0], first, sizeof first), 0) << "the table event";
    ::close(output[0]);
    // Input keeps coming until the program has gone (the write then fails) or a minute passed.
    const auto oldPipe = std::signal(SIGPIPE, SIG_IGN);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    const std::string line = "state\n";
    bool gone = false;
    while (!gone && std::chrono::steady_clock::now() < deadline) {
        gone = ::write(input[1], line.data(), line.size()) < 0;
    }
    std::signal(SIGPIPE, oldPipe);
    ::close(input[1]);
    if (!gone) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(gone) << "the program read on after its reader had gone";
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST(ProgramTest, TheToolkitsOwnOptionsReachTheWindowVersion) {
    // Without a desktop only a -platform option that reaches the toolkit lets it start: the
    // line is then refused for its one unknown argument, not for the missing desktop.
    for (const Words& platform : {Words{"-platform", "offscreen"}, Words{"--platform", "offscreen"}}) {
        Words arguments = platform;
        arguments.insert(arguments.end(), {"-reverse", "--seed", "3", "--bogus"});
        SCOPED_TRACE(platform.front());
        const ProgramRun run = ProgramRun::Of(arguments, WithoutDesktop({}));
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("dominoes: unknown argument '--bogus'\n"), std::string::npos)
            << run.err;
        EXPECT_EQ(run.err.find("desktop session"), std::string::npos) << run.err;
    }
}

#endif  // DOMINOES_HAVE_WINDOWS

}  // namespace
}  // namespace dominoes::app
