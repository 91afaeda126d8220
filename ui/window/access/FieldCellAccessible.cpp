/*
 * Answers a screen reader's questions about one cell by asking the play field view afresh each
 * time, so the cell itself stores no more than its column, its row and a guarded pointer to the
 * view. Once the view is deleted that pointer turns null, isValid() says so, and the other queries
 * give empty answers. Of the two actions, the press is queued and the focus move runs at once;
 * both first ask AccessiblePress.
 */
#include "FieldCellAccessible.h"

#include <QWidget>
#include <QWindow>

#include "AccessiblePress.h"
#include "pieces/PlayFieldView.h"

namespace dominoes {

FieldCellAccessible::FieldCellAccessible(PlayFieldView* view, int column, int row)
    : view_(view), column_(column), row_(row) {}

bool FieldCellAccessible::isValid() const {
    return !view_.isNull();
}

QWindow* FieldCellAccessible::window() const {
    return view_ ? view_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* FieldCellAccessible::parent() const {
    return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
}

QString FieldCellAccessible::text(QAccessible::Text t) const {
    if (!view_ || t != QAccessible::Name) return QString();
    return view_->CellWords(column_, row_);
}

QRect FieldCellAccessible::rect() const {
    if (!view_) return QRect();
    const QRect inViewport = view_->CellRect(column_, row_);
    // CellRect is in viewport coordinates and a reader expects screen coordinates; moving the
    // corner is enough, as the size stays the same.
    return QRect(view_->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
}

QAccessible::State FieldCellAccessible::state() const {
    QAccessible::State state;
    if (!view_) {
        state.invalid = true;
        return state;
    }
    // The keyboard cursor is the field's; a cell is never the focus nor selected (see
    // PlayFieldAccessible).
    state.focusable = true;
    // Cells scrolled out of the view are there but not shown.
    const bool inView = view_->viewport()->rect().intersects(view_->CellRect(column_, row_));
    // One pixel in common with the viewport makes a cell count as in view, so a cell cut off at
    // the edge is not offscreen.
    state.offscreen = !inView;
    state.invisible = !view_->isVisible() || !inView;
    return state;
}

void* FieldCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableCellInterface) {
        // The cast must name the base class: with several bases its part lies at another address
        // than `this`, and a void* can no longer be adjusted by the caller.
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

bool FieldCellAccessible::isSelected() const {
    return false;
}

QStringList FieldCellAccessible::actionNames() const {
    return {pressAction(), setFocusAction()};
}

void FieldCellAccessible::doAction(const QString& actionName) {
    if (!view_) return;
    const int column = column_;
    const int row = row_;
    if (actionName == pressAction()) {
        // From the event loop, as a mouse click: a message box may follow.
        QMetaObject::invokeMethod(
            view_.data(),
            [view = view_, column, row] {
                // Tested when the click runs, not when it is queued: the view may have gone or a
                // modal box come up in between. The lambda holds copies and never touches this
                // cell object, which may be deleted by then.
                if (view && AccessiblePress::Reachable(view)) view->ClickCell(column, row);
            },
            Qt::QueuedConnection);
    } else if (actionName == setFocusAction() && AccessiblePress::Reachable(view_)) {
        view_->setFocus(Qt::OtherFocusReason);
        view_->SetKeyCursor(Board::Cell{column, row});
    }
}

QStringList FieldCellAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction()) return {QStringLiteral("Return"), QStringLiteral("Space")};
    return {};
}

}  // namespace dominoes
