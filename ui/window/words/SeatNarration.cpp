/*
 * Collects the moves of one click as a list and later turns them into sentences. The events Drew,
 * Laid and Passed go through Open, which decides whether an event continues the last move or
 * starts another. Sentences then words the list against a table state, with a shown and a spoken
 * text for each move. The static functions keep no state: they word the end of a match or game
 * from the event or table they are given.
 */
#include "SeatNarration.h"

#include <QCoreApplication>
#include <QStringList>

#include "NumberText.h"
#include "PlaceWords.h"
#include "SeatWords.h"
#include "Seats.h"
#include "TableState.h"
#include "TileWords.h"

namespace dominoes {

// Only the last move can still be open. Left drawing 2 and then laying a tile is one move; a
// further draw by Left starts a second, since a tile or a pass closes a move. The reference
// returned holds only until the next move is added.
SeatNarration::Move& SeatNarration::Open(Seat seat) {
    if (moves_.empty() || moves_.back().seat != seat || moves_.back().Done()) moves_.push_back(Move{seat, 0, std::nullopt, false, false});
    return moves_.back();
}

void SeatNarration::Drew(Seat seat, int count) { Open(seat).draws += count; }

void SeatNarration::Laid(const TileLaid& laid) { Open(laid.seat).laid = laid; }

void SeatNarration::Passed(Seat seat) { Open(seat).passed = true; }

// The search runs from the newest move back, because a seat may pass more than once in a click.
// The pass must already be recorded through Passed; otherwise nothing is marked.
void SeatNarration::PassTold(Seat seat) {
    for (auto move = moves_.rbegin(); move != moves_.rend(); ++move) {
        if (move->seat == seat && move->passed) {
            move->passTold = true;
            return;
        }
    }
}

// A pass after 2 draws that a box told is shown as "Left drew 2 dominoes and passed." but spoken
// as "Left drew 2 dominoes."; without draws the spoken text is empty.
std::vector<SeatNarration::Said> SeatNarration::Sentences(const TableState& state) const {
    std::vector<Said> said;
    for (const Move& move : moves_) {
        const QString laid = move.laid ? PlaceWords::Laid(*move.laid, state) : QString();
        const int points = move.laid ? move.laid->points : 0;
        const QString shown = SeatWords::Move(move.seat, move.draws, laid, points, move.passed);
        if (shown.isEmpty()) continue;
        // A box said that the seat passes: a reader hears of its draws alone, if any.
        const QString spoken = !move.passTold ? shown
                               : move.draws > 0 ? SeatWords::Move(move.seat, move.draws, QString(), 0, false)
                                                : QString();
        said.push_back(Said{shown, spoken});
    }
    return said;
}

QString SeatNarration::MatchSentence(const MatchEnded& ended) {
    if (!ended.winner) {
        return QCoreApplication::translate("StatusNarrator", "The match is blocked and nobody scores.");
    }
    // The winner is a seat, while scores are kept by side, so the seat is mapped to its side
    // before the score is read.
    const int side = Seats::SideOf(ended.seating, *ended.winner);
    return SeatWords::WonMatch(ended.seating, side, ended.SideScore(side));
}

QString SeatNarration::ScoreSentence(const MatchEnded& ended) {
    if (!ended.winner) return MatchSentence(ended);
    const int side = Seats::SideOf(ended.seating, *ended.winner);
    return SeatWords::Scores(ended.seating, side, ended.SideScore(side));
}

QString SeatNarration::HeldSentences(const TableState& state) {
    QStringList sentences;
    const std::span<const Seat> seats = state.SeatsInPlay();
    // The first seat in play is skipped as the player's own and added again at the end. The list
    // of seats must therefore not be empty and must start with the player.
    std::vector<Seat> order(seats.begin() + 1, seats.end());
    order.push_back(Seat::Player);
    for (const Seat seat : order) {
        QStringList tiles;
        int pips = 0;
        for (const auto& tile : state.Of(seat).Hand) {
            if (!tile) continue;
            tiles << TileWords::Short(*tile);
            pips += tile->Pips();
        }
        if (tiles.isEmpty()) continue;  // the seat that went out
        const QString list = NumberText::Locale().createSeparatedList(tiles);
        if (seat == Seat::Player) {
            // The translation puts the pips in for "%n" first, then arg() fills in the list of
            // tiles. A hand of 0-0 alone gives 0 pips and takes the plural wording.
            sentences << (pips == 1 ? QCoreApplication::translate("StatusNarrator", "You held %1 (1 pip).")
                                    : QCoreApplication::translate("StatusNarrator", "You held %1 (%n pips).", nullptr, pips))
                             .arg(list);
        } else {
            sentences << SeatWords::Held(seat, list, pips);
        }
    }
    return sentences.join(QLatin1Char(' '));
}

// Without a winner the highest total of all sides is the one named in the tie.
QString SeatNarration::GameSentence(const GameEnded& ended) {
    if (!ended.winner) {
        int top = 0;
        for (int side = 0; side < Seats::Sides(ended.seating); ++side) top = std::max(top, ended.SideTotal(side));
        return QCoreApplication::translate("StatusNarrator", "The game is a tie at %1 points.").arg(top);
    }
    const int side = Seats::SideOf(ended.seating, *ended.winner);
    return SeatWords::WonGame(ended.seating, side, ended.SideTotal(side));
}

}  // namespace dominoes
