#pragma once

#include <optional>
#include <string_view>

#include "LaidTile.h"
#include "ShortText.h"
#include "Tile.h"
#include "TurnNotes.h"

namespace dominoes {

// The tiles as the game has always written them: a tile by the name of its picture ("65.ico",
// high pip first), a face on the board by its picture ("56h.ico" lying, "56.ico" upright), a
// laid tile as a seven-character record (pips as laid, '7' lying or '8' upright, then the
// cell's column and row in two digits each: "5672828"), a free hand slot as " " and a free
// bone yard or ledger entry as "NA". The state line prints them, the window loads the pictures
// by them, and the first format of the kept game stored them; the game itself holds typed
// tiles.
namespace text {

inline constexpr ShortText kBlank(" ");
inline constexpr ShortText kFree("NA");

ShortText TileName(Tile tile);
ShortText PictureName(Face face);
// Its pips as laid and how it lies: "567".
ShortText LaidPips(Face face);
// "2828" for column 28, row 28; "0928" for column 9, row 28.
ShortText CellKey(Board::Cell cell);
ShortText Record(const LaidTile& laid);

ShortText HandEntry(const std::optional<Tile>& tile);
ShortText BoneYardEntry(const std::optional<Tile>& tile);
ShortText LedgerEntry(const std::optional<LaidTile>& laid);
ShortText Of(const TileNote& note);
ShortText Of(const CellNote& note);
ShortText Of(const DrawNote& note);

// The other way: a tile name, a picture name, a record; none for anything else.
std::optional<Tile> ParseTileName(std::string_view name);
std::optional<Face> ParsePictureName(std::string_view name);
std::optional<LaidTile> ParseRecord(std::string_view record);
// A tile's pips as laid and how it lies ("567"); a cell key ("2828").
std::optional<Face> ParseLaidPips(std::string_view pips);
std::optional<Board::Cell> ParseCellKey(std::string_view key);

}  // namespace text
}  // namespace dominoes
