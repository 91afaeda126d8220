#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "FirstLegalPlayer.h"
#include "ScriptProcess.h"
#include "TableSnapshot.h"

// The `advice` line seen through the program: its exact form, its agreement with the `plays`
// line of the same moment, its order, that it changes nothing, that the same position gives the
// same line whatever was asked before, and the error for extra words.

namespace dominoes::scenario {
namespace {

// One entry of a plays line, with the chance of an advice line: `"win":` and a number from 0 to
// 1 with exactly three decimals.
const std::string kEntry =
    R"(\{"slot":\d+,"tile":"\d\d\.ico","target":\[\d+,\d+\],"cell":\[\d+,\d+\],"points":\d+,"win":(0\.\d{3}|1\.000)\})";

struct Advised {
    JsonValue play;
    int thousandths = 0;
};

// An advice line read: its form checked as a whole, then each entry with its chance in
// thousandths (the chance read as a text, so that the reader's strictness about numbers holds).
std::vector<Advised> ReadAdvice(const std::string& line) {
    static const std::regex form("\\{\"event\":\"advice\",\"plays\":\\[(" + kEntry + "(," + kEntry +
                                 ")*)?\\]\\}");
    EXPECT_TRUE(std::regex_match(line, form)) << line;
    static const std::regex win(R"("win":([01]\.\d{3}))");
    const JsonValue event = JsonValue::Parse(std::regex_replace(line, win, "\"win\":\"$1\""));
    std::vector<Advised> advice;
    for (const JsonValue& entry : event["plays"].Items()) {
        const std::string text = entry.Text("win");
        advice.push_back({entry, std::stoi(text.substr(0, 1)) * 1000 + std::stoi(text.substr(2))});
    }
    return advice;
}

bool SamePlay(const JsonValue& a, const JsonValue& b) {
    for (const char* member : {"slot", "tile", "target", "cell", "points"}) {
        if (!(a[member] == b[member])) return false;
    }
    return true;
}

// The advice holds each entry of the plays line once, best first; equal chances keep the order
// of the plays line. Counts the pairs of equal chances met.
void ExpectAgreement(const std::vector<Advised>& advice, const JsonValue& plays, int& ties) {
    const std::vector<JsonValue> listed = plays["plays"].Items();
    ASSERT_EQ(advice.size(), listed.size());
    std::vector<std::size_t> place;
    std::vector<bool> used(listed.size(), false);
    for (const Advised& a : advice) {
        std::size_t i = 0;
        while (i < listed.size() && (used[i] || !SamePlay(a.play, listed[i]))) ++i;
        ASSERT_LT(i, listed.size()) << "an advised play the plays line does not hold";
        used[i] = true;
        place.push_back(i);
    }
    for (std::size_t k = 1; k < advice.size(); ++k) {
        EXPECT_GE(advice[k - 1].thousandths, advice[k].thousandths);
        if (advice[k - 1].thousandths == advice[k].thousandths) {
            ++ties;
            EXPECT_LT(place[k - 1], place[k]);
        }
    }
}

// Sends `advice` and reads its line as written.
std::string AdviceLine(ScriptProcess& program) {
    EXPECT_TRUE(program.SendLine("advice"));
    return program.ReadLine().value_or("");
}

struct GameCase {
    const char* name;
    std::uint32_t seed;
    std::vector<std::string> menus;
};

class AdviceGames : public testing::TestWithParam<GameCase> {};

// A plain player's game in each version; at each of the player's turns with plays, one program
// is asked for advice and must agree with its plays line and keep its state line, while a second
// program of the same seed, asked only now and then, gives the same line at the same moment.
TEST_P(AdviceGames, AgreesWithPlaysChangesNothingAndDependsOnThePositionAlone) {
    const GameCase& game = GetParam();
    ScriptProcess asked(game.seed);
    ScriptProcess seldom(game.seed);
    FirstLegalPlayer player(game.seed);
    FirstLegalPlayer twin(game.seed);
    for (ScriptProcess* program : {&asked, &seldom}) {
        ASSERT_EQ(program->ReadLine(), R"({"event":"table"})");
        EXPECT_EQ(AdviceLine(*program), R"({"event":"advice","plays":[]})");
        for (const std::string& menu : game.menus) program->Exchange("click " + menu);
    }
    TableSnapshot table(asked.State());
    TableSnapshot twinTable(seldom.State());
    int advised = 0;
    int ties = 0;
    for (int move = 0; move < 200 && advised < 12; ++move) {
        if (table.Picking()) {
            EXPECT_EQ(AdviceLine(asked), R"({"event":"advice","plays":[]})");
        } else {
            const JsonValue plays = asked.Plays();
            const std::string line = AdviceLine(asked);
            const JsonValue after = asked.State();
            EXPECT_TRUE(after == table.json()) << "advice changed the table";
            ExpectAgreement(ReadAdvice(line), plays, ties);
            if (!plays["plays"].Items().empty() && ++advised % 3 == 0) {
                EXPECT_EQ(AdviceLine(seldom), line) << "move " << move;
            }
        }
        const auto tries = player.Move(asked, table);
        const auto twinTries = twin.Move(seldom, twinTable);
        if (tries.empty() || twinTries.empty()) break;
        table = TableSnapshot(tries.back().reply.state);
        twinTable = TableSnapshot(twinTries.back().reply.state);
        ASSERT_TRUE(table.json() == twinTable.json()) << "the two programs drifted apart";
    }
    EXPECT_GE(advised, 4) << game.name;
    RecordProperty("ties", ties);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, AdviceGames,
    testing::Values(GameCase{"Classic5", 31, {}},
                    GameCase{"BigSix7", 32, {"mnuBigSix", "mnu7Doms", "mnuNew"}},
                    GameCase{"EndToEnd9", 33, {"mnuE2E", "mnu9Doms", "mnuMaster", "mnuNew"}}),
    [](const testing::TestParamInfo<GameCase>& param) { return std::string(param.param.name); });

// `advice` with extra words is an error that names its line and changes nothing.
TEST(AdviceTest, ExtraWordsAreAnErrorThatChangesNothing) {
    ScriptProcess program(7);
    ASSERT_EQ(program.ReadLine(), R"({"event":"table"})");
    const JsonValue before = program.State();
    ASSERT_TRUE(program.SendLine("advice me"));
    EXPECT_EQ(program.ReadLine(),
              R"({"event":"error","line":2,"text":"unexpected words after advice"})");
    EXPECT_TRUE(program.State() == before);
    program.CloseInput();
    program.ReadToEnd();
    EXPECT_EQ(program.Wait(), 1);
}

}  // namespace
}  // namespace dominoes::scenario
