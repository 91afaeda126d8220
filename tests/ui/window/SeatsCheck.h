#pragma once

#include <QStringList>

namespace dominoes {

class TableSurface;
class TableWindow;
struct TableState;

// Every difference between what a table of three or four seats shows and the table state: each
// seat's plate and count, the other hands (face down, face up at a match's end), whose turn is
// marked, the score board's rows, and the check mark of Options, Players. Empty at two seats.
QStringList SeatsDifferences(const TableWindow& window, const TableState& table);

}  // namespace dominoes
