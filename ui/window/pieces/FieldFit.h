#pragma once

#include <QPointF>
#include <QSizeF>
#include <optional>
#include <vector>

#include "Board.h"

namespace dominoes {

// Where the play field looks and how large its cells are drawn, so that the whole layout is in
// view: every laid tile and the empty cells beside the open ends, with a margin of one cell.
// The cells keep their full size (the documented one, or the zoom's) while that fits, and
// shrink only as far as needed, down to a readable least; where that is not enough the margin
// goes first, then the empty cells, and past the laid tiles themselves the view follows the
// last tiles laid. The view moves as little as it can: what was in view stays where it was
// unless it must go.
class FieldFit {
public:
    struct View {
        QPointF origin;    // the cell (in cells, fractions too) at the view's top left
        double scale = 1;  // the share of the full cell size the cells are drawn at
        bool operator==(const View&) const = default;
    };
    struct Layout {
        // The cells to keep in view: the laid tiles and the empty cells beside the open ends.
        std::vector<Board::Cell> cells;
        // The laid tiles alone, kept in view where the empty cells beside them cannot be too.
        std::vector<Board::Cell> laid;
        // The last tiles laid, newest last: followed when the layout is too large.
        std::vector<Board::Cell> last;
    };

    // The least a cell is drawn at, in pixels on its shorter side.
    static constexpr double kLeastCellPixels = 22.0;

    // The view that keeps the layout in a field of `field` pixels with cells of `cell` pixels at
    // full size, moving as little as it can from `now`. Where the cells keep their full size and
    // the layout is in view from `home` (the place the table puts the view at a match's
    // opening), the view is there.
    static View Fitted(const Layout& layout, QSizeF field, QSizeF cell, View now,
                       std::optional<QPointF> home = std::nullopt);
    // The home of a view zoomed to `zoom` times the documented cell size: the view zooms about
    // the opening cell (the centre of the board), which stays where the documented view shows it
    // while the cells round it grow or shrink. At 100 % it is `home`.
    static QPointF ZoomedHome(QPointF home, double zoom);
    // The pixels per twip of cells of `cellTwips` zoomed to `zoom` times the table's scale: the
    // zoom's, except that however large the zoom, `least` cells (a tile and its neighbours all
    // round) fit across and down `room` together; never smaller than the table's own.
    static double ZoomedScale(double tableScale, double zoom, QSizeF room, QSizeF cellTwips, int least);
    // The least share of the full cell size the cells are drawn at.
    static double LeastScale(QSizeF cell);
};

}  // namespace dominoes
