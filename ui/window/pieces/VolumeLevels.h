#pragma once

#include <array>

namespace dominoes {

// The loudness steps of the table's sounds, in percent of the sound files' own level: each step
// half as loud as the next (6 dB apart).
class VolumeLevels {
  public:
    static constexpr int kQuiet = 25;
    static constexpr int kMedium = 50;
    static constexpr int kLoud = 100;

    // The steps, quietest first.
    static constexpr std::array<int, 3> All() { return {kQuiet, kMedium, kLoud}; }
    // The step nearest to a percentage (the lower of two as near).
    static int Nearest(int percent);
};

}  // namespace dominoes
