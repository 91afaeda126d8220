#pragma once

#include <optional>
#include <string_view>

#include "Board.h"
#include "LaidTile.h"
#include "ShortText.h"
#include "Tile.h"

namespace dominoes {

// The names the game has always given its tiles, in one grammar for the whole program:
// - a tile by the name of its upright picture, high pip first: "65.ico", "00.ico";
// - a face by its picture, pips in drawing order: "56.ico" standing upright, "56h.ico" lying;
// - the face-down picture, "back.ico", which is one file whatever the case of its name;
// - a face as laid, its pips then '7' lying or '8' upright: "567";
// - a cell by its column and row in two digits each: "2828", "0928";
// - a laid tile by its record, its face as laid then its cell: "5670928";
// - a free hand slot as " ", a free bone yard or ledger entry as "NA".
// Tile and picture names are written and read in lower case, as the game writes them; only the
// face-down picture's name is matched without regard to case. The state line prints these
// names, the window loads its pictures by them, the picture generator writes its files by them
// and the first format of the kept game stored them; the game itself holds typed tiles.
namespace text {

inline constexpr ShortText kBlank(" ");
inline constexpr ShortText kFree("NA");
inline constexpr ShortText kBackPicture("back.ico");

ShortText TileName(Tile tile);
ShortText PictureName(Face face);
ShortText LaidPips(Face face);
ShortText CellKey(Board::Cell cell);
ShortText Record(const LaidTile& laid);

// The other way: none for anything that is not such a name.
std::optional<Tile> ParseTileName(std::string_view name);
// The face a tile picture's name shows; none for the face-down picture and any other name.
std::optional<Face> ParsePictureName(std::string_view name);
// Whether a name is the face-down picture's, in any case ("back.ico", "BACK.ICO").
bool IsBackPictureName(std::string_view name);
std::optional<Face> ParseLaidPips(std::string_view pips);
std::optional<Board::Cell> ParseCellKey(std::string_view key);
// A record's cell is read back, not what it was laid against.
std::optional<LaidTile> ParseRecord(std::string_view record);

}  // namespace text
}  // namespace dominoes
