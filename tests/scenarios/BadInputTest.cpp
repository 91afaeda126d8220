/*
 * Runs the program with a fixed seed, feeds it script lines and checks the events, state and exit
 * status that come back. The two parameterised tests take the state before a bad line and compare
 * it with the state after it, so a side effect shows up as a difference. The expected line number
 * is worked out from the count of lines sent, state requests included. The plain tests after them
 * cover exit status, quit, the exit menu, end of input, blanks and a very long line, mostly by
 * sending a whole script at once.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ScriptProcess.h"
#include "Utf8Check.h"

// Bad input lines through the real program: each gives one error event with its own line
// number, changes nothing at all, and the lines after it still run; the exit status tells
// whether any line failed.

namespace dominoes::scenario {
namespace {

// Some expectations are tied to this deal: imgP4 and picC4 must be empty after the picks, and a
// later test expects 63.ico in the player's hand.
constexpr std::uint32_t kSeed = 16;
const std::vector<std::string> kPicks{"click picD1", "click picD2", "click picD3", "click picD4",
                                      "click picD5"};

struct BadLine {
    const char* name;
    const char* line;
    bool afterPicking;  // sent once the hands are dealt and the match is in play

    // GoogleTest finds this by argument-dependent lookup and prints the name; without it a failing
    // case would show the struct as raw bytes.
    friend void PrintTo(const BadLine& value, std::ostream* out) { *out << value.name; }
};

class BadInput : public testing::TestWithParam<BadLine> {};

TEST_P(BadInput, GivesAnErrorWithItsLineNumberAndChangesNothing) {
    ScriptProcess program(kSeed);
    ASSERT_EQ(program.ReadLine(), R"({"event":"table"})");
    if (GetParam().afterPicking) {
        for (const auto& pick : kPicks) program.Exchange(pick);
    }
    // A comment and a blank line count as lines too.
    program.SendLine("# a comment");
    program.SendLine("");
    const JsonValue before = program.State();

    const auto reply = program.Exchange(GetParam().line);
    const int lineNumber = program.LinesSent() - 1;  // the state line came after it
    ASSERT_EQ(reply.events.size(), 1u) << GetParam().line;
    const JsonValue& error = reply.events.front();
    EXPECT_EQ(error.Text("event"), "error");
    EXPECT_EQ(error["line"].AsInt(), lineNumber);
    EXPECT_FALSE(error.Text("text").empty());
    EXPECT_EQ(reply.state, before) << "the bad line changed the table";

    // The program goes on reading: a good line still works.
    const auto next = program.Exchange(GetParam().afterPicking ? "click mnuExpert" : "click picD6");
    // A legal click may give no event at all, so an empty list passes; the changed state is what
    // proves that the click ran.
    EXPECT_TRUE(next.events.empty() || next.events.front().Text("event") != "error");
    EXPECT_FALSE(next.state == before);
    EXPECT_EQ(program.Wait(), 1);
}

// The flag matters as much as the line: picD1 is refused with true because kPicks has already
// taken it, while with false it would be a legal pick. The names become part of the test names, so
// they must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadInput,
    testing::Values(
        // Unknown commands and controls.
        BadLine{"UnknownCommand", "jump", false},
        BadLine{"CapitalisedCommand", "Click picD1", false},
        BadLine{"ClickAlone", "click", false},
        BadLine{"UnknownControl", "click picX1", false},
        BadLine{"FaceDownZero", "click picD0", false},
        BadLine{"FaceDownTwentyNine", "click picD29", false},
        BadLine{"PlayerSlotTwentyNine", "click imgP29", true},
        BadLine{"ComputerSlotZero", "click picC0", true},
        BadLine{"UnknownMenu", "click mnuSave", false},
        BadLine{"Label", "click lblLeft", true},
        BadLine{"WindowName", "click frmDom", false},
        // Cells out of range or badly written.
        BadLine{"ColumnTooLarge", "click grdPlayField 56 28", true},
        BadLine{"RowTooLarge", "click grdPlayField 28 56", true},
        BadLine{"NegativeColumn", "click grdPlayField -1 28", true},
        BadLine{"RowMissing", "click grdPlayField 28", true},
        BadLine{"NotNumbers", "click grdPlayField x y", true},
        BadLine{"ExtraNumber", "click grdPlayField 28 28 28", true},
        BadLine{"Fraction", "click grdPlayField 2.5 28", true},
        BadLine{"HugeNumber", "click grdPlayField 99999999999999999999 28", true},
        // Controls that are not shown.
        BadLine{"PassBeforeDeal", "click cmdPass", false},
        BadLine{"PassWithBoneYard", "click cmdPass", true},
        BadLine{"BoneYardWhilePicking", "click picDrawPile", false},
        BadLine{"BoardWhilePicking", "click grdPlayField 28 28", false},
        BadLine{"EmptyPlayerSlot", "click imgP1", false},
        BadLine{"PlayedPlayerSlot", "click imgP4", true},
        BadLine{"EmptyComputerSlot", "click picC1", false},
        BadLine{"PlayedComputerSlot", "click picC4", true},
        BadLine{"PickedTile", "click picD1", true},
        BadLine{"TileInBoneYard", "click picD28", true},
        // Extra words.
        BadLine{"StateWithWord", "state now", false},
        BadLine{"QuitWithWord", "quit now", true},
        BadLine{"MenuWithWord", "click mnuNew now", true},
        BadLine{"TwoControls", "click picD1 picD2", false},
        BadLine{"ExitWithWord", "click mnuExit please", true},
        // Junk.
        BadLine{"ControlCharacters", "click \x01\x02\x7f", false},
        BadLine{"BadBytes", "\xff\xfe click", false},
        BadLine{"QuotedName", "click \"picD1\"", false}),
    [](const testing::TestParamInfo<BadLine>& param) { return std::string(param.param.name); });

// Lines with bytes that are not UTF-8. The error text echoes the line's words, with every bad
// byte replaced by U+FFFD ('~' below), so that every output line stays strict JSON in valid
// UTF-8 and still carries the line number.
struct BadBytes {
    const char* name;
    // A std::string and not a char pointer, so that a line can carry a NUL byte, as NulAndBadBytes
    // does.
    std::string line;
    // Each '~' stands for one U+FFFD, so a case cannot expect a real '~'.
    std::string text;

    friend void PrintTo(const BadBytes& value, std::ostream* out) { *out << value.name; }
};

using namespace std::string_literals;

class BytesThatAreNotUtf8 : public testing::TestWithParam<BadBytes> {};

TEST_P(BytesThatAreNotUtf8, GiveStrictJsonInValidUtf8WithTheLineNumber) {
    ScriptProcess program(kSeed);
    std::vector<std::string> output{*program.ReadLine()};
    for (const auto& pick : kPicks) program.Exchange(pick);
    program.SendLine("# a comment");
    const JsonValue before = program.State();

    // The same bad line twice: the second error must name its own line.
    for (int round = 0; round < 2; ++round) {
        const auto reply = program.Exchange(GetParam().line);
        // The picks, the comment and the state request make 12 lines, so the first bad line is 13
        // and the second is 15.
        const int lineNumber = program.LinesSent() - 1;
        output.insert(output.end(), reply.lines.begin(), reply.lines.end());
        ASSERT_EQ(reply.events.size(), 1u);
        const JsonValue& error = reply.events.front();
        EXPECT_EQ(error.Text("event"), "error");
        EXPECT_EQ(error["line"].AsInt(), lineNumber);
        std::string expected = GetParam().text;
        // The replacement holds no '~', so each pass removes one and the search ends. A '~~' grows
        // from two bytes to six.
        for (std::size_t at; (at = expected.find('~')) != std::string::npos;) {
            expected.replace(at, 1, "\xef\xbf\xbd");
        }
        EXPECT_EQ(error.Text("text"), expected);
        EXPECT_EQ(reply.state, before) << "the bad line changed the table";
    }
    // The program stops at the end of its input, so the input is closed before reading to the end;
    // otherwise the read would wait.
    program.CloseInput();
    for (const auto& line : program.ReadToEnd()) output.push_back(line);
    EXPECT_EQ(program.Wait(), 1);
    for (const auto& line : output) {
        EXPECT_TRUE(IsValidUtf8(line)) << line;
        EXPECT_NO_THROW(JsonValue::Parse(line)) << line;
    }
}

// One '~' can stand for several bytes. A sequence that starts well and is cut short gives a single
// mark, so F0 9F 98 gives '~', while the overlong E0 80 AF gives one mark per byte, '~~~'. The
// literal with \xbf is split before D1 because the hex escape would otherwise swallow those two
// characters, and the s suffix keeps what follows a NUL.
INSTANTIATE_TEST_SUITE_P(
    Lines, BytesThatAreNotUtf8,
    testing::Values(
        BadBytes{"LoneContinuation", "click \x80", "unknown control: ~"},
        BadBytes{"ContinuationInAName", "click pic\xbf" "D1", "unknown control: pic~D1"},
        BadBytes{"FFAndFEAsTheCommand", "\xff\xfe click", "unknown command: ~~"},
        BadBytes{"OverlongSlash", "click \xc0\xaf", "unknown control: ~~"},
        BadBytes{"OverlongNul", "\xc0\x80", "unknown command: ~~"},
        BadBytes{"OverlongThreeBytes", "click \xe0\x80\xaf", "unknown control: ~~~"},
        BadBytes{"CutAtTheEnd", "click \xc3", "unknown control: ~"},
        BadBytes{"CutBeforeAscii", "click \xe2\x82x", "unknown control: ~x"},
        BadBytes{"CutFourBytes", "click \xf0\x9f\x98", "unknown control: ~"},
        BadBytes{"Surrogate", "click \xed\xa0\x80", "unknown control: ~~~"},
        BadBytes{"SurrogatePair", "click \xed\xa0\xbd\xed\xb8\x80", "unknown control: ~~~~~~"},
        BadBytes{"PastTheLastCodePoint", "click \xf4\x90\x80\x80", "unknown control: ~~~~"},
        BadBytes{"NulAndBadBytes", "click \xff\0\xff"s, "unknown control: ~\0~"s},
        BadBytes{"MixedWithValidText", "click \xc3\xa9\xff\"\\\xe2\x82\xac",
                 "unknown control: \xc3\xa9~\"\\\xe2\x82\xac"},
        BadBytes{"WordsAfterABadName", "click \xff extra", "unexpected words after click ~"}),
    [](const testing::TestParamInfo<BadBytes>& param) { return std::string(param.param.name); });

TEST(ScriptExit, StatusIsZeroWithoutErrorsAndOneWithAny) {
    ScriptProcess clean(kSeed);
    auto lines = kPicks;
    lines.insert(lines.end(), {"", "# done", "state"});
    const auto output = clean.RunScript(lines);
    EXPECT_EQ(clean.Wait(), 0);
    ASSERT_FALSE(output.empty());
    EXPECT_EQ(JsonValue::Parse(output.back()).Text("event"), "state");

    ScriptProcess failing(kSeed);
    const auto failed = failing.RunScript({"click picD1", "bogus", "click picD2"});
    EXPECT_EQ(failing.Wait(), 1);
    // The two lines are the opening table event and the error; the picks print nothing by
    // themselves. The good pick after the error does not bring the status back to 0.
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_EQ(JsonValue::Parse(failed[1])["line"].AsInt(), 2);
}

TEST(ScriptExit, QuitEndsReadingAndTheLinesAfterItDoNotRun) {
    ScriptProcess program(kSeed);
    const auto output = program.RunScript({"click picD1", "quit", "bogus", "state"});
    // If 'bogus' had been read after quit, the status would be 1 and an error line would follow
    // the table event.
    EXPECT_EQ(program.Wait(), 0);
    EXPECT_EQ(output, std::vector<std::string>{R"({"event":"table"})"});
}

TEST(ScriptExit, EndOfInputEndsTheProgramAtAnyMoment) {
    for (std::size_t picks = 0; picks <= kPicks.size(); ++picks) {
        ScriptProcess program(kSeed);
        const std::vector<std::string> lines(kPicks.begin(), kPicks.begin() + static_cast<long>(picks));
        program.RunScript(lines);
        EXPECT_EQ(program.Wait(), 0) << "after " << picks << " picks";
    }
}

TEST(ScriptExit, ExitMenuPrintsExitAndStopsReading) {
    ScriptProcess program(kSeed);
    auto lines = kPicks;
    lines.insert(lines.end(), {"click mnuExit", "bogus", "state"});
    const auto output = program.RunScript(lines);
    EXPECT_EQ(program.Wait(), 0);
    ASSERT_FALSE(output.empty());
    EXPECT_EQ(output.back(), R"({"event":"exit"})");
    for (const auto& line : output) EXPECT_EQ(line.find("\"error\""), std::string::npos) << line;

    // An earlier error still decides the status when the exit menu ends the run. A fourth output
    // line would mean that state was still read.
    ScriptProcess afterError(kSeed);
    const auto failed = afterError.RunScript({"bogus", "click mnuExit", "state"});
    EXPECT_EQ(afterError.Wait(), 1);
    ASSERT_EQ(failed.size(), 3u);
    EXPECT_EQ(failed.back(), R"({"event":"exit"})");
}

TEST(ScriptInput, BlanksAroundWordsAndWindowsLineEndsAreAccepted) {
    ScriptProcess program(kSeed);
    const auto output = program.RunScript({"   click    picD1   ", "click picD2\r", "\tstate"});
    // Status 0 shows that none of the three lines was refused, including the pick with a carriage
    // return at its end.
    EXPECT_EQ(program.Wait(), 0);
    ASSERT_FALSE(output.empty());
    const JsonValue state = JsonValue::Parse(output.back());
    EXPECT_EQ(state["PlayerHand"][1].AsString(), "63.ico");
}

TEST(ScriptInput, AVeryLongLineIsOneError) {
    ScriptProcess program(kSeed);
    ASSERT_EQ(program.ReadLine(), R"({"event":"table"})");
    const JsonValue before = program.State();
    const auto reply = program.Exchange("click " + std::string(200000, 'x'));
    // A reader that split the line at some buffer size would take the rest for further lines and
    // report more than one error.
    ASSERT_EQ(reply.events.size(), 1u);
    EXPECT_EQ(reply.events.front().Text("event"), "error");
    EXPECT_EQ(reply.state, before);
}

}  // namespace
}  // namespace dominoes::scenario
