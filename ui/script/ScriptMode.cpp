#include "ScriptMode.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "Game.h"
#include "MasterPlayer.h"
#include "Json.h"
#include "ScriptView.h"
#include "StateLine.h"

namespace dominoes {

namespace {
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line);
    std::string word;
    while (stream >> word) words.push_back(word);
    return words;
}

// A board coordinate 0..55 written as plain decimal digits.
std::optional<int> Coordinate(const std::string& word) {
    if (word.empty() || word.size() > 2) return std::nullopt;
    int value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > 55) return std::nullopt;
    return value;
}

// The player's legal plays as one line, sorted by slot, then the target's column and row.
JsonLine PlaysLine(const Game& game) {
    std::vector<LegalPlay> plays = game.LegalPlaysOf(Seat::Player);
    std::stable_sort(plays.begin(), plays.end(), [](const LegalPlay& a, const LegalPlay& b) {
        if (a.slot != b.slot) return a.slot < b.slot;
        if (a.target.column != b.target.column) return a.target.column < b.target.column;
        return a.target.row < b.target.row;
    });
    JsonLine list = JsonLine::array();
    for (const LegalPlay& p : plays) {
        list.push_back({{"slot", p.slot},
                        {"tile", p.tile.view()},
                        {"target", {p.target.column, p.target.row}},
                        {"cell", {p.cell.column, p.cell.row}},
                        {"points", p.points}});
    }
    return {{"event", "plays"}, {"plays", std::move(list)}};
}

std::optional<std::string> Click(Game& game, const std::vector<std::string>& words) {
    if (words.size() < 2) return "click needs a control name";
    const std::string& name = words[1];
    if (name == "grdPlayField") {
        if (words.size() != 4) return "click grdPlayField needs a column and a row";
        const auto column = Coordinate(words[2]);
        const auto row = Coordinate(words[3]);
        if (!column || !row) return "column and row must be whole numbers from 0 to 55";
        if (!game.ClickCell(*column, *row)) return "grdPlayField is not shown";
        return std::nullopt;
    }
    if (words.size() != 2) return "unexpected words after click " + name;
    if (auto menu = MenuFromName(name)) {
        if (!game.ClickMenu(*menu)) return name + " is greyed: there is no move to take back";
        return std::nullopt;
    }
    const auto id = ControlId::FromName(name);
    if (!id) return "unknown control: " + name;
    bool reached = false;
    if (*id >= ControlId::kFirstPicC) {
        reached = game.ClickComputerTile(*id - ControlId::kFirstPicC + 1);
    } else if (*id >= ControlId::kFirstImgP) {
        reached = game.ClickPlayerTile(*id - ControlId::kFirstImgP + 1);
    } else if (*id >= ControlId::kFirstPicD) {
        reached = game.ClickFaceDownTile(*id - ControlId::kFirstPicD + 1);
    } else if (*id == ControlId::Of(Control::picDrawPile)) {
        reached = game.ClickDrawPile();
    } else if (*id == ControlId::Of(Control::cmdPass)) {
        reached = game.ClickPass();
    } else {
        return name + " cannot be clicked";
    }
    if (!reached) return name + " is not shown";
    return std::nullopt;
}
}  // namespace

std::optional<std::string> ScriptMode::RunLine(Game& game, ScriptView& view,
                                               const std::string& line, bool& quit) {
    const std::vector<std::string> words = Words(line);
    if (words.empty() || words[0][0] == '#') return std::nullopt;
    const std::string& command = words[0];
    if (command == "click") return Click(game, words);
    if (command == "state" || command == "quit" || command == "plays") {
        if (words.size() != 1) return "unexpected words after " + command;
        if (command == "quit") {
            quit = true;
        } else if (command == "plays") {
            view.WriteEvent(PlaysLine(game));
        } else {
            view.WriteLine(StateLine::Write(game.State()));
        }
        return std::nullopt;
    }
    return "unknown command: " + command;
}

int ScriptMode::Run(std::istream& in, std::ostream& out, std::optional<std::uint32_t> seed) {
    ScriptView view(out);
    ai::MasterPlayer master;
    Game game(view, seed ? RandomSource(*seed) : RandomSource(), master);
    game.Start();
    int status = 0;
    std::string line;
    bool quit = false;
    for (long long number = 1; !quit && !view.ExitChosen() && std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (const auto error = RunLine(game, view, line, quit)) {
            view.WriteEvent({{"event", "error"}, {"line", number}, {"text", *error}});
            status = 1;
        }
    }
    return status;
}

}  // namespace dominoes
