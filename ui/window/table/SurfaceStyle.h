#pragma once

#include <QPalette>
#include <optional>

#include "pieces/TableStyle.h"

class QLabel;
class QStatusBar;
class QWidget;

namespace dominoes {

class TableControls;

// Puts a table style's colours on a table surface: the table itself, the captions (the blue
// ones in the style's accent), the panel behind the prompt and the face-down tiles, and the play
// field. The classic style gives back the surface's first colours exactly.
class SurfaceStyle {
public:
    // `surface` is the widget that holds `controls`.
    static void Apply(QWidget& surface, const TableControls& controls, TableStyle style);

    // The status line in a dressed style's colours (the desktop's own on the classic table);
    // `warning` is its line about keeping, which stands out from the rest in every style.
    static void ApplyToStatusLine(QStatusBar& bar, QLabel& warning, TableStyle style);

    // The colours of a message box over a table of this style: the table's own for a dressed
    // style, none (the desktop's) for the classic one.
    static std::optional<QPalette> BoxPalette(TableStyle style);
};

}  // namespace dominoes
