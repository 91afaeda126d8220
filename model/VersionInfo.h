#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "Menu.h"
#include "Options.h"
#include "PlacementRule.h"

namespace dominoes {

// Everything that tells one version of the game from the others: one entry of the table of
// versions (Versions.h). The engine, the Master, the save files, the menus, the statistics and
// the benches read a version's properties here instead of asking which version is in force.
struct VersionInfo {
    // How a match is opened.
    enum class Opening : std::uint8_t {
        // Every match: the side holding the highest double lays it in the centre.
        HighestDouble,
        // The winner of a match opens the next one with a tile of its choice; the first match of
        // a game, and the one after a match that nobody won, open with the highest double.
        WinnerChooses,
    };
    // The shape of a layout as the Master's simulator keeps it; ai/ has one class for each.
    enum class Layout : std::uint8_t {
        Branching,  // every open end of every line, and the taken cells (ai/ClassicLayout)
        Spinner,    // four arms from the centre tile and the spinner (ai/BigSixLayout)
        Line,       // one line with two ends on a track with room for the set (ai/EndToEndLayout)
    };

    Version version;
    // Its name in code and in the names of benchmarks ("BigSix").
    std::string_view key;
    // Its name on the command lines of the benches and probes ("bigsix").
    std::string_view commandName;
    // Its entry of Options, Version, and that entry's caption ('&' before the key letter).
    Menu menu;
    const char* menuText;
    // Its name in the Statistics window.
    const char* name;
    // The anchor of its section in the help files.
    std::string_view helpAnchor;
    // Where a tile goes against a laid tile.
    RuleTable placement;
    // The first double laid in a match is the spinner: it is kept in ledger entry 1 (a tile laid
    // before it starts at entry 2), and its placement rows may name it.
    bool spinner;
    // The open ends are counted after every play and a sum that is a multiple of five scores at
    // once; a match's score is then its pips rounded to five plus the points counted.
    bool countsFives;
    // A double is laid along the line like any other tile, the opening double too; otherwise a
    // double stands across the line.
    bool doublesInLine;
    Opening opening;
    // The highest total that does not yet end the game, for hands of 5, 7 and 9.
    std::array<std::int16_t, 3> gameLimits;
    Layout layout;
    // Its place among the versions in the statistics file and in the Statistics window.
    std::uint8_t statisticsSlot;

    constexpr int GameLimit(HandSize size) const {
        const int i = static_cast<int>(size) - 1;
        return gameLimits[static_cast<std::size_t>(i >= 0 && i < 3 ? i : 0)];
    }
};

}  // namespace dominoes
