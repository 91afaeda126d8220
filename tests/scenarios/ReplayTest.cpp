#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ScriptProcess.h"

// Whole games written as scripts (games/NAME.script) and the exact output the program owes
// them (games/NAME.expected). The first line of a script names its seed: "# seed N".
//
// Every expected file was produced once by the program and then checked line by line against
// the rules of the game before it was kept. To write one for a new script:
//   dominoes --script --seed N < games/NAME.script > games/NAME.expected
// and read it through before committing it.

namespace dominoes::scenario {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ReadLines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> GameNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(DOMINOES_SCENARIO_GAMES)) {
        if (entry.path().extension() == ".script") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class ReplayedGame : public testing::TestWithParam<std::string> {};

TEST_P(ReplayedGame, PrintsExactlyTheCheckedEvents) {
    const fs::path folder = DOMINOES_SCENARIO_GAMES;
    const auto script = ReadLines(folder / (GetParam() + ".script"));
    const auto expected = ReadLines(folder / (GetParam() + ".expected"));
    ASSERT_FALSE(script.empty());
    ASSERT_EQ(script.front().rfind("# seed ", 0), 0u) << "the first line must name the seed";
    ASSERT_FALSE(expected.empty()) << "no expected output for " << GetParam();
    const auto seed = static_cast<std::uint32_t>(std::stoul(script.front().substr(7)));

    ScriptProcess program(seed);
    const auto output = program.RunScript(script);
    EXPECT_EQ(program.Wait(), 0) << "a replayed game must run without errors";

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

INSTANTIATE_TEST_SUITE_P(Games, ReplayedGame, testing::ValuesIn(GameNames()),
                         [](const testing::TestParamInfo<std::string>& param) {
                             std::string name = param.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace dominoes::scenario
