#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "Board.h"
#include "Options.h"
#include "Seats.h"
#include "Tile.h"

namespace dominoes {

// What happened at the table, as data. The engine tells these to its view besides the message
// boxes, in the order they happen inside a click. At a table of more than two seats every move
// names its seat (You, Right, Across, Left: Seat::Player, Computer, Across, Left), and the ends
// of a match and a game give every side's scores.

// A tile was laid on the board: a play, or the opening tile of a match.
struct TileLaid {
    Seat seat = Seat::Player;
    int slot = 0;       // the hand slot it came from
    Tile tile;
    Face laid;          // how it lies
    Board::Cell cell{};
    int points = 0;     // count points it scored at once (Big Six)
    bool opening = false;
};

// A match has ended and has been scored.
//
// At a table of more than two seats the same members tell it by side and by seat: the scores
// of the player's side and of the side led by Right are playerScore and computerScore (the
// seats that keep them are the player and Right, Seat::Computer), those of sides 2 and 3 (in
// Three Left's, in Four Across's and Left's) moreScores; the pips left are playerPips and computerPips for You and Right,
// morePips for Across and Left. `winner` is the lead seat of the side that won (Seats::LeadOf:
// the player for the player's side) and `out` the seat that emptied its hand (how is PlayerOut
// for the player, ComputerOut for any other seat). SideScore and PipsOf read them by side and
// by seat. (Kept this small, an outcome's steps cost no more to hold than they did.)
struct MatchEnded {
    enum class How : std::uint8_t { PlayerOut, ComputerOut, Blocked };
    How how = How::PlayerOut;
    std::optional<Seat> winner;  // none when a blocked match ends with equal pips
    Seating seating = Seating::Two;  // the table it was played at
    int playerScore = 0;         // the match scores
    int computerScore = 0;
    int playerPips = 0;          // the pips left in each hand
    int computerPips = 0;
    std::optional<Seat> out;     // at a table of more seats
    std::array<std::uint8_t, 2> morePips{};   // Across, Left
    std::array<std::int16_t, 2> moreScores{};  // sides 2 and 3 (Seats::SideOf)

    // The match score of a side (Seats::SideOf), and the pips a seat held at the end.
    int SideScore(int side) const {
        if (side == 0) return playerScore;
        if (side == 1) return computerScore;
        return side >= 2 && side < 4 ? moreScores[static_cast<std::size_t>(side - 2)] : 0;
    }
    int PipsOf(Seat seat) const {
        switch (seat) {
            case Seat::Player: return playerPips;
            case Seat::Computer: return computerPips;
            case Seat::Across: return morePips[0];
            case Seat::Left: return morePips[1];
        }
        return 0;
    }
};

// A game has ended: a total passed the limit. At a table of more than two seats `winner` is the
// lead seat of the side that won, playerTotal and computerTotal the totals of the player's side
// and of the side led by Right, moreTotals those of sides 2 and 3 (Seats::SideOf).
struct GameEnded {
    std::optional<Seat> winner;  // none for a tie
    int playerTotal = 0;
    int computerTotal = 0;
    Seating seating = Seating::Two;  // the table it was played at
    std::array<std::int16_t, 2> moreTotals{};

    // The total of a side (Seats::SideOf), and the highest of the other sides'.
    int SideTotal(int side) const {
        if (side == 0) return playerTotal;
        if (side == 1) return computerTotal;
        return side >= 2 && side < 4 ? moreTotals[static_cast<std::size_t>(side - 2)] : 0;
    }
    int BestOtherTotal() const {
        int best = computerTotal;
        for (int side = 2; side < Seats::Sides(seating); ++side) best = std::max(best, SideTotal(side));
        return best;
    }
};

// Why a new table was dealt.
enum class DealReason { Start, NewGame, NextMatch };

// The events, with handlers that do nothing, so that a listener takes only what it needs.
class GameListener {
public:
    virtual ~GameListener() = default;

    virtual void OnTileLaid(const TileLaid& /*event*/) {}
    // `count` tiles were drawn from the bone yard by `seat` (the computer's draws of one turn
    // are told at once, before its play or pass).
    virtual void OnDraw(Seat /*seat*/, int /*count*/) {}
    virtual void OnPass(Seat /*seat*/) {}
    virtual void OnMatchEnded(const MatchEnded& /*event*/) {}
    virtual void OnGameEnded(const GameEnded& /*event*/) {}
    // A new table has been dealt and is ready for picking, options restored.
    virtual void OnNewDeal(DealReason /*reason*/) {}
    // The table was put back as it stood at an earlier moment (a move taken back).
    virtual void OnRestored() {}
};

}  // namespace dominoes
