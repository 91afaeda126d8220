#pragma once

#include <Qt>
#include <optional>

#include "Board.h"

namespace dominoes {

// What a key does in the play field: the arrows move the cursor a cell, Home takes it to the
// last tile laid (the centre of the board before any), Page Up and Page Down a page of rows
// (with Ctrl a page of columns) and the view with it, and Enter or Space click the cell under
// it (once for a key held down).
class FieldKeys {
public:
    struct Move {
        Board::Cell cursor;  // where the cursor goes
        int pageColumns = 0;  // how far the view scrolls, in pages: -1, 0 or 1
        int pageRows = 0;
        bool click = false;  // the cell under the cursor is clicked
    };

    // None for a key the field does not take.
    static std::optional<Move> For(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat, Board::Cell at,
                                   std::optional<Board::Cell> lastLaid, int pageColumns, int pageRows);
};

}  // namespace dominoes
