/*
 * Splits the view's position between two scroll bars, which hold whole cells, and a fraction that
 * Origin() adds back. Moves made by code go through SetOrigin(), which can keep a fraction, or
 * ScrollTo(), which drops it. SetPages() adapts the ranges to the view's size, starting from where
 * the bars stand.
 */
#include "FieldScroll.h"

#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "Board.h"

namespace dominoes {

FieldScroll::FieldScroll(QScrollBar& across, QScrollBar& down, QObject* parent)
    : QObject(parent), across_(across), down_(down) {
    for (QScrollBar* bar : {&across_, &down_}) {
        bar->setSingleStep(1);
        // setValue() does not raise actionTriggered, so moves made by code are not reported as the
        // player's.
        connect(bar, &QScrollBar::actionTriggered, this, &FieldScroll::movedByPlayer);
        // Moved to a whole cell by the bar (or by code that scrolls by cells): no part cell.
        connect(bar, &QScrollBar::valueChanged, this, [this, bar] {
            if (syncing_) return;
            if (bar == &across_) {
                fraction_.setX(0);
            } else {
                fraction_.setY(0);
            }
        });
    }
}

QPointF FieldScroll::Origin() const { return QPointF(across_.value() + fraction_.x(), down_.value() + fraction_.y()); }

int FieldScroll::FirstColumn() const { return across_.value(); }

int FieldScroll::FirstRow() const { return down_.value(); }

void FieldScroll::SetOrigin(QPointF origin, QSize view, QSizeF cell, bool wholeCells) {
    const double columns = view.width() / cell.width();
    const double rows = view.height() / cell.height();
    // For a view wider than the board the upper bound would be negative; the inner max pins the
    // origin to 0.
    origin.setX(std::clamp(origin.x(), 0.0, std::max(0.0, Board::kSize - columns)));
    origin.setY(std::clamp(origin.y(), 0.0, std::max(0.0, Board::kSize - rows)));
    if (wholeCells) origin = QPointF(std::round(origin.x()), std::round(origin.y()));
    // The tiny addition absorbs rounding error: 6.9999999999 counts as column 7, not 6.
    const int column = static_cast<int>(std::floor(origin.x() + 1e-9));
    const int row = static_cast<int>(std::floor(origin.y() + 1e-9));
    syncing_ = true;
    if (across_.maximum() < column) across_.setMaximum(column);
    if (down_.maximum() < row) down_.setMaximum(row);
    across_.setValue(column);
    down_.setValue(row);
    syncing_ = false;
    // An origin of 3.25 leaves the bar at 3 and 0.25 here.
    fraction_ = QPointF(origin.x() - column, origin.y() - row);
}

void FieldScroll::ScrollTo(int firstRow, int firstColumn) {
    if (across_.maximum() < firstColumn) across_.setMaximum(firstColumn);
    if (down_.maximum() < firstRow) down_.setMaximum(firstRow);
    across_.setValue(firstColumn);
    down_.setValue(firstRow);
    // Needed when the bars already stood at this cell: an unchanged value raises no valueChanged
    // to clear the fraction.
    fraction_ = QPointF();
}

void FieldScroll::SetPages(int wholeColumns, int wholeRows) {
    across_.setRange(0, std::max(Board::kSize - wholeColumns, FirstColumn()));
    across_.setPageStep(wholeColumns);
    down_.setRange(0, std::max(Board::kSize - wholeRows, FirstRow()));
    down_.setPageStep(wholeRows);
}

}  // namespace dominoes
