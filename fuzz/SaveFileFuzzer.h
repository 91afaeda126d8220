#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dominoes::fuzz {

// One input of the save-file fuzzer. The first byte chooses how the rest reaches the loader
// (SavedGame::Decode):
// - even: the rest is the whole file, frame and check sum included;
// - odd: the rest is the contents, framed with a sound header and check sum first, so that
//   the mutations reach the reading of the game itself: as a two-seat game (format 4), or with
//   the byte's next bit set as a game of any table (format 5).
// Whatever the loader accepts must be sound: every position in it passes the table checks
// (TableCodec::Problem), writing it again gives the same bytes, and the game restored from it
// keeps the table check through every move taken back and a few clicks played on.
class SaveFileFuzzer {
public:
    struct Report {
        bool accepted = false;
        std::string problem;                  // why the loader refused the file
        std::vector<std::string> violations;  // empty unless an accepted file broke something
    };

    static Report Run(const std::uint8_t* data, std::size_t size);
    // Runs one input and aborts with the broken facts on stderr when any is broken.
    static void RunInput(const std::uint8_t* data, std::size_t size);
    // The file an input hands to the loader.
    static std::vector<std::uint8_t> FileOf(const std::uint8_t* data, std::size_t size);
};

}  // namespace dominoes::fuzz
