/*
 * Shows the play field to screen readers as a table whose cell objects are made on demand and
 * found again by position. A row and a column fold into one number, which is both the child index
 * and the key into cells_, so child, childAt and the table calls all end in cellAt. The cache
 * holds the ids given out by Qt's registry, not pointers, and the destructor gives those ids back.
 */
#include "PlayFieldAccessible.h"

#include <QCoreApplication>

#include "words/AccessibleNames.h"
#include "FieldCellAccessible.h"
#include "pieces/PlayFieldView.h"

namespace dominoes {

namespace {
constexpr int kCells = PlayFieldView::kCells;

QString Tr(const char* text) {
    return QCoreApplication::translate(AccessibleNames::kContext, text);
}
}  // namespace

PlayFieldAccessible::PlayFieldAccessible(PlayFieldView* view)
    : QAccessibleWidget(view, QAccessible::Table) {}

PlayFieldAccessible::~PlayFieldAccessible() {
    // The registry owns the cell objects, so they are removed through their ids and not with
    // delete.
    for (const QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
}

PlayFieldView* PlayFieldAccessible::View() const {
    return static_cast<PlayFieldView*>(widget());
}

void* PlayFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The table interface is a second base class with its own address inside this object. The cast
    // has to come before the pointer turns into void*, or the caller would read the wrong base.
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int PlayFieldAccessible::columnCount() const { return kCells; }
int PlayFieldAccessible::rowCount() const { return kCells; }
int PlayFieldAccessible::childCount() const { return kCells * kCells; }

QAccessibleInterface* PlayFieldAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= kCells || column < 0 || column >= kCells) return nullptr;
    // At 56 cells a side, row 28 and column 20 give 28 * 56 + 20 = 1588, and child(1588) divides
    // that back into 28 and 20.
    const int key = row * kCells + column;
    const auto found = cells_.constFind(key);
    if (found != cells_.constEnd()) return QAccessible::accessibleInterface(found.value());
    // The cell takes its column first, the reverse of this method's own order.
    auto* cell = new FieldCellAccessible(View(), column, row);
    cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

QAccessibleInterface* PlayFieldAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return cellAt(index / kCells, index % kCells);
}

int PlayFieldAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr || child->role() != QAccessible::Cell) return -1;
    auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    // A cell of another table would also yield a plausible index, so it is turned away here.
    if (cell == nullptr || cell->table() != this) return -1;
    return cell->rowIndex() * kCells + cell->columnIndex();
}

QAccessibleInterface* PlayFieldAccessible::childAt(int x, int y) const {
    // Readers ask in screen coordinates while CellAt works in those of the viewport. A point on
    // the frame or a scroll bar lies outside the viewport and has no cell.
    const QPoint inViewport = View()->viewport()->mapFromGlobal(QPoint(x, y));
    if (!View()->viewport()->rect().contains(inViewport)) return nullptr;
    const auto cell = View()->CellAt(inViewport);
    return cell ? cellAt(cell->row, cell->column) : nullptr;
}

QString PlayFieldAccessible::text(QAccessible::Text t) const {
    // A name set on the widget wins over this one, as when the review window calls its field the
    // board.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Play field"));
    }
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
        // The words set for the cursor come before the plain description of its cell, and a
        // description set on the widget comes before both.
        if (!View()->CursorWords().isEmpty()) return View()->CursorWords();
        const Board::Cell at = View()->KeyCursor();
        return View()->CellWords(at.column, at.row);
    }
    return QAccessibleWidget::text(t);
}

QString PlayFieldAccessible::columnDescription(int column) const {
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Column %1")).arg(column);
}

QString PlayFieldAccessible::rowDescription(int row) const {
    return Tr(QT_TRANSLATE_NOOP("AccessibleNames", "Row %1")).arg(row);
}

}  // namespace dominoes
