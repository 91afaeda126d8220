/*
 * Maps seats, sides and tables to translated words and builds whole sentences from them. Teams
 * decides the wording throughout: in a team game a side is named as a team, otherwise by its lead
 * seat. Names for plates and subjects for sentences are kept apart, since a language may need
 * different words for them. The sentence functions choose a complete pattern for each case instead
 * of joining fragments, so that a translator can order the words freely.
 */
#include "SeatWords.h"

#include <QCoreApplication>

#include "Seats.h"

namespace dominoes {

namespace {
QString Tr(const char* text, int n = -1) { return QCoreApplication::translate("SeatWords", text, nullptr, n); }

// The seat of a side that names it: the side's lead (Seats::LeadOf).
Seat Lead(Seating seating, int side) { return Seats::LeadOf(seating, side); }
// Whether the sides are teams is read from the seating's entry in Seats, so the functions below
// need not test for Partners by name.
bool Teams(Seating seating) { return Seats::Of(seating).teams; }
}  // namespace

// The third argument tells translators apart two uses of the same English word. Without it "Right"
// on a plate and "Right" as a subject would share one translation.
QString SeatWords::Name(Seat seat) {
    switch (seat) {
        case Seat::Player: return QCoreApplication::translate("SeatWords", "You", "a seat's name on its plate");
        case Seat::Computer: return QCoreApplication::translate("SeatWords", "Right", "a seat's name on its plate");
        case Seat::Across: return QCoreApplication::translate("SeatWords", "Across", "a seat's name on its plate");
        case Seat::Left: return QCoreApplication::translate("SeatWords", "Left", "a seat's name on its plate");
    }
    return QString();
}

// Same English words as Name, but looked up under another note, so changing either note loses the
// translations made for it.
QString SeatWords::Subject(Seat seat) {
    switch (seat) {
        case Seat::Player: return QCoreApplication::translate("SeatWords", "You", "the subject of a sentence");
        case Seat::Computer: return QCoreApplication::translate("SeatWords", "Right", "the subject of a sentence");
        case Seat::Across: return QCoreApplication::translate("SeatWords", "Across", "the subject of a sentence");
        case Seat::Left: return QCoreApplication::translate("SeatWords", "Left", "the subject of a sentence");
    }
    return QString();
}

// The player's own plate carries no team. Across is the partner, which leaves the two remaining
// seats as the other team.
QString SeatWords::Team(Seating seating, Seat seat) {
    if (!Teams(seating) || seat == Seat::Player) return QString();
    return seat == Seat::Across ? Tr(QT_TRANSLATE_NOOP("SeatWords", "your partner"))
                                : Tr(QT_TRANSLATE_NOOP("SeatWords", "other team"));
}

// In a team game side 0 is the player's team and any other number the other one. Without teams the
// side goes by the name of its lead seat.
QString SeatWords::SideName(Seating seating, int side) {
    if (Teams(seating)) {
        return side == 0 ? Tr(QT_TRANSLATE_NOOP("SeatWords", "Your team")) : Tr(QT_TRANSLATE_NOOP("SeatWords", "Other team"));
    }
    return Name(Lead(seating, side));
}

// Differs from SideName in using the words for the subject of a sentence: "The other team" instead
// of "Other team".
QString SeatWords::SideSubject(Seating seating, int side) {
    if (Teams(seating)) {
        return side == 0 ? Tr(QT_TRANSLATE_NOOP("SeatWords", "Your team")) : Tr(QT_TRANSLATE_NOOP("SeatWords", "The other team"));
    }
    return Subject(Lead(seating, side));
}

QString SeatWords::TableName(Seating seating) {
    switch (seating) {
        case Seating::Two: return Tr(QT_TRANSLATE_NOOP("SeatWords", "Two players"));
        case Seating::Three: return Tr(QT_TRANSLATE_NOOP("SeatWords", "Three players"));
        case Seating::Four: return Tr(QT_TRANSLATE_NOOP("SeatWords", "Four players"));
        case Seating::Partners: return Tr(QT_TRANSLATE_NOOP("SeatWords", "Partners"));
    }
    return QString();
}

// Choosing the table already in play gets a different answer, since nothing will change with the
// next game.
QString SeatWords::PlayersNotice(Seating chosen, Seating inPlay) {
    if (chosen == inPlay) return Tr(QT_TRANSLATE_NOOP("SeatWords", "%1, as at the table now.")).arg(TableName(chosen));
    // The table in play is unchanged until then.
    return Tr(QT_TRANSLATE_NOOP("SeatWords", "%1 from the next new game; this game goes on as it is."))
        .arg(TableName(chosen));
}

QString SeatWords::Tiles(int count) {
    if (count == 0) return Tr(QT_TRANSLATE_NOOP("SeatWords", "no dominoes"));
    // One tile has words of its own: the sources are English, which has no plural forms file.
    if (count == 1) return Tr(QT_TRANSLATE_NOOP("SeatWords", "1 domino"));
    return Tr(QT_TRANSLATE_N_NOOP("SeatWords", "%n dominoes"), count);
}

QString SeatWords::Passed() { return Tr(QT_TRANSLATE_NOOP("SeatWords", "passed")); }
QString SeatWords::ToPlay() { return Tr(QT_TRANSLATE_NOOP("SeatWords", "to play")); }
QString SeatWords::YourTurn() { return Tr(QT_TRANSLATE_NOOP("SeatWords", "your turn")); }

// The order of the parts is fixed: count, pass, turn. The player with 3 tiles to move gives "You:
// 3 dominoes, your turn"; another seat gets "to play" in that place.
QString SeatWords::Plate(Seating seating, Seat seat, int tiles, bool passed, bool toMove) {
    QString name = Name(seat);
    if (const QString team = Team(seating, seat); !team.isEmpty()) name += QStringLiteral(", ") + team;
    QStringList parts{Tiles(tiles)};
    if (passed) parts << Passed();
    if (toMove) parts << (seat == Seat::Player ? YourTurn() : ToPlay());
    return Tr(QT_TRANSLATE_NOOP("SeatWords", "%1: %2")).arg(name, parts.join(QStringLiteral(", ")));
}

// The pattern is chosen by the draws (1, more, none) and then by what followed them. A laid tile
// takes precedence over a pass, and points count only with a laid tile. For Right, 2 draws and
// "6-4" with 10 points give "Right drew 2 dominoes, laid 6-4 and scores 10."
QString SeatWords::Move(Seat seat, int draws, const QString& laid, int points, bool passed) {
    const QString who = Subject(seat);
    const bool lays = !laid.isEmpty();
    if (draws == 1) {
        // The two texts go in together as "%1" and "%2"; the next arg() then fills the lowest
        // marker left, "%3", with the points.
        if (lays && points > 0) return Tr(QT_TRANSLATE_NOOP("SeatWords", "%1 drew a domino, laid %2 and scores %3.")).arg(who, laid).arg(points);
        if (lays) return Tr(QT_TRANSLATE_NOOP("SeatWords", "%1 drew a domino and laid %2.")).arg(who, laid);
        if (passed) return Tr(QT_TRANSLATE_NOOP("SeatWords", "%1 drew a domino and passed.")).arg(who);
        return Tr(QT_TRANSLATE_NOOP("SeatWords", "%1 drew a domino.")).arg(who);
    }
    if (draws > 1) {
        if (lays && points > 0) {
            return Tr(QT_TRANSLATE_NOOP("SeatWords", "%1 drew %2 dominoes, laid %3 and scores %4.")).arg(who).arg(draws).arg(laid).arg(points);
        }
        if (lays) return Tr(QT_TRANSLATE_NOOP("SeatWords", "%1 drew %2 dominoes and laid %3.")).arg(who).arg(draws).arg(laid);
        if (passed) return Tr(QT_TRANSLATE_NOOP("SeatWords", "%1 drew %2 dominoes and passed.")).arg(who).arg(draws);
        return Tr(QT_TRANSLATE_NOOP("SeatWords", "%1 drew %2 dominoes.")).arg(who).arg(draws);
    }
    // Reached with no draws to tell. If the seat neither laid nor passed, the result is empty, and
    // SeatNarration leaves such a move out.
    if (lays && points > 0) return Tr(QT_TRANSLATE_NOOP("SeatWords", "%1 laid %2 and scores %3.")).arg(who, laid).arg(points);
    if (lays) return Tr(QT_TRANSLATE_NOOP("SeatWords", "%1 laid %2.")).arg(who, laid);
    if (passed) return Tr(QT_TRANSLATE_NOOP("SeatWords", "%1 passed.")).arg(who);
    return QString();
}

// One pip has its own sentence because the English sources have no plural forms to choose from.
// For other counts the translation fills "%n" before the seat and the tiles go in.
QString SeatWords::Held(Seat seat, const QString& tiles, int pips) {
    if (pips == 1) return Tr(QT_TRANSLATE_NOOP("SeatWords", "%1 held %2 (1 pip).")).arg(Subject(seat), tiles);
    return Tr(QT_TRANSLATE_N_NOOP("SeatWords", "%1 held %2 (%n pips)."), pips).arg(Subject(seat), tiles);
}

// Side 0 without teams is the player, who is addressed as "You" with a verb to match. "Your team"
// is side 0 as well, but takes the general pattern with "wins" in the third person.
QString SeatWords::WonMatch(Seating seating, int side, int score) {
    if (side == 0 && !Teams(seating)) return Tr(QT_TRANSLATE_NOOP("SeatWords", "You won the match and score %1.")).arg(score);
    return Tr(QT_TRANSLATE_NOOP("SeatWords", "%1 won the match and scores %2.")).arg(SideSubject(seating, side)).arg(score);
}

// Splits the cases as WonMatch does: "You score 15." for the player alone, "Your team scores 15."
// in a team game.
QString SeatWords::Scores(Seating seating, int side, int score) {
    if (side == 0 && !Teams(seating)) return Tr(QT_TRANSLATE_NOOP("SeatWords", "You score %1.")).arg(score);
    return Tr(QT_TRANSLATE_NOOP("SeatWords", "%1 scores %2.")).arg(SideSubject(seating, side)).arg(score);
}

// The same split again, here with the side's total for the game instead of the score of one match.
QString SeatWords::WonGame(Seating seating, int side, int total) {
    if (side == 0 && !Teams(seating)) return Tr(QT_TRANSLATE_NOOP("SeatWords", "You won the game with %1 points.")).arg(total);
    return Tr(QT_TRANSLATE_NOOP("SeatWords", "%1 won the game with %2 points.")).arg(SideSubject(seating, side)).arg(total);
}

QString SeatWords::MatchHeading() { return Tr(QT_TRANSLATE_NOOP("SeatWords", "Match")); }
QString SeatWords::TotalHeading() { return Tr(QT_TRANSLATE_NOOP("SeatWords", "Total")); }

// The rows arrive already joined; this only puts the heading before them in the language's own
// way.
QString SeatWords::ScoreBoard(const QString& rows) { return Tr(QT_TRANSLATE_NOOP("SeatWords", "Scores: %1")).arg(rows); }

// Each arg() fills the lowest marker left, so the order of the calls is the order side, match,
// total.
QString SeatWords::ScoreRow(const QString& side, int match, int total) {
    return Tr(QT_TRANSLATE_NOOP("SeatWords", "%1, match %2, total %3")).arg(side).arg(match).arg(total);
}

}  // namespace dominoes
