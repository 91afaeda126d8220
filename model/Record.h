#pragma once

#include "ShortText.h"

namespace dominoes {

// An open-end record describes one laid tile in seven characters: first pip and second pip as
// laid (left then right, or top then bottom), the kind ('7' lying, '8' upright), then the cell
// key. Columns and rows always take two digits, zero-padded below 10, so a record is always
// seven characters and a key always four.
namespace record {

inline constexpr char kLying = '7';
inline constexpr char kUpright = '8';

// "2828" for column 28, row 28; "0928" for column 9, row 28.
ShortText CellKey(int column, int row);

// The record of a tile whose pips and kind are the first three characters of `laid`.
ShortText Make(const ShortText& laid, int column, int row);

constexpr int Column(const ShortText& rec) {
    return (rec.at(3) - '0') * 10 + (rec.at(4) - '0');
}
constexpr int Row(const ShortText& rec) { return (rec.at(5) - '0') * 10 + (rec.at(6) - '0'); }
constexpr char Kind(const ShortText& rec) { return rec.at(2); }

// The cell key inside a record: its characters from the fourth on, at most four.
inline ShortText KeyOf(const ShortText& rec) { return rec.Sub(3, 4); }

// KeyOf(rec) == key for a four-character cell key, without building the key of the record.
constexpr bool HasKey(const ShortText& rec, const ShortText& key) {
    return rec.at(3) == key.at(0) && rec.at(4) == key.at(1) && rec.at(5) == key.at(2) &&
           rec.at(6) == key.at(3) && key.at(3) != '\0' && key.at(4) == '\0';
}

}  // namespace record
}  // namespace dominoes
