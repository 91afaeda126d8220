/*
 * Turns the viewport's raw mouse and drag events into signals about board cells. A left press is
 * remembered in pressed_, then either grows into panning or ends as a click on release; tile drags
 * run beside this and carry a slot number in their mime data. The grid is asked for anew as events
 * need it, so cells match the view of that moment. Returning true from the filter keeps an event
 * from the viewport itself.
 */
#include "FieldPointer.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "PictureBox.h"

namespace dominoes {

FieldPointer::FieldPointer(QWidget& viewport, std::function<FieldGrid()> grid, QObject* parent)
    : QObject(parent), viewport_(viewport), grid_(std::move(grid)) {
    viewport.installEventFilter(this);
    // Tiles of the hand are dropped on it.
    viewport.setAcceptDrops(true);
}

bool FieldPointer::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Only the left button plays.
            if (mouse->button() != Qt::LeftButton) {
                // Other buttons are still announced, but their event goes on to the viewport and
                // no press is stored.
                emit pressed();
                return false;
            }
            Press(mouse);
            return true;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Both tests are needed: Move reads pressed_ without checking it, and a move with the
            // button up must not pan.
            if (!pressed_ || (mouse->buttons() & Qt::LeftButton) == 0) return false;
            Move(mouse);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !pressed_) return false;
            Release();
            return true;
        }
        case QEvent::MouseButtonDblClick:
            // The second press of a double-click chooses nothing: the first click chose the cell.
            pressed_.reset();
            // With pressed_ empty, the release that follows is passed on and emits no second
            // click.
            return true;
        case QEvent::DragEnter: {
            auto* drag = static_cast<QDragEnterEvent*>(event);
            const int slot = DraggedSlot(drag->mimeData());
            if (slot == 0) return false;
            // Taken over the whole field, so that moving over it is heard; only some cells
            // take a drop.
            drag->acceptProposedAction();
            emit tileDraggedOver(slot, grid_().CellAt(drag->position().toPoint()));
            return true;
        }
        case QEvent::DragMove: {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            const int slot = DraggedSlot(drag->mimeData());
            if (slot == 0) return false;
            const std::optional<Board::Cell> cell = grid_().CellAt(drag->position().toPoint());
            emit tileDraggedOver(slot, cell);
            // Answered afresh on each move, as the cell under the pointer changes; a refused cell
            // does not end the drag.
            if (Takes(slot, cell)) {
                drag->acceptProposedAction();
            } else {
                drag->ignore();
            }
            return true;
        }
        case QEvent::DragLeave:
            event->accept();
            // Slot 0 with no cell tells listeners that no tile is over the field any more.
            emit tileDraggedOver(0, std::nullopt);
            return true;
        case QEvent::Drop:
            return Drop(static_cast<QDropEvent*>(event));
        default:
            return false;
    }
}

void FieldPointer::Press(QMouseEvent* event) {
    // The cell is the one under the pointer as the field was drawn when it was pressed; the
    // view then stops where it was going.
    const QPoint at = event->position().toPoint();
    const std::optional<Board::Cell> cell = grid_().CellAt(at);
    emit pressed();
    // The grid is read again after the signal, so a pan starts from where the view came to rest,
    // while the cell keeps the earlier reading.
    pressed_ = Pressed{at, cell, grid_()};
}

void FieldPointer::Move(QMouseEvent* event) {
    const QPoint moved = event->position().toPoint() - pressed_->at;
    // The threshold counts only until panning begins; after that, even moves back close to the
    // press point pan.
    if (!panning_ && moved.manhattanLength() < QApplication::startDragDistance()) return;
    // Dragged far enough, the press pans the field rather than choosing a cell.
    if (!panning_) {
        panning_ = true;
        viewport_.setCursor(Qt::ClosedHandCursor);
    }
    // Measured from the grid at the press, not the current one, so that a view already moved is
    // not counted twice. From origin column 10 with cells 32 wide, 64 pixels to the right give
    // column 8.
    const FieldGrid& from = pressed_->grid;
    emit panned(QPointF(from.originColumn - moved.x() / from.cellWidth, from.originRow - moved.y() / from.cellHeight));
}

void FieldPointer::Release() {
    // The press is copied and the state cleared before the signal, so a listener finds the pointer
    // idle.
    const Pressed press = *pressed_;
    const bool moved = panning_;
    pressed_.reset();
    panning_ = false;
    viewport_.unsetCursor();
    if (!moved && press.cell) emit clicked(press.cell->column, press.cell->row);
}

int FieldPointer::DraggedSlot(const QMimeData* data) {
    if (data == nullptr || !data->hasFormat(QLatin1String(PictureBox::kHandSlotMime))) return 0;
    bool ok = false;
    const int slot = QString::fromLatin1(data->data(QLatin1String(PictureBox::kHandSlotMime))).toInt(&ok);
    // Text that is no number, or one outside 1 to 28, gives 0, which callers read as a foreign
    // drag.
    return ok && slot >= 1 && slot <= 28 ? slot : 0;
}

bool FieldPointer::Takes(int slot, const std::optional<Board::Cell>& cell) const {
    // Without a cell, or with no dropCheck_ set, nothing is taken.
    return cell && dropCheck_ && dropCheck_(slot, *cell);
}

bool FieldPointer::Drop(QDropEvent* event) {
    const int slot = DraggedSlot(event->mimeData());
    if (slot == 0) return false;
    const std::optional<Board::Cell> cell = grid_().CellAt(event->position().toPoint());
    // Ends the hover first, for refused drops as well, since a drop brings no DragLeave.
    emit tileDraggedOver(0, std::nullopt);
    if (!Takes(slot, cell)) {
        event->ignore();
        return true;
    }
    event->acceptProposedAction();
    emit tileDropped(slot, *cell);
    return true;
}

}  // namespace dominoes
