/*
 * Builds a game from the input's seed and plays the generated lines on it one at a time, judging
 * the table after each. The generator reads the current table to choose its next action, so data
 * flows in a circle: state to lines, lines through ScriptMode::RunLine to a new state. Any
 * violation ends the loop, so the recorded script stops at the line that broke the table. The
 * counters come from the view, which gathers them from the game's events while the lines run.
 */
#include "SessionFuzzer.h"

#include <cstdio>
#include <cstdlib>

#include "CommandGenerator.h"
#include "Game.h"
#include "GreedyStrategy.h"
#include "ScriptMode.h"
#include "SessionView.h"
#include "StateLine.h"
#include "TableInvariants.h"

namespace dominoes::fuzz {

namespace {
// The lowest byte comes first: bytes 01 02 00 00 give 1 + 2 * 256 = 513. Missing bytes count as
// zero, so an empty input has seed 0.
std::uint32_t SeedOf(const std::uint8_t* data, std::size_t size) {
    std::uint32_t seed = 0;
    for (std::size_t i = 0; i < 4 && i < size; ++i) seed |= std::uint32_t{data[i]} << (8 * i);
    return seed;
}
}  // namespace

std::string SessionFuzzer::Report::Reproduction() const {
    std::string text = "# dominoes --script --seed " + std::to_string(seed) + "\n";
    for (const std::string& violation : violations) text += "# broken: " + violation + "\n";
    for (const std::string& line : script) text += line + "\n";
    return text;
}

SessionFuzzer::Report SessionFuzzer::Run(const std::uint8_t* data, std::size_t size) {
    Report report;
    report.seed = SeedOf(data, size);
    SessionView view;
    GreedyStrategy master;
    Game game(view, RandomSource(report.seed), master);
    view.Watch(game.State());
    game.Start();
    testing::TableInvariants invariants(view.tableLoads);
    report.violations = invariants.Check(game.State());

    // An input of four bytes or fewer leaves the generator nothing, and only the freshly started
    // table is checked.
    const std::size_t skipped = size < 4 ? size : 4;
    CommandGenerator commands(data + skipped, size - skipped);
    bool quit = false;
    while (report.violations.empty() && !quit && !view.ExitChosen() && !commands.Done()) {
        const CommandGenerator::Action action = commands.Next(game.State());
        for (const std::string& line : action.lines) {
            report.script.push_back(line);
            // The state line is written only for probes, whose refusal is compared with it below.
            const std::string before = action.probe ? StateLine::Write(game.State()) : "";
            const auto error = ScriptMode::RunLine(game, view, line, quit);
            if (error) {
                ++report.errors;
                if (action.probe && StateLine::Write(game.State()) != before) {
                    report.violations.push_back("the refused line changed the table (" + *error +
                                                ")");
                }
            }
            // A move taken back may take back scores too: they are not compared across it.
            if (!error && line == "click mnuUndo") invariants.NewTable();
            for (std::string& v : invariants.Check(game.State())) {
                report.violations.push_back(std::move(v));
            }
            // This leaves only the action's remaining lines; the loop around it then stops on the
            // same conditions.
            if (!report.violations.empty() || quit || view.ExitChosen()) break;
        }
    }
    report.finalState = StateLine::Write(game.State());
    report.tableLoads = view.tableLoads;
    report.matchesWon = view.matchesWon;
    report.matchesBlocked = view.matchesBlocked;
    report.gamesOver = view.gamesOver;
    report.gamesAtTables = view.gamesAtTables;
    report.ended = quit || view.ExitChosen();
    return report;
}

void SessionFuzzer::RunSession(const std::uint8_t* data, std::size_t size) {
    const Report report = Run(data, size);
    if (report.violations.empty()) return;
    std::fprintf(stderr, "Table invariant broken. Replay:\n%s", report.Reproduction().c_str());
    std::abort();
}

}  // namespace dominoes::fuzz
