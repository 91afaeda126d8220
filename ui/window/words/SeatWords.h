#pragma once

#include <QString>

#include "Options.h"

namespace dominoes {

// The words of a table of more than two seats: the seats' names on the table and as the
// subject of a sentence ("Right", "Der Spieler rechts"), the sides of the score board ("You",
// "Your team"), the tables of Options, Players, a hand's count, and the sentences of the status
// line that tell each seat's move, the end of a match and of a game by side.
class SeatWords {
public:
    // The seat's name on its plate: "You", "Right", "Across", "Left".
    static QString Name(Seat seat);
    // The seat as the subject of a sentence of the status line: "Right laid 6-4."
    static QString Subject(Seat seat);
    // What the plate says of a seat's side: "your partner" for Across in Partners, "other team"
    // for Right and Left there; empty at a table where each plays for himself.
    static QString Team(Seating seating, Seat seat);
    // A side's name on the score board: a seat's name, or in Partners "Your team" and "Other team".
    static QString SideName(Seating seating, int side);
    // The side as the subject of a sentence: "Your team", "The other team", or a seat's subject.
    static QString SideSubject(Seating seating, int side);

    // An entry of Options, Players as the table line names the table: "Partners".
    static QString TableName(Seating seating);
    // What the status line says when Options, Players is chosen: when the table it names sits.
    static QString PlayersNotice(Seating chosen, Seating inPlay);

    // A hand's count on its plate: "5 dominoes", "1 domino", "no dominoes".
    static QString Tiles(int count);
    // The plate told to a screen reader: "Right, other team: 5 dominoes, passed, to play".
    static QString Plate(Seating seating, Seat seat, int tiles, bool passed, bool toMove);
    // The words on a plate beside the count.
    static QString Passed();
    static QString ToPlay();
    static QString YourTurn();

    // A computer seat's move: `draws` tiles drawn, then the tile laid (`laid`: "6-4 to the left
    // of 4-1", empty for none) with its points, or the pass when `passed`. Empty for nothing.
    static QString Move(Seat seat, int draws, const QString& laid, int points, bool passed);
    // What a seat held at a match's end: "Right held 6-6 and 2-1 (15 pips)."
    static QString Held(Seat seat, const QString& tiles, int pips);
    // The match won by a side, with its score; its score alone (a box named the winner).
    static QString WonMatch(Seating seating, int side, int score);
    static QString Scores(Seating seating, int side, int score);
    // The game won by a side, with its total.
    static QString WonGame(Seating seating, int side, int total);

    // The score board's headings and its words for a screen reader.
    static QString MatchHeading();
    static QString TotalHeading();
    static QString ScoreBoard(const QString& rows);
    static QString ScoreRow(const QString& side, int match, int total);
};

}  // namespace dominoes
