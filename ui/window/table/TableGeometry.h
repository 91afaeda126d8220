#pragma once

#include <QRect>
#include <QSize>

namespace dominoes {

// The design positions and sizes of the table window's controls, in twips (1/1440 inch), by
// control id. The layout is drawn at one uniform scale; the extent is the area the controls
// cover, with the left margin repeated at the right and the bottom.
class TableGeometry {
public:
    static QRect Twips(int controlId);
    // The same, with the hand in one row: its first twelve tiles side by side and its caption
    // after them, rather than the caption between the sixth and the seventh.
    static QRect OneRowTwips(int controlId);
    static QSize ExtentTwips();
};

}  // namespace dominoes
