/*
 * Paints a seat's plate from stored state: the setters return early when nothing changed,
 * otherwise store the value and ask for a repaint, and paintEvent works everything else out
 * afresh. The sizes of pointer, frame, corners and focus ring are measured from the widget's font,
 * so SetFontPixels scales the whole plate. The geometry runs in one chain, from PlateRect through
 * FrameWidth and TextRoom to FittedFont, which painting and DrawnPixels share, so the size
 * reported is the size drawn.
 */
#include "SeatPlate.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace dominoes {

namespace {
// The panel behind a plate: the style's own, or on the classic table the desktop's buttons'.
QColor Panel(const TableLook& look) {
    // Read at each paint, so a changed desktop palette shows at the next repaint.
    return look.panel.value_or(QApplication::palette().color(QPalette::Button));
}
}  // namespace

SeatPlate::SeatPlate(Towards towards, QWidget* parent) : QWidget(parent), towards_(towards) {
    setFocusPolicy(Qt::StrongFocus);
    // The rounded corners and the pointer's strip stay unpainted, so what lies behind the widget
    // has to show through there.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void SeatPlate::SetLines(const QStringList& lines) {
    if (lines == lines_) return;
    lines_ = lines;
    update();
}

void SeatPlate::SetTurn(bool on) {
    if (on == turn_) return;
    turn_ = on;
    update();
}

void SeatPlate::SetLook(TableStyle style, bool highContrast) {
    if (style == style_ && highContrast == highContrast_) return;
    style_ = style;
    highContrast_ = highContrast;
    update();
}

void SeatPlate::SetFontPixels(int pixels) {
    QFont bold = font();
    bold.setBold(true);
    // Qt refuses a pixel size of zero or less, hence the floor of 1.
    bold.setPixelSize(std::max(1, pixels));
    if (bold != font()) setFont(bold);
}

QFont SeatPlate::FittedFont(const QRectF& room) const {
    QFont fitted = font();
    if (lines_.isEmpty()) return fitted;
    // Starting at 1 keeps the division below valid when every line is an empty string. All lines
    // are measured in the bold font, though only the first is drawn bold.
    int widest = 1;
    for (const QString& line : lines_) widest = std::max(widest, QFontMetrics(fitted).horizontalAdvance(line));
    const double across = room.width() / widest;
    const double down = room.height() / (QFontMetrics(fitted).height() * static_cast<double>(lines_.size()));
    const double shrink = std::min({1.0, across, down});
    // The tighter direction decides. For example, 20 px text 24 high, in two lines with the widest
    // 100, in a room of 80 by 30: across 0.8, down 30 / 48 = 0.625, so 12 px. The font must have
    // been set in pixels (SetFontPixels), since pixelSize() is -1 for one set in points.
    if (shrink < 1.0) fitted.setPixelSize(std::max(1, static_cast<int>(fitted.pixelSize() * shrink)));
    return fitted;
}

void SeatPlate::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The focus ring is drawn from hasFocus(), so it appears only with a repaint.
    update();
}

void SeatPlate::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

QRectF SeatPlate::PlateRect() const {
    // The pointer takes a strip on the side of the seat's tiles; the plate fills the rest.
    const int point = std::max(3, QFontMetrics(font()).height() / 3);
    // The strip is kept free whether or not it is the seat's turn, so the plate does not move when
    // the pointer comes and goes. With a font height of 18 the strip is 6, and a plate pointing up
    // starts at 7.5.
    QRectF plate = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    switch (towards_) {
        case Towards::Up: plate.setTop(plate.top() + point); break;
        case Towards::Down: plate.setBottom(plate.bottom() - point); break;
        case Towards::Left: plate.setLeft(plate.left() + point); break;
        case Towards::Right: plate.setRight(plate.right() - point); break;
    }
    return plate;
}

// At a font height of 18 the frame is 3 wide on the turn and 1 otherwise. TextRoom shrinks by it,
// so the same lines may be drawn smaller during the turn.
double SeatPlate::FrameWidth() const { return turn_ ? std::max(2.0, QFontMetrics(font()).height() / 6.0) : 1.0; }

