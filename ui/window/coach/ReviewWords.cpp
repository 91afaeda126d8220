/*
 * Turns a recorded move, or the Master's verdict on it, into translated sentences. Move goes by
 * which event the variant holds, then picks the wording by the seat that acted and by whether the
 * table has two seats or more. Opinion speaks only of the player's own plays that do not open the
 * board, and goes from waiting, to no opinion, to the chances and the cost. Both describe a laid
 * tile through Placed but hand it different boards: Move the one after the play, Opinion the one
 * before it.
 */
#include "ReviewWords.h"

#include <cmath>

#include "Ledger.h"
#include "words/NumberText.h"
#include "words/PlaceWords.h"
#include "words/SeatWords.h"
#include "words/TileWords.h"
#include "Seats.h"

namespace dominoes {

namespace {
// Points of chance, whole.
int Rounded(double points) { return static_cast<int>(std::lround(points)); }
}  // namespace

QString ReviewWords::Placed(const QString& tile, Board::Cell cell, std::optional<Board::Cell> against,
                            const TableState* table) {
    // Beside the tile it went against, as a player sees it, and by its cell, as the field's cells
    // are named to a screen reader.
    const std::optional<Face> under =
        against && table != nullptr ? table->board.FaceAt(against->column, against->row) : std::nullopt;
    // A face is found only when against is set, so *against is never read from an empty optional.
    // With no face, or no words from Beside, the cell alone tells the place.
    const QString beside =
        under ? PlaceWords::Beside(cell, *against, tr("the %1").arg(TileWords::Spoken(*under))) : QString();
    if (beside.isEmpty()) return tr("the %1 at column %2, row %3").arg(tile).arg(cell.column).arg(cell.row);
    return tr("the %1 %2 (column %3, row %4)").arg(tile, beside).arg(cell.column).arg(cell.row);
}

QString ReviewWords::Move(const RecordedMove& m) {
    // At a table of more seats every other seat is named; at two, "the computer".
    const TableState* table = m.after ? m.after.get() : m.before.get();
    // A move that carries neither table is worded as at a table of two.
    const Seating seating = table != nullptr ? table->Players : Seating::Two;
    const bool seated = seating != Seating::Two;
    if (const auto* laid = std::get_if<TileLaid>(&m.event)) {
        const bool you = laid->seat == Seat::Player;
        const QString tile = TileWords::Spoken(laid->tile);
        QString said;
        if (laid->opening) {
            said = you      ? tr("You open with the %1.").arg(tile)
                   : seated ? tr("%1 opens with the %2.").arg(SeatWords::Subject(laid->seat), tile)
                            : tr("The computer opens with the %1.").arg(tile);
        } else {
            // The neighbour comes from the table after the move, because the tile just laid has no
            // entry in the one before. Without that table or an entry at the cell, Placed falls
            // back to column and row.
            const LaidTile* entry = m.after ? Ledger::At(m.after->OpenEnds, laid->cell.column, laid->cell.row) : nullptr;
            const QString placed = Placed(tile, laid->cell, entry ? entry->against : std::nullopt, m.after.get());
            said = you      ? tr("You play %1.").arg(placed)
                   : seated ? tr("%1 plays %2.").arg(SeatWords::Subject(laid->seat), placed)
                            : tr("The computer plays %1.").arg(placed);
        }
        if (laid->points > 0) said += QLatin1Char(' ') + tr("Count points: %n.", nullptr, laid->points);
        return said;
    }
    if (const auto* drew = std::get_if<Outcome::Drew>(&m.event)) {
        // The player draws one tile a click; the computer's draws of a turn come together.
        if (drew->seat == Seat::Player) return tr("You draw from the bone yard.");
        return seated ? tr("%1 draws from the bone yard: %n drawn.", nullptr, drew->count).arg(SeatWords::Subject(drew->seat))
                      : tr("The computer draws from the bone yard: %n drawn.", nullptr, drew->count);
    }
    if (const auto* passed = std::get_if<Outcome::Passed>(&m.event)) {
        if (passed->seat == Seat::Player) return tr("You pass.");
        return seated ? tr("%1 passes.").arg(SeatWords::Subject(passed->seat)) : tr("The computer passes.");
    }
    // Whatever was not handled above has to be a MatchEnded, or std::get throws; a new kind of
    // event needs its branch before this line.
    const auto& ended = std::get<MatchEnded>(m.event);
    // Tested first, since everything below reads *ended.winner.
    if (!ended.winner) return tr("The match ends blocked, with equal pips: nobody scores.");
    if (ended.seating != Seating::Two) {
        const int side = Seats::SideOf(ended.seating, *ended.winner);
        return SeatWords::WonMatch(ended.seating, side, ended.SideScore(side));
    }
    return *ended.winner == Seat::Player
               ? tr("The match ends: you win it and score %n.", nullptr, ended.playerScore)
               : tr("The match ends: the computer wins it and scores %n.", nullptr, ended.computerScore);
}

QString ReviewWords::Opinion(const RecordedMove& move, bool judged, const std::optional<ai::PlayVerdict>& verdict) {
    const auto* laid = std::get_if<TileLaid>(&move.event);
    if (laid == nullptr || laid->seat != Seat::Player || laid->opening) return {};
    // An empty verdict can mean not weighed yet or weighed without a result; judged tells the two
    // apart, so it is asked first.
    if (!judged) return tr("The Master is weighing this play...");
    if (!verdict) return tr("The Master has no opinion of this play.");
    QString said = tr("Your chance to win the game: %1 with the best play, %2 with this one.")
                       .arg(NumberText::Percent(verdict->best), NumberText::Percent(verdict->made));
    // Returning here also keeps preferred from being read for a matched play; for any other play
    // it must be set.
    if (verdict->Matched()) return said + QLatin1Char(' ') + tr("The Master would play the same.");
    const LegalPlay& best = *verdict->preferred;
    // The preferred play was never laid, so its target is looked up on the board as it stood
    // before the move.
    said += QLatin1Char(' ') +
            tr("The Master would play %1.").arg(Placed(TileWords::Spoken(best.tile), best.cell, best.target, move.before.get()));
    switch (verdict->Marked()) {
        case ai::PlayVerdict::Mark::Blunder:
            // Halves round away from zero, so a loss of 12.5 is told as 13, and that whole number
            // also picks the plural form.
            said += QLatin1Char(' ') + tr("A blunder: it cost %n points of chance.", nullptr, Rounded(verdict->Lost()));
            break;
        case ai::PlayVerdict::Mark::Mistake:
            said += QLatin1Char(' ') + tr("A mistake: it cost %n points of chance.", nullptr, Rounded(verdict->Lost()));
            break;
        case ai::PlayVerdict::Mark::None:
            break;
    }
    return said;
}

}  // namespace dominoes
