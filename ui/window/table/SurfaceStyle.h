#pragma once

#include "pieces/TableStyle.h"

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
};

}  // namespace dominoes
