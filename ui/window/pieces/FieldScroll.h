#pragma once

#include <QObject>
#include <QPointF>
#include <QSize>
#include <QSizeF>

class QScrollBar;

namespace dominoes {

// Where the play field's view is over the board, held by its two scroll bars (in whole cells)
// and the part of a cell past them (the view fitted to the layout rests between cells). The
// bars moved by the player, or by code that scrolls by cells, drop that part.
class FieldScroll : public QObject {
    Q_OBJECT

public:
    FieldScroll(QScrollBar& across, QScrollBar& down, QObject* parent);

    // The point of the board (in cells) at the view's top left corner.
    QPointF Origin() const;
    int FirstColumn() const;
    int FirstRow() const;
    // The view at a point, kept on the board for a view of `view` pixels and cells of `cell`
    // pixels; in whole cells, the nearest.
    void SetOrigin(QPointF origin, QSize view, QSizeF cell, bool wholeCells);
    // The first visible cell, as a grid scrolls: any cell at all.
    void ScrollTo(int firstRow, int firstColumn);
    // The bars' ranges and pages for a view of so many whole columns and rows. A resize never
    // scrolls the grid: the range keeps room for the first visible cell, so the tiles stay where
    // the opening put them when the window shrinks and grows again.
    void SetPages(int wholeColumns, int wholeRows);

signals:
    // The player moved a bar (or the wheel moved one).
    void movedByPlayer();

private:
    QScrollBar& across_;
    QScrollBar& down_;
    QPointF fraction_;
    // The bars are being set to the view, not moved by the player.
    bool syncing_ = false;
};

}  // namespace dominoes
