#pragma once

#include <array>
#include <optional>

#include "LaidTile.h"

namespace dominoes {

// The ledger of laid tiles (OpenEnds): one entry per tile on the board, in entries 1..28, none
// for a free entry. Entries are only ever added during a match. In a version with a spinner
// entry 1 is kept for it, the first double laid.
class Ledger {
public:
    using Entries = std::array<std::optional<LaidTile>, 29>;

    // Stores a tile just laid. It goes into the first free entry, searched from 1, or, when the
    // spinner's entry is kept and the tile is not a double, from 2. Nothing is stored when no
    // entry is free.
    static void Add(Entries& entries, const LaidTile& laid, bool keepSpinnerEntry);

    // The first entry whose tile lies in the cell, or 0.
    static int EntryAt(const Entries& entries, int column, int row);
    static int EntryAt(const Entries& entries, Board::Cell cell) { return EntryAt(entries, cell.column, cell.row); }
    // The tile laid in a cell, or nothing.
    static const LaidTile* At(const Entries& entries, int column, int row);
};

}  // namespace dominoes
