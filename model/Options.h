#pragma once

#include <cstdint>

namespace dominoes {

// The three option groups of the Options menu. The numbers are those the table keeps in its
// snapshots over a rebuild of the table window (1 Classic, 2 Big Six, 3 End to End, ...), and
// those the save files and the settings hold.
//
// Every version has its entry in the table of versions (Versions.h), which tells everything
// else about it; kPastLast is no version, it only counts them.
enum class Version : std::uint8_t { Classic = 1, BigSix = 2, EndToEnd = 3, kPastLast };
inline constexpr int kVersionCount = static_cast<int>(Version::kPastLast) - 1;
enum class Skill : std::uint8_t { Beginner = 1, Expert = 2, Master = 3 };
enum class HandSize : std::uint8_t { Five = 1, Seven = 2, Nine = 3 };

// The options in force: one entry of each group is checked.
struct Options {
    Version version = Version::Classic;
    Skill skill = Skill::Beginner;
    HandSize handSize = HandSize::Five;

    bool operator==(const Options&) const = default;
};

constexpr int Tiles(HandSize size) {
    return size == HandSize::Five ? 5 : size == HandSize::Seven ? 7 : 9;
}

// The two sides at the table.
enum class Seat : std::uint8_t { Player, Computer };

constexpr Seat Other(Seat seat) { return seat == Seat::Player ? Seat::Computer : Seat::Player; }

}  // namespace dominoes
