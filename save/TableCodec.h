#pragma once

#include <string>

#include "ByteReader.h"
#include "ByteWriter.h"
#include "TableState.h"

namespace dominoes {

// A table state as bytes, every value of it, so that a table read back equals the one
// written. Reading checks each value against the range the game gives it (an option, a phase,
// a cell, a score, a text id); Problem then checks the table as a whole, so that a table is
// trusted only when the game could have reached it.
class TableCodec {
public:
    // Format 1 kept the table window's controls (shown, pictures, captions), the fixed tile
    // names and the play field's scroll; format 2 keeps where the deal stands instead, from
    // which the controls follow; format 3 adds the record of public moves; format 4 adds the
    // seats: the table in play and the Players option (in force and in the snapshot), the turn,
    // the next opener, and the hands, scores and draws and passes of Across and Left. Formats 1
    // and 2 are still read, and converted: their record begins after the tiles on their board;
    // formats 1 to 3 seat two.
    static constexpr std::uint16_t kFirstFormat = 1;
    static constexpr std::uint16_t kFormat = 4;
    // The format a table of the two-seat game with no other table chosen is written in: the
    // bytes it has always had.
    static constexpr std::uint16_t kTwoSeatFormat = 3;

    static void Write(ByteWriter& out, const TableState& table, std::uint16_t format);
    // In the format the table needs (FormatFor).
    static void Write(ByteWriter& out, const TableState& table) { Write(out, table, FormatFor(table)); }
    // Whether a table needs format 4: another table seated or chosen in Options, Players; and
    // the format it is written in alone.
    static bool NeedsSeats(const TableState& table);
    static std::uint16_t FormatFor(const TableState& table) { return NeedsSeats(table) ? kFormat : kTwoSeatFormat; }
    // The table, written in `format`, or anything with the reader failed.
    static TableState Read(ByteReader& in, std::uint16_t format = kFormat);

    // What is wrong with a table read back, in plain words; empty when it can be trusted:
    // the table check of the engine (TableCheck), the fixed tile names, the face-down tiles
    // one of each tile, each bone yard entry still its face-down tile or taken, the match
    // scores 0 (a match is scored and dealt again in one click), nothing counted, passed or chosen before the
    // opening (no move recorded either), the counting captions true
    // even while hidden, and the scratch values of a turn (the tile in play, the
    // chosen cell...) in their shapes.
    static std::string Problem(const TableState& table);

private:
    // A table of format 2 or later.
    static TableState ReadSince(ByteReader& in, std::uint16_t format);
    static void WriteSeats(ByteWriter& out, const TableState& table);
    static void ReadSeats(ByteReader& in, TableState& table);
};

}  // namespace dominoes
