#pragma once

#include <QString>

#include "pieces/PictureBox.h"

namespace dominoes {

class TableControls;
struct TableState;

// Gives the table's controls the names a screen reader says for them (AccessibleNames), after
// what they show of the table now.
class ControlNames {
public:
    // Names every control of the table surface.
    static void NameControls(const TableControls& surface, const TableState& state);
    // What a mark on a tile of the hand means: "Fits", "Hint: play this one"; empty for none.
    static QString Mark(PictureBox::Mark mark);
};

}  // namespace dominoes
