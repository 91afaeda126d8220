#include "FieldFit.h"

#include <algorithm>

namespace dominoes {

namespace {

// A block of cells, first and last included.
struct Block {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool Empty() const { return right < left; }
    int Columns() const { return right - left + 1; }
    int Rows() const { return bottom - top + 1; }
};

// The cells with a margin of `margin` cells around them, within the board.
Block Around(const std::vector<Board::Cell>& cells, int margin) {
    Block block;
    for (const Board::Cell& c : cells) {
        if (block.Empty()) {
            block = {c.column, c.row, c.column, c.row};
            continue;
        }
        block.left = std::min(block.left, c.column);
        block.top = std::min(block.top, c.row);
        block.right = std::max(block.right, c.column);
        block.bottom = std::max(block.bottom, c.row);
    }
    if (block.Empty()) return block;
    const int last = Board::kSize - 1;
    return {std::max(0, block.left - margin), std::max(0, block.top - margin),
            std::min(last, block.right + margin), std::min(last, block.bottom + margin)};
}

// Where the view starts along one axis: as near `wanted` as it can while the block from `first`
// to `last` (cells) is in a view `span` cells long, and the view within the board where it can.
double Placed(double wanted, int first, int last, double span) {
    double start = wanted;
    // The block's far end in view, then its near end (which wins where both cannot be).
    start = std::max(start, last + 1 - span);
    start = std::min(start, static_cast<double>(first));
    if (span <= Board::kSize) {
        start = std::clamp(start, 0.0, Board::kSize - span);
    }
    return start;
}

}  // namespace

double FieldFit::LeastScale(QSizeF cell) {
    const double shorter = std::min(cell.width(), cell.height());
    if (shorter <= 0) return 1.0;
    return std::min(1.0, kLeastCellPixels / shorter);
}

FieldFit::View FieldFit::Fitted(const Layout& layout, QSizeF field, QSizeF cell, View now,
                                std::optional<QPointF> home) {
    if (layout.cells.empty() || field.isEmpty() || cell.isEmpty()) return now;
    // What is kept in view, from the most to the least: the layout with a margin, the layout,
    // the laid tiles alone; past those, at the least size, the last tiles with a margin.
    const double least = LeastScale(cell);
    const auto need = [&](const Block& block) {
        return std::min({1.0, field.width() / (block.Columns() * cell.width()),
                         field.height() / (block.Rows() * cell.height())});
    };
    const std::vector<Board::Cell> laid = layout.laid.empty() ? layout.cells : layout.laid;
    const Block choices[] = {Around(layout.cells, 1), Around(layout.cells, 0), Around(laid, 0)};
    View fitted{now.origin, least};
    Block kept = Around(layout.last.empty() ? laid : layout.last, 1);
    for (const Block& block : choices) {
        if (need(block) >= least) {
            fitted.scale = need(block);
            kept = block;
            break;
        }
    }
    const double columns = field.width() / (cell.width() * fitted.scale);
    const double rows = field.height() / (cell.height() * fitted.scale);
    // The middle of what was in view stays the middle, as far as the layout lets it.
    const double oldColumns = field.width() / (cell.width() * now.scale);
    const double oldRows = field.height() / (cell.height() * now.scale);
    const QPointF middle = now.origin + QPointF(oldColumns / 2, oldRows / 2);
    fitted.origin = QPointF(Placed(middle.x() - columns / 2, kept.left, kept.right, columns),
                            Placed(middle.y() - rows / 2, kept.top, kept.bottom, rows));
    // At full size the table's own place is kept while it shows the layout.
    if (home && fitted.scale == 1.0) {
        const QPointF there(Placed(home->x(), kept.left, kept.right, columns),
                            Placed(home->y(), kept.top, kept.bottom, rows));
        if (there == *home) return View{*home, 1.0};
    }
    // Nothing moves when nothing has to: the same size, and the layout already in view.
    if (fitted.scale == now.scale) {
        const QPointF stay(Placed(now.origin.x(), kept.left, kept.right, columns),
                           Placed(now.origin.y(), kept.top, kept.bottom, rows));
        fitted.origin = stay;
    }
    return fitted;
}

QPointF FieldFit::ZoomedHome(QPointF home, double zoom) {
    if (zoom <= 0) return home;
    const QPointF opening(Board::kCentre + 0.5, Board::kCentre + 0.5);
    return opening - (opening - home) / zoom;
}

double FieldFit::ZoomedScale(double tableScale, double zoom, QSizeF room, QSizeF cellTwips, int least) {
    const double scale = tableScale * zoom;
    if (zoom <= 1.0) return scale;
    const double largest =
        std::min(room.width() / (least * cellTwips.width()), room.height() / (least * cellTwips.height())) * (1.0 - 1e-9);
    return std::max(tableScale, std::min(scale, largest));
}

}  // namespace dominoes
