/*
 * Compares what a table window shows at three or four seats with a given table state and returns
 * one phrase for each mismatch. The checks run from the menu and the layout over the seats to the
 * score board, and they read the widgets without clicking or changing them. The state comes from
 * the caller: TableDriver::Differences passes the one the window is meant to show, which behind a
 * message box need not be the game's current one.
 */
#include "SeatsCheck.h"

#include <QAction>

#include "Seats.h"
#include "TableState.h"
#include "TableDriver.h"
#include "pieces/ScoreBoard.h"
#include "pieces/SeatHand.h"
#include "pieces/SeatPlate.h"
#include "table/PlayersMenu.h"
#include "table/SeatsTable.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "words/SeatWords.h"

namespace dominoes {

QStringList SeatsDifferences(const TableWindow& window, const TableState& table) {
    QStringList out;
    // The menu is held against options.seating and the layout below against Players: two separate
    // values of the state.
    QAction* entry = window.Players()->Action(table.options.seating);
    if (entry == nullptr || !entry->isChecked()) out << QStringLiteral("Options, Players does not check the seating");
    const TableSurface& surface = *window.Surface();
    if (surface.Seated() != (table.Players != Seating::Two)) out << QStringLiteral("the table is laid out for another seating");
    // Without the seats' layout there are no plates, hands or rows to read, so the result holds at
    // most the two differences above.
    if (!surface.Seated()) return out;
    const SeatsTable& seats = *surface.SeatsView();
    // No plate may be marked while tiles are picked, while the field is hidden or once the other
    // hands lie face up, whatever ToMove says.
    const bool playing = !table.Picking && table.FieldShown && !table.ComputerHandShown;
    for (const Seat seat : {Seat::Player, Seat::Computer, Seat::Across, Seat::Left}) {
        const QString name = SeatWords::Name(seat);
        SeatPlate* plate = seats.Plate(seat);
        if (!Seats::Seated(table.Players, seat)) {
            if (plate->isVisible()) out << name + QStringLiteral(" has a plate but no seat");
            continue;
        }
        if (!plate->isVisible()) out << name + QStringLiteral("'s plate is hidden");
        const int held = table.TilesHeld(seat);
        if (!plate->Lines().contains(SeatWords::Tiles(held))) {
            out << name + QStringLiteral("'s plate reads '%1', not %2 tiles").arg(plate->Lines().join(QLatin1Char('/'))).arg(held);
        }
        if (plate->Turn() != (playing && table.ToMove == seat)) {
            out << name + (plate->Turn() ? QStringLiteral(" is marked to play") : QStringLiteral(" is not marked to play"));
        }
        // The player's own tiles are not in a SeatHand here; TableDriver::Differences compares
        // them through the imgP pictures.
        if (seat == Seat::Player) continue;
        const SeatHand* hand = seats.Hand(seat);
        if (static_cast<int>(hand->Tiles().size()) != held) {
            out << name + QStringLiteral("'s hand shows %1 tiles, not %2").arg(hand->Tiles().size()).arg(held);
        }
        for (const SeatHand::Held& tile : hand->Tiles()) {
            // The slot is an index into the seat's hand in the state. An empty slot must show no
            // picture, a filled one its face once ComputerHandShown is set and the back before
            // that.
            const auto& kept = table.Of(seat).Hand[static_cast<std::size_t>(tile.slot)];
            const TilePicture expected = !kept ? TilePicture() : table.ComputerHandShown ? TilePicture::Of(*kept) : TilePicture::Back();
            if (tile.picture != expected) {
                out << name + QStringLiteral(" slot %1 shows '%2', not '%3'").arg(tile.slot).arg(Named(tile.picture), Named(expected));
            }
        }
    }
    const ScoreBoard& board = *seats.Board();
    if (board.isVisible() != table.ScoresShown) out << QStringLiteral("the score board is shown out of time");
    const int sides = Seats::Sides(table.Players);
    if (static_cast<int>(board.Rows().size()) != sides) out << QStringLiteral("the score board has %1 rows").arg(board.Rows().size());
    // Bounded by both counts, so a board with too few rows is reported above and not read past its
    // end: with 3 sides and 2 rows, only rows 0 and 1 are compared.
    for (int side = 0; side < sides && side < static_cast<int>(board.Rows().size()); ++side) {
        const Side& scores = table.SideOf(Seats::LeadOf(table.Players, side));
        const ScoreBoard::Row& row = board.Rows()[static_cast<std::size_t>(side)];
        const int match = table.MatchScored ? scores.MatchScore : scores.CountPoints;
        if (row.side != SeatWords::SideName(table.Players, side) || row.match != QString::number(match) ||
            row.total != QString::number(scores.TotalScore)) {
            out << QStringLiteral("score row %1 reads %2 %3 %4, not %5 %6").arg(side).arg(row.side, row.match, row.total)
                       .arg(match).arg(scores.TotalScore);
        }
    }
    return out;
}

}  // namespace dominoes
