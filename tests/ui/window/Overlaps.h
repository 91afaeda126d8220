#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QWidget;

namespace dominoes {

class TableDriver;

// The pairs of shown controls of the table whose visible parts run into each other: a picture
// or a button its whole box, a label its text; and the widgets `more` (named) with their boxes.
QStringList Overlaps(const TableDriver& d, const std::vector<std::pair<QString, QWidget*>>& more = {});

}  // namespace dominoes
