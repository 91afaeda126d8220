#pragma once

#include <optional>

#include "LaidTile.h"
#include "ShortText.h"
#include "Tile.h"
#include "TileNames.h"
#include "TurnNotes.h"

namespace dominoes {

// The tables and notes of the game as the state line prints them and the window shows them,
// written in the tile names of the one grammar (TileNames.h, included here for the callers):
// a hand slot by its tile's name or " " when free, a bone yard entry by its tile's name or
// "NA", a ledger entry by its record or "NA", and the notes of a turn each in the form the game
// gave it.
namespace text {

ShortText HandEntry(const std::optional<Tile>& tile);
ShortText BoneYardEntry(const std::optional<Tile>& tile);
ShortText LedgerEntry(const std::optional<LaidTile>& laid);
ShortText Of(const TileNote& note);
ShortText Of(const CellNote& note);
ShortText Of(const DrawNote& note);

}  // namespace text
}  // namespace dominoes
