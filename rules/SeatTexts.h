#pragma once

#include "Seats.h"
#include "Text.h"

namespace dominoes {

// The texts that name a seat or a side at a table of more than two seats: the documented
// game's boxes keep their titles, and their texts name the seat ("Right Must Pass!") or the side
// ("Your team wins!", "Left wins!") instead of the computer.
class SeatTexts {
public:
    static constexpr TextId HadHighestDouble(Seat seat) {
        return Pick(seat, TextId::YouHadHighestDoubleAtTable, TextId::RightHadHighestDouble,
                    TextId::AcrossHadHighestDouble, TextId::LeftHadHighestDouble);
    }
    static constexpr TextId DrewLast(Seat seat) {
        return Pick(seat, TextId::AllDrawn, TextId::RightDrewLast, TextId::AcrossDrewLast, TextId::LeftDrewLast);
    }
    static constexpr TextId MustPass(Seat seat) {
        return Pick(seat, TextId::None, TextId::RightMustPass, TextId::AcrossMustPass, TextId::LeftMustPass);
    }
    // The winner of a match: a side, by its number (Seats::SideOf).
    static constexpr TextId Wins(Seating seating, int side) {
        if (Seats::Of(seating).teams) return side == 0 ? TextId::YourTeamWins : TextId::OtherTeamWins;
        return Pick(Seats::LeadOf(seating, side), TextId::YouWinAtTable, TextId::RightWins, TextId::AcrossWins,
                    TextId::LeftWins);
    }
    // The winner of a game, with its total.
    static constexpr TextId HasPoints(Seating seating, int side) {
        if (Seats::Of(seating).teams) return side == 0 ? TextId::YourTeamHasPoints : TextId::OtherTeamHasPoints;
        return Pick(Seats::LeadOf(seating, side), TextId::PlayerHasPoints, TextId::RightHasPoints,
                    TextId::AcrossHasPoints, TextId::LeftHasPoints);
    }

private:
    static constexpr TextId Pick(Seat seat, TextId you, TextId right, TextId across, TextId left) {
        switch (seat) {
            case Seat::Player: return you;
            case Seat::Computer: return right;
            case Seat::Across: return across;
            case Seat::Left: return left;
        }
        return you;
    }
};

}  // namespace dominoes
