#pragma once

#include <optional>

#include "Board.h"
#include "Options.h"
#include "Tile.h"

namespace dominoes {

// What happened at the table, as data. The engine tells these to its view besides the message
// boxes, in the order they happen inside a click.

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
struct MatchEnded {
    enum class How { PlayerOut, ComputerOut, Blocked };
    How how = How::PlayerOut;
    std::optional<Seat> winner;  // none when a blocked match ends with equal pips
    int playerScore = 0;         // the match scores
    int computerScore = 0;
    int playerPips = 0;          // the pips left in each hand
    int computerPips = 0;
};

// A game has ended: a total passed the limit.
struct GameEnded {
    std::optional<Seat> winner;  // none for a tie
    int playerTotal = 0;
    int computerTotal = 0;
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
    // Adaptive Skill moved the computer from one skill to the next rung up or down.
    virtual void OnSkillStepped(Skill /*from*/, Skill /*to*/) {}
};

}  // namespace dominoes
