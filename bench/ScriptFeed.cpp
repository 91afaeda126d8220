// Writes the script of whole games for the script mode: the fixed player's clicks on a seed,
// so that `dominoes --script --seed N` plays the same games. The last lines ask for the state
// and name the totals it must show.
//   dominoes_script_feed [--seed N] [--games G] [--version classic|bigsix|e2e] [--expert]

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "GameOptions.h"
#include "HeadlessGame.h"

namespace {

using dominoes::Menu;
using dominoes::bench::Click;
using dominoes::bench::HeadlessGame;

// The peak resident size of this process in kB (VmHWM), or -1.
long PeakKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

int Usage() {
    std::cerr << "usage: dominoes_script_feed [--seed N] [--games G] "
                 "[--version classic|bigsix|e2e] [--expert]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<dominoes::GameOptions> options = dominoes::GameOptions::Parse(argc, argv, 100);
    if (!options) return Usage();
    const auto [seed, games, version, expert] = *options;

    HeadlessGame table(seed, version, expert);
    std::vector<Click> clicks = HeadlessGame::OptionClicks(version, expert);
    table.Player().RecordInto(&clicks);
    while (table.View().gamesEnded < games) {
        if (!table.Player().PlayMatch()) {
            std::cerr << "dominoes_script_feed: the player got stuck\n";
            return 1;
        }
    }
    for (const Click& click : clicks) std::cout << dominoes::bench::ScriptLine(click) << '\n';
    const auto& state = table.GameOf().State();
    std::cout << "# expect \"PlayerTotalScore\":" << state.Player.TotalScore
              << " \"ComputerTotalScore\":" << state.Computer.TotalScore << '\n'
              << "state\nquit\n";
    std::cerr << table.View().matchesEnded << " matches, " << table.View().gamesEnded
              << " games, " << clicks.size() << " clicks; the headless engine's own peak "
              << static_cast<double>(PeakKb()) / 1024.0 << " MB\n";
    return 0;
}
