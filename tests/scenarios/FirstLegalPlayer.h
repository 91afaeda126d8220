#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ScriptProcess.h"
#include "TableSnapshot.h"

namespace dominoes::scenario {

// A simple player: picks face-down tiles at random, opens a Big Six match with its first tile,
// then plays the first tile (in slot order) that some cell beside a laid tile accepts, draws
// when nothing fits, and passes when the pass button shows.
class FirstLegalPlayer {
public:
    // One click sent to the program, with the cell chosen just before it (if any).
    struct Try {
        std::string cellCommand;
        std::string command;
        ScriptProcess::Reply reply;
        bool refused = false;
    };

    explicit FirstLegalPlayer(std::uint32_t seed) : random_(seed) {}

    // Makes one move on `table`: the refused tries first, the click that took effect last.
    // Returns no tries when the player can do nothing at all (a stuck table).
    std::vector<Try> Move(ScriptProcess& process, const TableSnapshot& table);

    // The cells a play can be tried on, and whether `tile` may fit next to the laid tile that the
    // cell would select. Exposed for the tests that build positions on purpose.
    struct Spot {
        int column = 0;
        int row = 0;
        std::string target;  // record of the laid tile that the cell selects
    };
    static std::vector<Spot> Spots(const TableSnapshot& table);
    static bool SharesPip(const std::string& tile, const std::string& record);

private:
    std::mt19937 random_;
    // Tiles refused next to a laid tile, while the board and the version stay as they were:
    // after a draw only the new tile needs trying.
    std::string refusedOn_;
    std::set<std::pair<std::string, std::string>> refused_;
};

}  // namespace dominoes::scenario
