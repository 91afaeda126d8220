#pragma once

#include <string>
#include <vector>

#include "TableSnapshot.h"

namespace dominoes::scenario {

// Facts that hold for every state the player can observe between two clicks, whatever was
// played before: every tile is in exactly one place, the controls show what the values say,
// the board shows one picture per record.
class TableChecks {
public:
    // The faults found, one plain sentence each; empty when the state is sound.
    static std::vector<std::string> Faults(const TableSnapshot& table);

    // The tile name of a record or a picture name: its two pips, higher first, then ".ico".
    static std::string TileOf(const std::string& pips);
    // The caption that a draw leaves on lblLeft for n tiles, by the player or by the computer.
    static std::string PlayerDrawCaption(int n);
    static std::string ComputerDrawCaption(int n);
    static std::string Prompt(int handSize);
};

}  // namespace dominoes::scenario
