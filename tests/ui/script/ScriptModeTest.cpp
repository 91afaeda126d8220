#include "ScriptMode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

namespace dominoes {
namespace {

struct Session {
    int status;
    std::vector<std::string> lines;
};

Session RunScript(const std::string& input, std::uint32_t seed = 7) {
    std::istringstream in(input);
    std::ostringstream out;
    Session run;
    run.status = ScriptMode::Run(in, out, seed);
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
    return run;
}

std::string StateOf(const Session& run) {
    for (auto it = run.lines.rbegin(); it != run.lines.rend(); ++it) {
        if (it->find("\"event\":\"state\"") != std::string::npos) return *it;
    }
    return "";
}

TEST(ScriptModeTest, StartsWithTheTableAndAnswersState) {
    const Session run = RunScript("state\n");
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[0], "{\"event\":\"table\"}");
    EXPECT_EQ(run.lines[1].rfind("{\"event\":\"state\",\"FaceDownTiles\":[\"44.ico\"", 0), 0u);
    EXPECT_EQ(run.status, 0);
}

TEST(ScriptModeTest, BadLinesGiveAnErrorWithTheirNumberAndChangeNothing) {
    struct Case {
        const char* line;
        const char* text;
    };
    const Case cases[] = {
        {"jump", "unknown command: jump"},
        {"click", "click needs a control name"},
        {"click picD29", "unknown control: picD29"},
        {"click picD0", "unknown control: picD0"},
        {"click imgP01", "unknown control: imgP01"},
        {"click lblLeft", "lblLeft cannot be clicked"},
        {"click cmdPass", "cmdPass is not shown"},
        {"click imgP1", "imgP1 is not shown"},
        {"click grdPlayField 28 28", "grdPlayField is not shown"},
        {"click grdPlayField 56 1", "column and row must be whole numbers from 0 to 55"},
        {"click grdPlayField -1 1", "column and row must be whole numbers from 0 to 55"},
        {"click grdPlayField 28", "click grdPlayField needs a column and a row"},
        {"click picD1 now", "unexpected words after click picD1"},
        {"click mnuNew twice", "unexpected words after click mnuNew"},
        {"state please", "unexpected words after state"},
        {"plays now", "unexpected words after plays"},
        {"advice please", "unexpected words after advice"},
        // The line's own words come back in the text: valid non-ASCII as it is, control
        // characters, quotes and backslashes escaped.
        {"click \xc3\xa9t\xc3\xa9 now", "unexpected words after click \xc3\xa9t\xc3\xa9"},
        {"\xe2\x82\xac\xf0\x9f\x98\x80", "unknown command: \xe2\x82\xac\xf0\x9f\x98\x80"},
        {"click a\bb\x01\x7f", "unknown control: a\\u0008b\\u0001\x7f"},
        {"click \"x\\y\\", "unknown control: \\\"x\\\\y\\\\"},
    };
    const std::string before = StateOf(RunScript("state\n"));
    for (const Case& c : cases) {
        // Line 1 is a comment and line 2 is blank: they count in the numbering.
        const Session run = RunScript(std::string("# setup\n\n") + c.line + "\nstate\n");
        ASSERT_EQ(run.lines.size(), 3u) << c.line;
        EXPECT_EQ(run.lines[1],
                  std::string("{\"event\":\"error\",\"line\":3,\"text\":\"") + c.text + "\"}");
        EXPECT_EQ(StateOf(run), before) << c.line;
        EXPECT_EQ(run.status, 1);
    }
}

// Seed 7 deals the player 4-4 5-4 6-6 ... by these picks, and the computer opens.
const std::string kPicks = "click picD1\nclick picD2\nclick picD3\nclick picD4\nclick picD5\n";

// A query that answers one line named after it: an empty list while picking; after the picks,
// its line, which changes nothing of the table.
std::string AskedAfterPicks(const std::string& command) {
    const Session picking = RunScript(command + "\n");
    EXPECT_EQ(picking.lines.size(), 2u);
    EXPECT_EQ(picking.lines.back(), "{\"event\":\"" + command + "\",\"plays\":[]}");
    const Session before = RunScript(kPicks + "state\n");
    const Session run = RunScript(kPicks + command + "\nstate\n");
    EXPECT_EQ(StateOf(run), StateOf(before));
    EXPECT_EQ(run.status, 0);
    return run.lines.size() >= 2 ? run.lines[run.lines.size() - 2] : "";
}

TEST(ScriptModeTest, PlaysListsThePlayersLegalPlaysInOneLineAndChangesNothing) {
    const std::string plays = AskedAfterPicks("plays");
    EXPECT_NE(plays.find("{\"slot\":"), std::string::npos) << plays;
    EXPECT_NE(plays.find("\"target\":[28,28]"), std::string::npos) << plays;
}

// An advice line read against the plays line of the same moment: the line's form, every entry
// of the plays line once with the same members and a chance of three decimals from 0 to 1, best
// first, and entries of equal chances in the order of the plays line.
void ExpectAdviceAgreesWithPlays(const std::string& advice, const std::string& plays) {
    static const std::regex kPlays(R"(\{"event":"plays","plays":\[(.*)\]\})");
    static const std::regex kAdvice(R"(\{"event":"advice","plays":\[(.*)\]\})");
    static const std::regex kPlay(R"(\{"slot":\d+,"tile":"\d\d\.ico","target":\[\d+,\d+\],"cell":\[\d+,\d+\],"points":\d+\})");
    static const std::regex kAdvised(R"(\{("slot":\d+,"tile":"\d\d\.ico","target":\[\d+,\d+\],"cell":\[\d+,\d+\],"points":\d+),"win":([01])\.(\d\d\d)\},?)");
    std::smatch p;
    std::smatch a;
    ASSERT_TRUE(std::regex_match(plays, p, kPlays)) << plays;
    ASSERT_TRUE(std::regex_match(advice, a, kAdvice)) << advice;
    std::vector<std::string> listed;
    const std::string playList = p[1];
    for (std::sregex_iterator it(playList.begin(), playList.end(), kPlay), end; it != end; ++it) {
        listed.push_back(it->str());
    }
    const std::string adviceList = a[1];
    std::string rest = adviceList;
    std::vector<std::size_t> order;  // each advised entry's place in the plays line
    std::vector<int> wins;           // in thousandths
    for (std::smatch e; std::regex_search(rest, e, kAdvised) && e.position(0) == 0; rest = e.suffix()) {
        const auto at = std::find(listed.begin(), listed.end(), "{" + e[1].str() + "}");
        ASSERT_NE(at, listed.end()) << e[0];
        order.push_back(static_cast<std::size_t>(at - listed.begin()));
        wins.push_back(std::stoi(e[2].str() + e[3].str()));
        EXPECT_LE(wins.back(), 1000) << e[0];
    }
    EXPECT_TRUE(rest.empty()) << advice;
    ASSERT_EQ(order.size(), listed.size()) << advice << "\n" << plays;
    std::vector<std::size_t> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) << advice;
    for (std::size_t i = 1; i < wins.size(); ++i) {
        EXPECT_GE(wins[i - 1], wins[i]) << advice;
        if (wins[i - 1] == wins[i]) {
            EXPECT_LT(order[i - 1], order[i]) << advice;
        }
    }
}

