/*
 * Turns the tables and turn notes of the game into the short texts to be shown. An entry or note
 * that holds a tile takes its wording from the tile name functions; one without becomes kBlank or
 * kFree, depending on the table or the note's form.
 */
#include "TileText.h"

namespace dominoes::text {

ShortText HandEntry(const std::optional<Tile>& tile) { return tile ? TileName(*tile) : kBlank; }
ShortText BoneYardEntry(const std::optional<Tile>& tile) { return tile ? TileName(*tile) : kFree; }
ShortText LedgerEntry(const std::optional<LaidTile>& laid) { return laid ? Record(*laid) : kFree; }

ShortText Of(const TileNote& note) {
    switch (note.form) {
        case TileNote::Form::Blank: return kBlank;
        case TileNote::Form::Shown: return PictureName(note.face);
        case TileNote::Form::Laid: return LaidPips(note.face);
    }
    // Also covers a form that no case names, so a text is returned on every path.
    return kBlank;
}

ShortText Of(const CellNote& note) {
    switch (note.form) {
        case CellNote::Form::Cell: return CellKey(note.laid.cell);
        case CellNote::Form::Laid: return Record(note.laid);
        case CellNote::Form::Free: return kFree;
    }
    return kFree;
}

ShortText Of(const DrawNote& note) {
    switch (note.form) {
        case DrawNote::Form::Blank: return kBlank;
        case DrawNote::Form::Drawn: return TileName(note.tile);
        case DrawNote::Form::NoneLeft: return kFree;
    }
    return kBlank;
}

}  // namespace dominoes::text
