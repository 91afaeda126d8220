#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "ScriptProcess.h"
#include "TableSnapshot.h"

namespace dominoes::scenario {

// A simple player: picks face-down tiles at random, opens a Big Six match with its first tile,
// then makes the first of its legal plays as the program lists them (`plays`), draws when
// there is none, and passes when the pass button shows (now and then it draws or passes while a
// tile fits). Now and then, before its play, it
// tries a tile next to a laid tile it shares a pip with that the list leaves out: the program
// must refuse it.
class FirstLegalPlayer {
public:
    // One click sent to the program, with the cell chosen just before it (if any).
    struct Try {
        std::string cellCommand;
        std::string command;
        ScriptProcess::Reply reply;
        bool refusalExpected = false;
        // For a listed play: where the tile must land, and the points it must score.
        bool listed = false;
        int column = 0;
        int row = 0;
        std::string tile;
        long long points = 0;
    };

    explicit FirstLegalPlayer(std::uint32_t seed) : random_(seed) {}

    // Makes one move on `table`: the refused tries first, the click that took effect last.
    // Returns no tries when the player can do nothing at all (a stuck table).
    std::vector<Try> Move(ScriptProcess& process, const TableSnapshot& table);

    // The cells a play can be tried on: one free cell for each laid tile that a click can
    // choose, with the record of that laid tile.
    struct Spot {
        int column = 0;
        int row = 0;
        std::string target;  // record of the laid tile that the cell selects
    };
    static std::vector<Spot> Spots(const TableSnapshot& table);
    static bool SharesPip(const std::string& tile, const std::string& record);

private:
    std::mt19937 random_;
};

}  // namespace dominoes::scenario
