#include "SaveFileFuzzer.h"

#include <cstdio>
#include <cstdlib>

#include "CommandGenerator.h"
#include "FileEnvelope.h"
#include "Game.h"
#include "GreedyStrategy.h"
#include "SavedGame.h"
#include "ScriptMode.h"
#include "SessionView.h"
#include "TableCheck.h"
#include "TableCodec.h"
#include "GameClicks.h"

namespace dominoes::fuzz {

namespace {

// Clicks played on a restored game, from the last bytes of the input.
constexpr std::size_t kClickBytes = 48;

void Expect(bool fact, const std::string& what, std::vector<std::string>& out) {
    if (!fact) out.push_back(what);
}

void CheckTable(const TableState& table, const std::string& where, std::vector<std::string>& out) {
    for (const std::string& problem : TableCheck::Problems(table)) out.push_back(where + ": " + problem);
}

}  // namespace

std::vector<std::uint8_t> SaveFileFuzzer::FileOf(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return {};
    std::vector<std::uint8_t> rest(data + 1, data + size);
    if ((data[0] & 1u) == 0) return rest;
    // The contents of a two-seat game, or with the next bit those of a table of more seats.
    const std::uint16_t format = (data[0] & 2u) != 0 ? SavedGame::kFormat : SavedGame::kTwoSeatFormat;
    return FileEnvelope::Wrap({'G', 'A', 'M', 'E'}, format, rest);
}

SaveFileFuzzer::Report SaveFileFuzzer::Run(const std::uint8_t* data, std::size_t size) {
    Report report;
    const std::vector<std::uint8_t> file = FileOf(data, size);
    const SavedGame::Loaded loaded = SavedGame::Decode(file);
    report.accepted = loaded.game.has_value();
    report.problem = loaded.problem;
    if (!loaded.game) {
        Expect(!loaded.problem.empty(), "a file was refused without a reason", report.violations);
        return report;
    }
    const SavedGame& saved = *loaded.game;
    auto& out = report.violations;
    Expect(TableCodec::Problem(saved.position.table).empty(), "the table accepted is unsound", out);
    CheckTable(saved.position.table, "the table accepted", out);
    for (const MadeMove& made : saved.made) {
        Expect(TableCodec::Problem(made.before.table).empty(), "a position accepted is unsound", out);
    }
    Expect(SavedGame::Encode(saved) == file, "the game accepted writes other bytes", out);
    if (!out.empty()) return report;

    // The game taken up again: every move taken back, made again, then a few clicks.
    SessionView view;
    GreedyStrategy master;
    Game game(view, RandomSource(0), master);
    view.Watch(game.State());
    saved.RestoreInto(game);
    // The match's key and the marks of each side's last tile are the window's, kept beside the
    // game: the engine holds neither.
    SavedGame restored = SavedGame::Of(game);
    restored.matchKey = saved.matchKey;
    restored.computerLast = saved.computerLast;
    restored.playerLast = saved.playerLast;
    Expect(restored == saved, "the restored game differs from the file", out);
    while (out.empty() && Undo(game)) CheckTable(game.State(), "after an undo", out);
    while (out.empty() && Redo(game)) CheckTable(game.State(), "after a redo", out);
    const std::size_t tail = size < kClickBytes ? size : kClickBytes;
    CommandGenerator commands(data + size - tail, tail);
    bool quit = false;
    while (out.empty() && !quit && !view.ExitChosen() && !commands.Done()) {
        for (const std::string& line : commands.Next(game.State()).lines) {
            ScriptMode::RunLine(game, view, line, quit);
            CheckTable(game.State(), "after \"" + line + "\"", out);
            if (!out.empty() || quit || view.ExitChosen()) break;
        }
    }
    return report;
}

void SaveFileFuzzer::RunInput(const std::uint8_t* data, std::size_t size) {
    const Report report = Run(data, size);
    if (report.violations.empty()) return;
    for (const std::string& v : report.violations) std::fprintf(stderr, "broken: %s\n", v.c_str());
    std::abort();
}

}  // namespace dominoes::fuzz
