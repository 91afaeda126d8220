#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "Options.h"

namespace dominoes {

// The tables the game seats, one entry for each Seating: the seats in turn order, the sides
// they play for, the largest hand dealt, and the script name of the entry of Options, Players
// that chooses the table. Every question about who sits where, who plays next and who plays for
// whom is answered here.
//
// Play passes to the right, from You: Right, Across, Left (three players use You, Right and
// Left). A side is a seat, or in Partners a team: You and Across, against Right and Left. Each
// side's scores (its count points, match score and game total) are kept on the side's first
// seat in turn order, its lead: You for your side, Right for the other team. The two-seat game
// is the table of You and Right, whose Right is the documented game's computer (Seat::Computer).
struct SeatingInfo {
    Seating seating;
    std::string_view scriptName;
    std::array<Seat, 4> order;  // the first `seats` of them, in turn order from You
    int seats;
    bool teams;
    int largestHand;  // tiles a hand holds at most: four seats share the 28 tiles seven each
};

class Seats {
public:
    static constexpr std::span<const SeatingInfo> All() { return kTable; }
    static constexpr const SeatingInfo& Of(Seating seating) {
        const int number = static_cast<int>(seating);
        return kTable[static_cast<std::size_t>(IsSeating(number) ? number - 1 : 0)];
    }
    // Whether a number read from a file is a seating.
    static constexpr bool IsSeating(int number) { return number >= 1 && number <= static_cast<int>(kTable.size()); }
    // The table an entry's script name chooses ("mnuPartners"); nothing for any other name.
    static constexpr std::optional<Seating> FromScriptName(std::string_view name) {
        for (const SeatingInfo& info : kTable) {
            if (info.scriptName == name) return info.seating;
        }
        return std::nullopt;
    }

    static constexpr int Count(Seating seating) { return Of(seating).seats; }
    static constexpr std::span<const Seat> Order(Seating seating) {
        return std::span<const Seat>(Of(seating).order).first(static_cast<std::size_t>(Count(seating)));
    }
    // The place of a seat in turn order (You 0, then 1, ...); -1 for a seat not at the table.
    static constexpr int IndexOf(Seating seating, Seat seat) {
        const std::span<const Seat> order = Order(seating);
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (order[i] == seat) return static_cast<int>(i);
        }
        return -1;
    }
    static constexpr bool Seated(Seating seating, Seat seat) { return IndexOf(seating, seat) >= 0; }
    // The seat that plays after `seat`.
    static constexpr Seat Next(Seating seating, Seat seat) {
        const int i = IndexOf(seating, seat);
        return Order(seating)[static_cast<std::size_t>((i + 1) % Count(seating))];
    }

    // The sides: two teams in Partners, else one for each seat, numbered from your side, 0.
    static constexpr int Sides(Seating seating) { return Of(seating).teams ? 2 : Count(seating); }
    // The side of the seat at place `index` in turn order, and of a seat.
    static constexpr int SideAt(Seating seating, int index) { return Of(seating).teams ? index % 2 : index; }
    static constexpr int SideOf(Seating seating, Seat seat) {
        const int i = IndexOf(seating, seat);
        return SideAt(seating, i < 0 ? 0 : i);
    }
    // The seat that keeps a side's scores: its first seat in turn order.
    static constexpr Seat LeadOf(Seating seating, int side) {
        return Order(seating)[static_cast<std::size_t>(side >= 0 && side < Sides(seating) ? side : 0)];
    }
    static constexpr bool SameSide(Seating seating, Seat a, Seat b) {
        return SideOf(seating, a) == SideOf(seating, b);
    }
    // Four seats share the set seven tiles each: nine are not dealt.
    static constexpr int LargestHand(Seating seating) { return Of(seating).largestHand; }

    // A seat's name at a table of more than two seats, as the script mode prints it: "You",
    // "Right", "Across", "Left".
    static constexpr std::string_view Name(Seat seat) {
        switch (seat) {
            case Seat::Player: return "You";
            case Seat::Computer: return "Right";
            case Seat::Across: return "Across";
            case Seat::Left: return "Left";
        }
        return "You";
    }

private:
    static constexpr std::array<SeatingInfo, 4> kTable = {{
        {Seating::Two, "mnuTwoPlayers", {Seat::You, Seat::Right, Seat::You, Seat::You}, 2, false, 9},
        {Seating::Three, "mnuThreePlayers", {Seat::You, Seat::Right, Seat::Left, Seat::You}, 3, false, 9},
        {Seating::Four, "mnuFourPlayers", {Seat::You, Seat::Right, Seat::Across, Seat::Left}, 4, false, 7},
        {Seating::Partners, "mnuPartners", {Seat::You, Seat::Right, Seat::Across, Seat::Left}, 4, true, 7},
    }};
};

// What the compiler checks of the table.
static_assert(
    [] {
        for (std::size_t i = 0; i < Seats::All().size(); ++i) {
            const SeatingInfo& info = Seats::All()[i];
            if (static_cast<std::size_t>(info.seating) != i + 1 || info.order[0] != Seat::You) return false;
            if (info.seats * info.largestHand > 28) return false;
        }
        return true;
    }(),
    "one entry for each Seating, in order, You first, and never more tiles dealt than the set holds");
static_assert(Seats::SideOf(Seating::Partners, Seat::Across) == Seats::SideOf(Seating::Partners, Seat::You) &&
                  Seats::SideOf(Seating::Partners, Seat::Left) == Seats::SideOf(Seating::Partners, Seat::Right) &&
                  Seats::Next(Seating::Three, Seat::Right) == Seat::Left,
              "Across is your partner; three players pass from Right to Left");

}  // namespace dominoes
