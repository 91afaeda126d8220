#pragma once

#include <array>
#include <string_view>

namespace dominoes::soundgen {

// The table's sounds, each written as one file that the window version plays.
enum class Sound {
    kPlayerLaid,    // the player's tile laid on the table
    kComputerLaid,  // the computer's tile laid, a slightly darker click
    kDraw,          // a tile slid out of the bone yard
    kShuffle,       // the tiles shuffled for a new deal
    kPass,          // two knocks on the table
    kMatchWon,
    kMatchLost,
    kGameWon,
    kGameLost,
};

// The sound files' names ("laid.wav"), the one list the generator writes and the program reads.
class SoundName {
  public:
    static constexpr int kCount = 9;

    static std::string_view File(Sound sound);

    // Every sound, in the order of the enumeration.
    static std::array<Sound, kCount> All();
};

}  // namespace dominoes::soundgen
