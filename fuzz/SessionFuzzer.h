#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Options.h"

namespace dominoes::fuzz {

// One fuzz session: the first four bytes seed the game (as `--seed N` does), the rest become
// script-mode command lines (see CommandGenerator), run one by one on a freshly started game.
// After every line the table invariants are checked, and a line the program refused must have
// left the table as it was. The session ends with the input, or at Exit or quit.
class SessionFuzzer {
public:
    struct Report {
        std::uint32_t seed = 0;
        std::vector<std::string> script;      // every line run, in order
        std::vector<std::string> violations;  // empty when the session kept every invariant
        std::string finalState;               // the state line after the last line
        int errors = 0;                       // lines the program refused
        int tableLoads = 0;
        int matchesWon = 0;
        int matchesBlocked = 0;
        std::array<int, kVersionCount> gamesOver{};  // in the order of the table of versions
        std::array<int, 4> gamesAtTables{};          // by Seating, its number less one
        bool ended = false;              // by Exit or quit

        // The session as input of `dominoes --script --seed N`, with the broken invariants
        // as comments.
        std::string Reproduction() const;
    };

    static Report Run(const std::uint8_t* data, std::size_t size);

    // Runs a session and aborts with its reproduction on stderr when an invariant breaks.
    static void RunSession(const std::uint8_t* data, std::size_t size);
};

}  // namespace dominoes::fuzz
