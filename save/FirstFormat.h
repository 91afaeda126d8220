#pragma once

#include "ByteReader.h"
#include "TableState.h"

namespace dominoes {

// The kept table of the first file format: tiles and laid tiles as the texts the game showed
// (tile names, records, " " and "NA"), the table window's controls (shown, pictures,
// captions) in place of where the deal stands, and the play field's scroll. Read and turned
// into the table of today: the steps of the deal from the controls, and what each laid tile
// was laid against from the board.
class FirstFormat {
public:
    static TableState Read(ByteReader& in);
};

}  // namespace dominoes
