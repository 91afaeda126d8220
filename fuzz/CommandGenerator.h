#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "TableState.h"

namespace dominoes::fuzz {

// Turns bytes into script-mode command lines, looking at the table to aim them. Most actions
// are the next step of a real game (a pick, the player's opening, one of the player's legal
// plays as a cell and a hand tile, a draw, a pass), so sessions get through whole matches
// and games; the rest are clicks on any control, shown or not, menu entries (New among them),
// out-of-range numbers and malformed lines. The same bytes and the same table give the same
// lines: a session can always be replayed.
class CommandGenerator {
public:
    struct Action {
        std::vector<std::string> lines;
        // A click aimed anywhere, which the program may refuse; a refused line must leave the
        // table as it was.
        bool probe = false;
    };

    CommandGenerator(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Done() const { return pos_ >= size_; }
    Action Next(const TableState& s);

    // Byte values of the action kinds, for writing inputs by hand (the corpus, the tests).
    enum Kind : std::uint8_t {
        kPlay = 0,             // 0..159: the next step of a real game; one argument byte
        kHandTile = 160,       // 160..175: a shown tile of the player's hand
        kCellByTile = 176,     // 176..183: a free cell beside a laid tile
        kDrawPile = 184,       // 184..189
        kPass = 190,           // 190..195
        kAnyControl = 196,     // 196..207: any control by number, shown or hidden
        kAnyCell = 208,        // 208..215: column and row bytes, 0..63
        kMenu = 216,           // 216..227: a menu entry other than Exit (an argument from
                               // kPlayersMenu on: an entry of Options, Players)
        kMalformed = 228,      // 228..235: a malformed or odd line
        kComputerOrFaceDown = 236,  // 236..243: picC or picD by number
        kState = 244,          // 244..249
        kComment = 250,        // 250..253
        kExit = 254,           // with an argument below 16: Exit, else a state line
        kQuit = 255,           // with an argument below 16: quit, else a blank line
    };

    static constexpr std::uint8_t kPlayersMenu = 240;

private:
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    Action PlayStep(const TableState& s, std::uint8_t arg);
    Action Malformed(std::uint8_t arg);

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

}  // namespace dominoes::fuzz
