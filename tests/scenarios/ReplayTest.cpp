#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScriptProcess.h"

// Whole games written as scripts (NAME.script) and the exact output the program owes them
// (NAME.expected). The first line of a script names its seed: "# seed N".
//
// games/: every expected file was produced once by the program and then checked line by line
// against the rules of the game before it was kept. To write one for a new script:
//   dominoes --script --seed N < games/NAME.script > games/NAME.expected
// and read it through before committing it.
//
// transcripts/: a hundred sessions of mixed play (sensible moves, refused ones, menus, undo,
// odd lines), recorded with the program as it was before the engine's inside was reshaped
// (transcripts/record.py). The program owes them every line and the exit status kept in
// NAME.status; a change that alters any of them changes documented behaviour. The sessions that
// play against the Master follow its choices: a change of the Master may change what follows
// them, and only then are their expected files written again from the same scripts.

namespace dominoes::scenario {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ReadLines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The scripts of a folder, as paths without their extension.
std::vector<std::string> ScriptsIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".script") {
            names.push_back((folder / entry.path().stem()).string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The exit status a script owes: the one kept beside it, 0 when none is.
int ExpectedStatus(const fs::path& stem) {
    std::ifstream in(stem.string() + ".status");
    int status = 0;
    if (in) in >> status;
    return status;
}

class ReplayedGame : public testing::TestWithParam<std::string> {};

TEST_P(ReplayedGame, PrintsExactlyTheCheckedEvents) {
    const fs::path stem = GetParam();
    const auto script = ReadLines(stem.string() + ".script");
    const auto expected = ReadLines(stem.string() + ".expected");
    ASSERT_FALSE(script.empty());
    ASSERT_EQ(script.front().rfind("# seed ", 0), 0u) << "the first line must name the seed";
    ASSERT_FALSE(expected.empty()) << "no expected output for " << GetParam();
    const auto seed = static_cast<std::uint32_t>(std::stoul(script.front().substr(7)));

    ScriptProcess program(seed);
    const auto output = program.RunScript(script);
    EXPECT_EQ(program.Wait(), ExpectedStatus(stem)) << "the exit status differs";

    const std::size_t common = std::min(output.size(), expected.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (output[i] != expected[i]) {
            ADD_FAILURE() << GetParam() << ": output line " << i + 1 << " differs\n  expected: "
                          << expected[i] << "\n  actual:   " << output[i];
            return;
        }
    }
    EXPECT_EQ(output.size(), expected.size()) << GetParam() << ": output has a different length";
}

std::string TestName(const testing::TestParamInfo<std::string>& param) {
    std::string name = fs::path(param.param).stem().string();
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Games, ReplayedGame, testing::ValuesIn(ScriptsIn(DOMINOES_SCENARIO_GAMES)),
                         TestName);
INSTANTIATE_TEST_SUITE_P(Transcripts, ReplayedGame,
                         testing::ValuesIn(ScriptsIn(DOMINOES_SCENARIO_TRANSCRIPTS)), TestName);

}  // namespace
}  // namespace dominoes::scenario
