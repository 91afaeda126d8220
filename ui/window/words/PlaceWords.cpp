/*
 * Turns the cell of a laid tile into words by finding its neighbour in the table's ledger and
 * comparing the two cells. Laid joins the steps: AgainstOf finds the neighbour, Beside names the
 * side, and the tile's name stands alone if either gives nothing.
 */
#include "PlaceWords.h"

#include <QCoreApplication>

#include "TableState.h"
#include "TileWords.h"

namespace dominoes {

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("PlaceWords", text); }
}  // namespace

// Ledger slots may be empty or lack a neighbour; those are passed over. A neighbour whose cell
// shows no face on the board gives none.
std::optional<PlaceWords::Against> PlaceWords::AgainstOf(const TableState& state, Board::Cell cell) {
    for (const auto& entry : state.OpenEnds) {
        if (!entry || entry->cell != cell || !entry->against) continue;
        const std::optional<Face> face = state.board.FaceAt(entry->against->column, entry->against->row);
        if (!face) return std::nullopt;
        return Against{*entry->against, *face};
    }
    return std::nullopt;
}

// Columns grow to the right and rows downwards: column 5 against column 4 in the same row is "to
// the right of".
QString PlaceWords::Beside(Board::Cell cell, Board::Cell against, const QString& againstName) {
    const int across = cell.column - against.column;
    const int down = cell.row - against.row;
    if (across == 1 && down == 0) return Tr(QT_TRANSLATE_NOOP("PlaceWords", "to the right of %1")).arg(againstName);
    if (across == -1 && down == 0) return Tr(QT_TRANSLATE_NOOP("PlaceWords", "to the left of %1")).arg(againstName);
    if (across == 0 && down == -1) return Tr(QT_TRANSLATE_NOOP("PlaceWords", "above %1")).arg(againstName);
    if (across == 0 && down == 1) return Tr(QT_TRANSLATE_NOOP("PlaceWords", "below %1")).arg(againstName);
    return QString();
}

QString PlaceWords::Laid(const TileLaid& laid, const TableState& state) {
    const QString tile = TileWords::Short(laid.tile);
    const auto against = AgainstOf(state, laid.cell);
    if (!against) return tile;
    const QString beside = Beside(laid.cell, against->cell, TileWords::Short(against->face));
    return beside.isEmpty() ? tile : tile + QLatin1Char(' ') + beside;
}

}  // namespace dominoes
