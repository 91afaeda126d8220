/*
 * Plays the game from text commands, one per line, and writes what happens as event lines. Run
 * owns the game and the view; it takes a line from ReadLine and hands it to RunLine, which answers
 * a query itself or passes a click on to Click. Click has Decode turn the words into a Command,
 * plays it and tells the outcome to the view. A failure travels back up as a text, which Run
 * writes as an error event before going on to the next line.
 */
#include "ScriptMode.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "Controls.h"
#include "Game.h"
#include "Json.h"
#include "MasterPlayer.h"
#include "PlayAdvice.h"
#include "Seats.h"
#include "TileText.h"
#include "ScriptView.h"
#include "StateLine.h"

namespace dominoes {

namespace {
// Splits at whitespace, so no word is empty and a blank line gives an empty list.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    std::string word;
    while (stream >> word) words.push_back(word);
    return words;
}

// A board coordinate 0..55 written as plain decimal digits.
std::optional<int> Coordinate(const std::string& word) {
    // Two characters at most, so the value stays under 100: "07" reads as 7, while "100" and "+5"
    // are refused.
    if (word.empty() || word.size() > 2) return std::nullopt;
    int value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > 55) return std::nullopt;
    return value;
}

// The order of the plays line: by slot, then the target's column and row.
bool ListedBefore(const LegalPlay& a, const LegalPlay& b) {
    if (a.slot != b.slot) return a.slot < b.slot;
    if (a.target.column != b.target.column) return a.target.column < b.target.column;
    return a.target.row < b.target.row;
}

JsonLine PlayEntry(const LegalPlay& p) {
    return {{"slot", p.slot},
            {"tile", text::TileName(p.tile).view()},
            {"target", {p.target.column, p.target.row}},
            {"cell", {p.cell.column, p.cell.row}},
            {"points", p.points}};
}

// The player's legal plays as one line.
JsonLine PlaysLine(const Game& game) {
    std::vector<LegalPlay> plays = game.LegalPlaysOf(Seat::Player);
    // A stable sort, so plays with the same slot and target keep the order the game gave them.
    std::stable_sort(plays.begin(), plays.end(), ListedBefore);
    JsonLine list = JsonLine::array();
    for (const LegalPlay& p : plays) list.push_back(PlayEntry(p));
    return {{"event", "plays"}, {"plays", std::move(list)}};
}

// The same plays with the Master's chance of winning the game after each, best first; plays
// whose chances print alike keep the order of the plays line. A chance is printed with exactly
// three decimals, which the JSON writer does not do for a number: each entry is written without
// it and the chance is added to its text.
std::string AdviceLine(const Game& game) {
    struct Advised {
        LegalPlay play;
        int thousandths;
    };
    std::vector<Advised> advice;
    for (const ai::PlayAdvice::Entry& e :
         ai::PlayAdvice::For(game.State(), Seat::Player, ai::MasterPlayer())) {
        // Chances are held as whole thousandths, so that sorting compares just what is printed:
        // 0.4567 becomes 457. The clamp keeps the number within 0..1000.
        advice.push_back({e.play, static_cast<int>(std::lround(std::clamp(e.win, 0.0, 1.0) * 1000))});
    }
    // Two stable sorts, the weaker key first: the second one leaves plays of equal thousandths in
    // the order made here. Swapping them would list by slot instead of by chance.
    std::stable_sort(advice.begin(), advice.end(),
                     [](const Advised& a, const Advised& b) { return ListedBefore(a.play, b.play); });
    std::stable_sort(advice.begin(), advice.end(),
                     [](const Advised& a, const Advised& b) { return a.thousandths > b.thousandths; });
    std::string line = "{\"event\":\"advice\",\"plays\":[";
    for (std::size_t i = 0; i < advice.size(); ++i) {
        std::string entry = Json::Write(PlayEntry(advice[i].play));
        entry.pop_back();  // the closing brace
        const int t = advice[i].thousandths;
        // Adding 1000 and cutting off the leading 1 keeps the zeros: 57 gives "1057", then "057",
        // printed as 0.057. For 1000 the remainder is 0, which prints as 1.000.
        const std::string decimals = std::to_string(1000 + t % 1000).substr(1);
        line += (i > 0 ? "," : "") + entry + ",\"win\":" + std::to_string(t / 1000) + "." + decimals + "}";
    }
    return line + "]}";
}

// The command a click line stands for, or the reason it stands for none.
struct Decoded {
    // Unset exactly when `error` holds the reason.
    std::optional<Command> command;
    std::string error;
};

// Judges the words alone, without the game: whether the control can be used at the moment is found
// out only when Click plays the command.
Decoded Decode(const std::vector<std::string>& words) {
    if (words.size() < 2) return {std::nullopt, "click needs a control name"};
    const std::string& name = words[1];
    if (name == "grdPlayField") {
        if (words.size() != 4) return {std::nullopt, "click grdPlayField needs a column and a row"};
        const auto column = Coordinate(words[2]);
        const auto row = Coordinate(words[3]);
        if (!column || !row) return {std::nullopt, "column and row must be whole numbers from 0 to 55"};
        return {Command::At(*column, *row), {}};
    }
    // Only grdPlayField takes further words, and it has returned by now.
    if (words.size() != 2) return {std::nullopt, "unexpected words after click " + name};
    if (auto menu = MenuFromName(name)) return {Command::Choose(*menu), {}};
    if (auto seating = Seats::FromScriptName(name)) return {Command::ChoosePlayers(*seating), {}};
    const auto id = ControlId::FromName(name);
    if (!id) return {std::nullopt, "unknown control: " + name};
    // Each range test has only a lower bound, so the order matters: the range that starts highest
    // must come first, or a lower one would take its ids. The draw pile and pass are reached only
    // by ids below all three ranges. Adding 1 makes the numbers count from 1, so the id kFirstImgP
    // is hand tile 1.
    if (*id >= ControlId::kFirstPicC) return {Command::Computer(*id - ControlId::kFirstPicC + 1), {}};
    if (*id >= ControlId::kFirstImgP) return {Command::Hand(*id - ControlId::kFirstImgP + 1), {}};
    if (*id >= ControlId::kFirstPicD) return {Command::FaceDown(*id - ControlId::kFirstPicD + 1), {}};
    if (*id == ControlId::Of(Control::picDrawPile)) return {Command::Draw(), {}};
    if (*id == ControlId::Of(Control::cmdPass)) return {Command::PassTurn(), {}};
    return {std::nullopt, name + " cannot be clicked"};
}

