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
// Options, Players: the table the next New seats. Two is the documented game; Three and Four
// seat that many players each for himself, Partners four in two teams (Seats.h).
enum class Seating : std::uint8_t { Two = 1, Three = 2, Four = 3, Partners = 4 };

// The options in force: one entry of each group is checked.
struct Options {
    Version version = Version::Classic;
    Skill skill = Skill::Beginner;
    HandSize handSize = HandSize::Five;
    Seating seating = Seating::Two;

    bool operator==(const Options&) const = default;
};

constexpr int Tiles(HandSize size) {
    return size == HandSize::Five ? 5 : size == HandSize::Seven ? 7 : 9;
}

// The seats at the table. The documented game has two: the player and the computer. A table of
// more seats names them from the player's place, in turn order (play passes to the right): You
// (the player), Right (the seat the two-seat game calls the computer's), Across and Left.
enum class Seat : std::uint8_t { Player, Computer, Across, Left, You = Player, Right = Computer };

// The other seat of the two-seat game.
constexpr Seat Other(Seat seat) { return seat == Seat::Player ? Seat::Computer : Seat::Player; }

}  // namespace dominoes