TEST(ScriptModeTest, AdviceWeighsThePlaysOfThePlaysLineBestFirstAndChangesNothing) {
    const std::string advice = AskedAfterPicks("advice");
    ExpectAdviceAgreesWithPlays(advice, AskedAfterPicks("plays"));

    // Asked at other moments before, and twice at once: the same line, and still nothing changed.
    const Session asked = RunScript("advice\nclick picD1\nadvice\nclick picD2\nclick picD3\nplays\n"
                                    "click picD4\nstate\nclick picD5\nadvice\nadvice\nstate\n");
    ASSERT_GE(asked.lines.size(), 3u);
    EXPECT_EQ(asked.lines[asked.lines.size() - 3], advice);
    EXPECT_EQ(asked.lines[asked.lines.size() - 2], advice);
    EXPECT_EQ(StateOf(asked), StateOf(RunScript(kPicks + "state\n")));
}

TEST(ScriptModeTest, UndoTakesBackTheLastMoveWithoutAnEventOfItsOwn) {
    const std::string picks = "click picD1\nclick picD2\nclick picD3\nclick picD4\nclick picD5\n";
    // Nothing to take back yet: an error that changes nothing.
    const Session none = RunScript(picks + "state\nclick mnuUndo\nstate\n");
    ASSERT_GE(none.lines.size(), 3u);
    EXPECT_EQ(none.lines[none.lines.size() - 2],
              "{\"event\":\"error\",\"line\":7,\"text\":\"mnuUndo is greyed: there is no move to "
              "take back\"}");
    EXPECT_EQ(none.lines[none.lines.size() - 3], none.lines.back());
    EXPECT_EQ(none.status, 1);
    // A draw taken back: the state line is the one before the draw, and no line is printed.
    const Session before = RunScript(picks + "state\n");
    const Session undone = RunScript(picks + "click picDrawPile\nclick mnuUndo\nstate\n");
    EXPECT_EQ(StateOf(undone), StateOf(before));
    EXPECT_EQ(undone.lines.size(), before.lines.size());
    EXPECT_EQ(undone.status, 0);
}

TEST(ScriptModeTest, LinesAfterAnErrorStillRun) {
    const Session run = RunScript("bogus\nclick picD1\nstate\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(StateOf(run).find("\"PlayerHand\":[\"44.ico\""), std::string::npos);
}