// Returns nothing when the click was played, otherwise the text of the error.
std::optional<std::string> Click(Game& game, ScriptView& view,
                                 const std::vector<std::string>& words) {
    const Decoded decoded = Decode(words);
    if (!decoded.command) return decoded.error;
    const Command& command = *decoded.command;
    // The moves of a click are all made at the table in play before it: a New that seats
    // another table comes after them.
    view.SeatedAt(game.State().Players);
    // An empty outcome means the game did not take the command; the view is then told of no moves,
    // and the reason is worked out below from the kind of command.
    const std::optional<Outcome> outcome = game.Play(command);
    if (outcome) {
        outcome->Tell(view);
        return std::nullopt;
    }
    const std::string& name = words[1];
    // Must come before the general menu case, which would otherwise answer with the text about
    // taking back.
    if (command.kind == Command::Kind::MenuEntry && command.menu == Menu::mnu9Doms) {
        return name + " is greyed: four seats hold at most 7 tiles each";
    }
    if (command.kind == Command::Kind::MenuEntry) {
        return name + " is greyed: there is no move to take back";
    }
    if (command.kind == Command::Kind::Cell) return "grdPlayField is not shown";
    return name + " is not shown";
}
}  // namespace

// Returns the error text, or nothing on success; blank lines and lines whose first word starts
// with # count as success. `quit` is only ever set to true here, so the caller must start it at
// false.
std::optional<std::string> ScriptMode::RunLine(Game& game, ScriptView& view,
                                               const std::string& line, bool& quit) {
    const std::vector<std::string> words = Words(line);
    if (words.empty() || words[0][0] == '#') return std::nullopt;
    const std::string& command = words[0];
    if (command == "click") return Click(game, view, words);
    if (command == "state" || command == "quit" || command == "plays" || command == "advice") {
        // These four take no arguments: "state now" is an error and writes no state.
        if (words.size() != 1) return "unexpected words after " + command;
        if (command == "quit") {
            quit = true;
        } else if (command == "plays") {
            view.WriteEvent(PlaysLine(game));
        } else if (command == "advice") {
            view.WriteLine(AdviceLine(game));
        } else {
            view.WriteLine(StateLine::Write(game.State()));
        }
        return std::nullopt;
    }
    return "unknown command: " + command;
}

int ScriptMode::Run(std::istream& in, std::ostream& out, std::optional<std::uint32_t> seed) {
    ScriptView view(out);
    // Declared before the game it is passed to, so it is destroyed after it.
    ai::MasterPlayer master;
    Game game(seed ? RandomSource(*seed) : RandomSource(), master);
    // The opening events are written before the first line is read.
    game.Start().Tell(view);
    int status = 0;
    std::string line;
    bool quit = false;
    // Ends as soon as what it writes can no longer be read.
    for (long long number = 1; !quit && !view.ExitChosen() && out.good(); ++number) {
        const LineRead read = ReadLine(in, line);
        if (read == LineRead::End) break;
        std::optional<std::string> error;
        if (read == LineRead::TooLong) {
            error = "line longer than " + std::to_string(kMaxLine) + " bytes";
        } else {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            error = RunLine(game, view, line, quit);
        }
        if (error) {
            // The number counts every line read, blank, comment and overlong ones included, so it
            // matches the line's place in the input.
            view.WriteEvent({{"event", "error"}, {"line", number}, {"text", *error}});
            // Stays 1 for the rest of the run, even if all later lines succeed.
            status = 1;
        }
    }
    return out.good() ? status : 1;
}

// Reads from the stream's buffer byte by byte, so that `line` never holds more than kMaxLine
// bytes. A line of exactly that length still passes; one byte more makes it TooLong.
ScriptMode::LineRead ScriptMode::ReadLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr || !in.good()) return LineRead::End;
    bool tooLong = false;
    bool any = false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // Reading the buffer directly does not set the stream's state, so it is set by hand;
            // the next call then sees a stream that is not good and returns End.
            in.setstate(std::ios::eofbit);
            // A last line without a newline still counts as a line, while input ending in a
            // newline gives no extra empty one.
            if (!any) return LineRead::End;
            break;
        }
        any = true;
        if (c == '\n') break;
        // The rest of a line too long is read past, never held.
        if (line.size() >= kMaxLine) {
            tooLong = true;
            continue;
        }
        line.push_back(static_cast<char>(c));
    }
    if (tooLong) {
        // Clearing alone would keep the capacity, so the string is also asked to give its memory
        // back.
        line.clear();
        line.shrink_to_fit();
        return LineRead::TooLong;
    }
    return LineRead::Line;
}

}  // namespace dominoes
