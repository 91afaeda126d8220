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

    // A zoom above 100 % grows the hand too, as far as its row and the band below the play field
    // allow: the scale (1 for none) for a hand whose last tile shown is at `reach`. A hand that
    // takes a second row (more than twelve places) keeps its size.
    static double HandGrowth(double zoom, int reach);
    // The hand grown by `growth` (above 1): its first twelve tiles side by side, from the same
    // corner as ever, and its caption after the `reach` places shown.
    static QRect GrownHandTwips(int controlId, double growth, int reach);

    // A zoom above 100 % grows the bone yard and the scores too, from the table's corner, as far
    // as the column left of the play field allows: the scale (1 for none), and whether a control
    // is of that column.
    static double SideGrowth(double zoom);
    static bool OnTheSide(int controlId);
    // A control of the column grown by `growth`: its place and size times the growth from the
    // table's corner, its right edge kept off the computer's tiles and the play field.
    static QRect GrownSideTwips(int controlId, double growth);
};

}  // namespace dominoes
