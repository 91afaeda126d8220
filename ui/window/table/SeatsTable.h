#pragma once

#include <QObject>
#include <array>
#include <vector>

#include "Options.h"
#include "pieces/TableStyle.h"
#include "pieces/TwipScale.h"

class QWidget;

namespace dominoes {

class ScoreBoard;
class SeatHand;
class SeatPlate;
class TilePictures;
struct TableState;

// What the table of three and four seats shows besides the controls it shares with the two-seat
// table: a plate for every seat (its name, team, count, pass, and the mark of the turn), the
// hands of the other seats face down (face up once a match is over), and the score board of the
// sides. It lives on the table surface, shown only while the table in play has more than two
// seats, and is laid out there by SeatsGeometry.
class SeatsTable : public QObject {
    Q_OBJECT

public:
    SeatsTable(QWidget& surface, TilePictures& pictures);

    // Shown at a table of more seats, hidden at two (each seat shown only where it sits).
    void Show(bool on);
    bool Shown() const { return shown_; }
    // The seats, the turn and the scores of a table.
    void Mirror(const TableState& state);
    // While a seat's move is shown, its plate carries the mark instead of the seat to play next;
    // until the table is mirrored again.
    void MarkMover(Seat seat);
    void Relayout(const TwipScale& scale, int fontPixels);
    void SetLook(TableStyle style, bool highContrast);

    SeatPlate* Plate(Seat seat) const { return plates_[Index(seat)]; }
    SeatHand* Hand(Seat seat) const { return hands_[Index(seat)]; }
    ScoreBoard* Board() const { return board_; }
    // What the keyboard reaches of it, in order: the plates in turn order from yours, then the
    // score board.
    std::vector<QWidget*> Reached() const;
    // Where a hand slot's tile of another seat is drawn now, in the surface's coordinates; null
    // for a slot it does not hold.
    QRect SlotRect(Seat seat, int slot) const;

private:
    static std::size_t Index(Seat seat) { return static_cast<std::size_t>(seat); }

    QWidget& surface_;
    std::array<SeatPlate*, 4> plates_{};
    std::array<SeatHand*, 4> hands_{};  // none for your own seat
    ScoreBoard* board_ = nullptr;
    Seating seating_ = Seating::Two;
    bool shown_ = false;
};

}  // namespace dominoes
