#pragma once

#include <QStringList>
#include <QWidget>

#include "TableStyle.h"

namespace dominoes {

// The name plate of a seat at a table of more than two: its name (with its team in Partners),
// its count of tiles, whether it has passed, and, while the seat is to play or its move is
// being shown, the mark of the turn: the plate filled in the table's accent colour and framed
// thick, with a pointer towards the seat's tiles, so that whose turn it is never rests on colour alone.
// The keyboard reaches it; a screen reader reads its name (set by whoever fills it in).
class SeatPlate : public QWidget {
    Q_OBJECT

public:
    // Where the seat's tiles lie from the plate, for its pointer.
    enum class Towards { Up, Down, Left, Right };

    SeatPlate(Towards towards, QWidget* parent = nullptr);

    // The lines it shows: the name first (bold), and under it the seat's team, its count and
    // whether it passed. They are drawn smaller rather than cut off.
    void SetLines(const QStringList& lines);
    const QStringList& Lines() const { return lines_; }
    void SetTurn(bool on);
    bool Turn() const { return turn_; }
    void SetLook(TableStyle style, bool highContrast);
    // Pixels of its text (the table's font at its scale).
    void SetFontPixels(int pixels);
    // Pixels its lines are drawn at, shrunk where the widest would not fit the plate.
    int DrawnPixels() const { return FittedFont(TextRoom()).pixelSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The plate drawn (all but the pointer's strip), the width of its frame, the room inside.
    QRectF PlateRect() const;
    double FrameWidth() const;
    QRectF TextRoom() const;
    // The font its lines fit in the plate with, at most the size set.
    QFont FittedFont(const QRectF& room) const;

    QStringList lines_;
    bool turn_ = false;
    TableStyle style_ = TableStyle::Classic;
    bool highContrast_ = false;
    Towards towards_;
};

}  // namespace dominoes