QRectF SeatPlate::TextRoom() const {
    const double frame = FrameWidth();
    return PlateRect().adjusted(frame + 2, frame, -frame - 2, -frame);
}

void SeatPlate::paintEvent(QPaintEvent* /*event*/) {
    const TableLook& look = TableLook::Of(style_);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFontMetrics metrics(font());
    // The same formula as in PlateRect; the two have to change together, or the pointer no longer
    // matches its strip.
    const int point = std::max(3, metrics.height() / 3);
    const QRectF plate = PlateRect();
    const QColor ink = highContrast_ ? QColor(Qt::black) : look.text;
    // In high contrast the turn swaps black on white for white on black.
    const QColor fill = turn_ ? (highContrast_ ? QColor(Qt::black) : look.accent) : (highContrast_ ? QColor(Qt::white) : Panel(look));
    const QColor text = turn_ ? (highContrast_ ? QColor(Qt::white) : look.page) : (highContrast_ ? QColor(Qt::black) : look.text);
    const double frame = FrameWidth();
    const double corner = metrics.height() / 3.0;
    painter.setPen(QPen(turn_ ? (highContrast_ ? QColor(Qt::black) : look.markHalo) : ink, frame));
    painter.setBrush(fill);
    // A pen is centred on its path, so half the frame's width is taken off each side to keep the
    // frame inside the plate.
    painter.drawRoundedRect(plate.adjusted(frame / 2, frame / 2, -frame / 2, -frame / 2), corner, corner);
    if (turn_) {
        // The pointer: a small triangle from the plate's edge towards the seat's tiles.
        QPainterPath arrow;
        const QPointF c = plate.center();
        const double half = point * 1.2;
        switch (towards_) {
            case Towards::Up: arrow.addPolygon(QPolygonF({{c.x() - half, plate.top()}, {c.x() + half, plate.top()}, {c.x(), 0.0}})); break;
            case Towards::Down: arrow.addPolygon(QPolygonF({{c.x() - half, plate.bottom()}, {c.x() + half, plate.bottom()}, {c.x(), double(height())}})); break;
            case Towards::Left: arrow.addPolygon(QPolygonF({{plate.left(), c.y() - half}, {plate.left(), c.y() + half}, {0.0, c.y()}})); break;
            case Towards::Right: arrow.addPolygon(QPolygonF({{plate.right(), c.y() - half}, {plate.right(), c.y() + half}, {double(width()), c.y()}})); break;
        }
        painter.fillPath(arrow, fill);
    }
    painter.setPen(text);
    const QRectF room = TextRoom();
    const QFont fitted = FittedFont(room);
    const int lineHeight = QFontMetrics(fitted).height();
    // The block of lines is centred as a whole: two lines of 12 round a centre of 20 start at 8
    // and 20.
    double y = room.center().y() - lineHeight * static_cast<double>(lines_.size()) / 2.0;
    for (int i = 0; i < lines_.size(); ++i) {
        // The name in bold, the rest plain.
        QFont font = fitted;
        font.setBold(i == 0);
        painter.setFont(font);
        painter.drawText(QRectF(room.left(), y, room.width(), lineHeight), Qt::AlignCenter | Qt::TextSingleLine,
                         QFontMetrics(font).elidedText(lines_[i], Qt::ElideRight, static_cast<int>(room.width())));
        y += lineHeight;
    }
    if (hasFocus()) {
        // The keyboard focus: black over white round the plate, as on the tiles.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setBrush(Qt::NoBrush);
        // The white pen is two pixels wider than the black one drawn over it, so white shows
        // beside the black line.
        const int line = std::max(2, metrics.height() / 8);
        const QRect outer = rect().adjusted(line / 2, line / 2, -(line + 1) / 2, -(line + 1) / 2);
        painter.setPen(QPen(Qt::white, line + 2));
        painter.drawRect(outer);
        painter.setPen(QPen(Qt::black, line));
        painter.drawRect(outer);
    }
}

}  // namespace dominoes
