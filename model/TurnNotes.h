#pragma once

#include <cstdint>

#include "LaidTile.h"
#include "Tile.h"

namespace dominoes {

// What the last placement, search or draw wrote down. The rules keep these values because the
// game has always shown them (the tile in play, the chosen cell, the tile drawn); nothing in
// the rules reads them back.

// The tile the last placement or search worked with: nothing (a blank), a tile as it is shown
// (one of the hand, upright, or the opening tile as it was about to lie), or a tile as it was
// laid (its pips in laid order and how it lies).
struct TileNote {
    enum class Form : std::uint8_t { Blank, Shown, Laid };
    Form form = Form::Blank;
    Face face;

    static constexpr TileNote Blank() { return {}; }
    static constexpr TileNote Held(Tile tile) { return {Form::Shown, Face::Upright(tile)}; }
    static constexpr TileNote Shown(Face face) { return {Form::Shown, face}; }
    static constexpr TileNote Laid(Face face) { return {Form::Laid, face}; }
    bool operator==(const TileNote&) const = default;
};

// A laid tile as a note keeps it: its face and cell (what it was laid against is the ledger's).
inline LaidTile AsNoted(LaidTile laid) {
    laid.against.reset();
    return laid;
}
// The same written where the note is kept, field by field: a note made whole on the stack and
// copied in is read back in wider pieces than it was written, which waits for the writes.
inline void NoteLaid(LaidTile& note, const LaidTile& laid) {
    note.face = laid.face;
    note.cell = laid.cell;
    note.against.reset();
}
inline void NoteLaid(std::optional<LaidTile>& note, const LaidTile& laid) {
    if (!note) note.emplace();
    NoteLaid(*note, laid);
}

// The cell a play was aimed at: a cell of the board, a laid tile of the ledger, or a free
// ledger entry.
struct CellNote {
    enum class Form : std::uint8_t { Cell, Laid, Free };
    Form form = Form::Free;
    LaidTile laid;  // the laid tile; for a cell, only its cell counts

    static CellNote At(Board::Cell cell) { return {Form::Cell, LaidTile{Face{}, cell, std::nullopt}}; }
    static CellNote Of(const std::optional<LaidTile>& entry) {
        return entry ? CellNote{Form::Laid, AsNoted(*entry)} : CellNote{};
    }
    // Becomes At(cell), written in place.
    void NoteAt(Board::Cell cell) {
        form = Form::Cell;
        laid.face = Face{};
        laid.cell = cell;
        laid.against.reset();
    }
    // Becomes Of(entry), written in place.
    void Note(const std::optional<LaidTile>& entry) {
        if (entry) {
            form = Form::Laid;
            NoteLaid(laid, *entry);
        } else {
            form = Form::Free;
            NoteLaid(laid, LaidTile{});
        }
    }
    bool operator==(const CellNote&) const = default;
};

// The tile last taken from the bone yard: nothing yet in this deal (a blank), a tile, or none
// left to take.
struct DrawNote {
    enum class Form : std::uint8_t { Blank, Drawn, NoneLeft };
    Form form = Form::Blank;
    Tile tile;

    static constexpr DrawNote Blank() { return {}; }
    static constexpr DrawNote Of(Tile tile) { return {Form::Drawn, tile}; }
    static constexpr DrawNote NoneLeft() { return {Form::NoneLeft, Tile()}; }
    bool operator==(const DrawNote&) const = default;
};

// A cell note becomes CellNote::Of(entry), written in place.
inline void NoteCell(std::optional<CellNote>& note, const std::optional<LaidTile>& entry) {
    if (!note) note.emplace();
    note->Note(entry);
}

}  // namespace dominoes