TEST(ScriptModeTest, ExitAndQuitEndTheSession) {
    const Session exit = RunScript("click mnuExit\nstate\nbogus\n");
    EXPECT_EQ(exit.lines.back(), "{\"event\":\"exit\"}");
    EXPECT_EQ(exit.status, 0);
    const Session quit = RunScript("quit\nbogus\n");
    EXPECT_EQ(quit.lines.size(), 1u);
    EXPECT_EQ(quit.status, 0);
}

TEST(ScriptModeTest, HelpAndMessagesAreEvents) {
    const Session run = RunScript("click mnuHelp\nclick picD1\nclick picD2\nclick picD3\n"
                              "click picD4\nclick picD5\nclick picC2\n");
    EXPECT_EQ(run.lines[1], "{\"event\":\"help\",\"keyword\":\"Contents\"}");
    EXPECT_EQ(run.lines[2],
              "{\"event\":\"message\",\"title\":\"Highest Double Goes First\",\"text\":\"You "
              "drew the highest double, Computer played, it's your turn.\"}");
    EXPECT_NE(run.lines[3].find("\"title\":\"Dedication\""), std::string::npos);
}

TEST(ScriptModeTest, NewGamePrintsTheTableAgain) {
    const Session run = RunScript("click mnu7Doms\nclick mnuNew\nstate\n");
    ASSERT_EQ(run.lines.size(), 3u);
    EXPECT_EQ(run.lines[1], "{\"event\":\"table\"}");
    EXPECT_NE(run.lines[2].find("\"DrawSize\":2"), std::string::npos);
    EXPECT_NE(run.lines[2].find("\"Checked\":[\"mnuClassic\",\"mnuBeginner\",\"mnu7Doms\"]"),
              std::string::npos);
    EXPECT_NE(run.lines[2].find(
                  "\"lblPick5\":\"Select 7 Dominoes by Clicking the Mouse on a Domino\""),
              std::string::npos);
}

// An input of `count` copies of `line`, made as it is read, never held whole.
class EndlessInput : public std::streambuf {
public:
    EndlessInput(std::string line, long long count) : line_(std::move(line)), left_(count) {}
    long long Served() const { return served_; }

protected:
    int_type underflow() override {
        if (left_ == 0) return traits_type::eof();
        --left_;
        ++served_;
        setg(line_.data(), line_.data(), line_.data() + line_.size());
        return traits_type::to_int_type(line_[0]);
    }

private:
    std::string line_;
    long long left_;
    long long served_ = 0;
};

// Output whose reader has gone: every write fails, as a closed pipe does with SIGPIPE ignored.
class ClosedOutput : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// A line of at most 64 KiB is read; a longer one is one error, read past without being held,
// and the lines after it still run.
TEST(ScriptModeTest, ALineLongerThan64KiBIsOneErrorAndTheNextLinesRun) {
    const std::string longest = "#" + std::string(ScriptMode::kMaxLine - 1, 'x');
    const Session fine = RunScript(longest + "\nstate\n");
    EXPECT_EQ(fine.status, 0);
    EXPECT_FALSE(StateOf(fine).empty());

    const Session run = RunScript(longest + "y\nstate\n" + std::string(ScriptMode::kMaxLine * 3, 'z'));
    ASSERT_EQ(run.lines.size(), 4u);
    EXPECT_EQ(run.lines[1], "{\"event\":\"error\",\"line\":1,\"text\":\"line longer than 65536 bytes\"}");
    EXPECT_FALSE(StateOf(run).empty());
    EXPECT_EQ(run.lines[3], "{\"event\":\"error\",\"line\":3,\"text\":\"line longer than 65536 bytes\"}")
        << "a long last line without its newline";
    EXPECT_EQ(run.status, 1);

    // Reading a line of 200 MB holds no more than the longest line allowed.
    EndlessInput huge(std::string(1 << 20, 'w'), 200);
    std::istream in(&huge);
    std::string line;
    EXPECT_EQ(ScriptMode::ReadLine(in, line), ScriptMode::LineRead::TooLong);
    EXPECT_LE(line.capacity(), ScriptMode::kMaxLine);
    EXPECT_EQ(huge.Served(), 200);
}

// Once its output can no longer be written, the session ends at once rather than reading on.
TEST(ScriptModeTest, TheSessionEndsWhenItsOutputIsClosed) {
    EndlessInput input("state\n", 1'000'000);
    std::istream in(&input);
    ClosedOutput closed;
    std::ostream out(&closed);
    EXPECT_EQ(ScriptMode::Run(in, out, 7), 1);
    EXPECT_LE(input.Served(), 2);
}

}  // namespace
}  // namespace dominoes
