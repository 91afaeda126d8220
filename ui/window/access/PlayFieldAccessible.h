#pragma once

#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QHash>

namespace dominoes {

class PlayFieldView;

// What a screen reader sees of the play field: a table of 56 rows and 56 columns whose cells
// are named after what they hold ("Column 20, row 28: six four, lying, open on one end"), so
// that a reader can look through it by rows and columns and press a cell. The focus stays on
// the field itself: its description is the cell under the keyboard cursor, which the table
// window's announcer tells as the cursor moves (a focused cell would have its whole row read
// each time the row changes). Cells are made when first asked for and kept as long as the field.
class PlayFieldAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit PlayFieldAccessible(PlayFieldView* view);
    ~PlayFieldAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

    // The table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int /*column*/) const override { return false; }
    bool isRowSelected(int /*row*/) const override { return false; }
    bool selectRow(int /*row*/) override { return false; }
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int /*row*/) override { return false; }
    bool unselectColumn(int /*column*/) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

private:
    PlayFieldView* View() const;

    mutable QHash<int, QAccessible::Id> cells_;
};

}  // namespace dominoes
