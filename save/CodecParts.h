#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ByteReader.h"
#include "ByteWriter.h"
#include "TableState.h"
#include "Versions.h"

// The pieces of a kept table that every format writes the same way: options, numbers, the
// record of draws and passes, the record of public moves, the board, where the deal stands.
namespace dominoes::codec {

// Scores and captions never come near these; a larger value is no table of ours.
inline constexpr int kMaxScore = 9999;
inline constexpr int kMaxTotal = 32767;
inline constexpr int kMaxCaptionNumber = 32767;
inline constexpr int kMaxEndValue = 99;
// The cursor rests on the board, or one probe off it.
inline constexpr int kCursorLow = -1;
inline constexpr int kCursorHigh = Board::kSize;

// An enum whose values run from 1 to `last`.
template <typename E>
E ReadEnum(ByteReader& in, int last, const char* what) {
    const int value = in.U8();
    if (in.Ok() && (value < 1 || value > last)) {
        in.Fail(std::string(what) + " is " + std::to_string(value));
        return E{1};
    }
    return static_cast<E>(in.Ok() ? value : 1);
}

void WriteOptions(ByteWriter& out, const Options& o);
Options ReadOptions(ByteReader& in);
void WriteInt(ByteWriter& out, const std::optional<int>& value);
std::optional<int> ReadInt(ByteReader& in, int low, int high, const char* what);
// A side's numbers: match score, count points, total, pass flag, end sum.
void WriteScores(ByteWriter& out, const Side& side);
void ReadScores(ByteReader& in, Side& side);
void WriteLacks(ByteWriter& out, const SideLacks& lacks);
SideLacks ReadLacks(ByteReader& in);
// The record of public moves: the tiles on the board before it, then each move by its kind,
// seat and version, with the cell of a tile laid. Each value is read within its range; whether
// the laid cells are the board's is the table check's to say.
void WriteHistory(ByteWriter& out, const MoveHistory& history);
// `anySeat`: the record of a table of format 4, whose moves may name any of the four seats.
MoveHistory ReadHistory(ByteReader& in, bool anySeat = false);
void WriteBoard(ByteWriter& out, const Board& board);
// The laid faces in laying order and the cursor; `withGeometry` for the first format, which
// kept the play field's geometry and scroll after them (skipped: they follow from the field
// being set up).
Board ReadBoard(ByteReader& in, bool withGeometry);
// Where the deal stands.
void WriteDeal(ByteWriter& out, const TableState& t);
void ReadDeal(ByteReader& in, TableState& t);
// The turn's flags and numbers after the deal: options, snapshot, spot, result, opening slot,
// phase; and the end values and both records of draws and passes.
void WriteTurn(ByteWriter& out, const TableState& t);
void ReadTurn(ByteReader& in, TableState& t);
void WriteCounts(ByteWriter& out, const TableState& t);
void ReadCounts(ByteReader& in, TableState& t);

}  // namespace dominoes::codec
