#pragma once

#include <array>

#include "ShortText.h"

namespace dominoes {

// The ledger of laid tiles (OpenEnds): one seven-character record per tile on the board, in
// entries 1..28, "NA" for a free entry. Records are only ever added during a match. In Big Six
// entry 1 is kept for the spinner, the first double laid.
class Ledger {
public:
    using Entries = std::array<ShortText, 29>;

    // Stores the record of a tile just laid: `laid` holds its pips as laid and its kind ("567"),
    // the cell is where it lies. It goes into the first free entry, searched from 1, or, when
    // the spinner's entry is kept and the tile is not a double, from 2. Nothing is stored when
    // no entry is free.
    static void Add(Entries& entries, const ShortText& laid, int column, int row,
                    bool keepSpinnerEntry);

    // The first entry whose cell key is `key` (four digits), or 0.
    static int EntryWithKey(const Entries& entries, const ShortText& key);
    // The first entry whose record names the cell, or 0.
    static int EntryAt(const Entries& entries, int column, int row);
    // The record of a cell, or nothing.
    static const ShortText* RecordAt(const Entries& entries, int column, int row);
};

}  // namespace dominoes
