#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <functional>
#include <optional>

#include "Board.h"
#include "FieldGrid.h"

class QDropEvent;
class QMimeData;
class QMouseEvent;
class QWidget;

namespace dominoes {

// The pointer on the play field's viewport: a press and its release, the pointer kept still,
// click the cell it was pressed on (as the field was drawn at the press); a press dragged
// further pans the field and clicks nothing; the second press of a double-click clicks nothing.
// A tile of the hand dragged over the field is told cell by cell, and its drop where the field
// takes it. It reads where the cells are drawn from `grid`, and tells what happened.
class FieldPointer : public QObject {
    Q_OBJECT

public:
    // Which drops the field takes: a tile of `slot` on `cell`.
    using DropCheck = std::function<bool(int slot, Board::Cell cell)>;

    FieldPointer(QWidget& viewport, std::function<FieldGrid()> grid, QObject* parent);
    void SetDropCheck(DropCheck check) { dropCheck_ = std::move(check); }

signals:
    // A button was pressed on the field (the view stops moving: the cell is already read).
    void pressed();
    void clicked(int column, int row);
    // The view is to show the board from this point (in cells) at its top left corner.
    void panned(QPointF origin);
    void tileDraggedOver(int slot, std::optional<dominoes::Board::Cell> cell);
    void tileDropped(int slot, dominoes::Board::Cell cell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Press(QMouseEvent* event);
    void Move(QMouseEvent* event);
    void Release();
    // The dragged tile's slot, read from the drag's data (0: none).
    static int DraggedSlot(const QMimeData* data);
    bool Takes(int slot, const std::optional<Board::Cell>& cell) const;
    bool Drop(QDropEvent* event);

    QWidget& viewport_;
    std::function<FieldGrid()> grid_;
    struct Pressed {
        QPoint at;
        std::optional<Board::Cell> cell;
        FieldGrid grid;
    };
    std::optional<Pressed> pressed_;
    bool panning_ = false;
    DropCheck dropCheck_;
};

}  // namespace dominoes
