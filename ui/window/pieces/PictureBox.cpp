#include "PictureBox.h"

#include <QApplication>
#include <QDrag>
#include <QEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>
#include <QPainter>

#include "TileDrawing.h"
#include "TilePictures.h"

namespace dominoes {

PictureBox::PictureBox(TilePictures& pictures, Content content, QWidget* parent)
    : QWidget(parent), pictures_(pictures), content_(content) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureBox::SetPicture(const TilePicture& picture) {
    if (picture == picture_) return;
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (content_ == Content::Pile && pictures_.Look().dominoBacks) {
        PaintPile(painter);
    } else if (content_ != Content::Named) {
        const QPixmap back = pictures_.FaceDown(size(), devicePixelRatioF());
        if (!back.isNull()) painter.drawPixmap(QPointF(0.0, 0.0), back);
    } else if (!picture_.Empty()) {
        const bool plain = mark_ == Mark::None && caption_.isEmpty();
        if (plain) {
            const QPixmap pixmap = pictures_.Picture(picture_, size(), devicePixelRatioF());
            if (!pixmap.isNull()) painter.drawPixmap(QPointF(0.0, 0.0), pixmap);
        } else {
            const QRect tile = TileRect();
            const QPixmap pixmap = pictures_.Picture(picture_, tile.size(), devicePixelRatioF());
            if (!pixmap.isNull()) painter.drawPixmap(tile.topLeft(), pixmap);
        }
        // The focus frame lies under the marks and the chance's plate, which it may touch.
        if (hasFocus()) PaintFocus(painter);
        if (mark_ != Mark::None) PaintMark(painter);
        if (!caption_.isEmpty()) PaintCaption(painter);
        return;
    }
    if (hasFocus()) PaintFocus(painter);
}

TileDrawing::Finish PictureBox::Finish() const {
    TileDrawing::Finish finish;
    finish.highContrast = highContrast_;
    finish.flush = pictures_.Look().flushTiles;
    return finish;
}

int PictureBox::MarkRoom() const {
    if (mark_ == Mark::None || picture_.Empty()) return 0;
    // A pixel clear of the tile, then the line with a pixel of halo on either side of it.
    const int unit = std::max(1, width() / 40) * (highContrast_ ? 2 : 1);
    return (mark_ == Mark::Raised ? 2 : 1) * unit + 3;
}

QFont PictureBox::CaptionFont() const {
    const QRect whole = pictures_.FitIn(picture_, rect());
    QFont small = font();
    small.setBold(true);
    small.setPixelSize(std::max(8, std::min(whole.width() / 4, whole.height() / 6)));
    return small;
}

int PictureBox::PlateHeight() const {
    const QFontMetrics metrics(CaptionFont());
    return metrics.height() + std::max(1, metrics.height() / 6);
}

QRect PictureBox::TileRect() const {
    if (picture_.Empty()) return QRect();
    const int room = MarkRoom();
    QRect inner = rect().adjusted(room, room, -room, -room);
    if (caption_.isEmpty()) return pictures_.FitIn(picture_, inner);
    // The plate lies across the foot of the tile (and of its frame): over the end of the face
    // that no pip reaches, and below it.
    const int plate = PlateHeight();
    const QRect first = pictures_.FitIn(picture_, rect().adjusted(room, room, -room, -std::max(room, plate)));
    const int overlap = std::min(plate, TileDrawing::PipFreeEnd(picture_, first.size(), Finish()));
    inner.setBottom(std::max(inner.top(), rect().bottom() - std::max(room, plate - overlap)));
    return pictures_.FitIn(picture_, inner);
}

QRect PictureBox::CaptionRect() const {
    if (caption_.isEmpty() || picture_.Empty()) return QRect();
    const QRect tile = TileRect();
    const QFontMetrics metrics(CaptionFont());
    const int pad = std::max(1, metrics.height() / 6);
    const int height = PlateHeight();
    QRect plate(0, 0, std::min(width(), metrics.horizontalAdvance(caption_) + 4 * pad), height);
    plate.moveCenter(QPoint(tile.center().x(), 0));
    const int overlap = std::min(height, TileDrawing::PipFreeEnd(picture_, tile.size(), Finish()));
    plate.moveTop(tile.bottom() + 1 - overlap);
    if (plate.bottom() > rect().bottom()) plate.moveBottom(rect().bottom());
    if (plate.left() < 0) plate.moveLeft(0);
    if (plate.right() > rect().right()) plate.moveRight(rect().right());
    return plate;
}

void PictureBox::PaintMark(QPainter& painter) const {
    // A frame round the tile, outside it: a line over a halo of a pixel on either side, the
    // halo a pixel clear of the tile, so that it never covers the face, even where a tile fills
    // its picture to the edge. High contrast doubles its weight and draws it black.
    const int room = MarkRoom();
    const int line = room - 3;
    const QRect tile = TileRect();
    const double out = 2.0 + line / 2.0;
    const QRectF ring = QRectF(tile).adjusted(-out, -out, out, out);
    const double corner = std::min(tile.width(), tile.height()) * 0.14 + out;
    const TableLook& look = pictures_.Look();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    const bool raised = mark_ == Mark::Raised;
    painter.setPen(QPen(highContrast_ ? QColor(Qt::white) : look.markHalo, line + 2));
    painter.drawRoundedRect(ring, corner, corner);
    const QColor ink = highContrast_ ? QColor(Qt::black) : look.markInk;
    painter.setPen(QPen(ink, line, raised ? Qt::SolidLine : Qt::DashLine));
    painter.drawRoundedRect(ring, corner, corner);
}

// The caption on a small plate across the foot of the tile, dark on white (black in high
// contrast): over the end of the face that no pip reaches, and under the tile.
void PictureBox::PaintCaption(QPainter& painter) const {
    const QRect plate = CaptionRect();
    const QFontMetrics metrics(CaptionFont());
    const int pad = std::max(1, metrics.height() / 6);
    painter.setFont(CaptionFont());
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor ink = highContrast_ ? QColor(Qt::black) : QColor(0x10, 0x10, 0x40);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(Qt::white);
    // Its border is drawn inside the plate, so that nothing of it falls beyond.
    painter.drawRoundedRect(QRectF(plate).adjusted(0.5, 0.5, -0.5, -0.5), pad * 2, pad * 2);
    painter.drawText(plate, Qt::AlignCenter, caption_);
}

// The bone yard on a dressed table: three face-down tiles lying loose side by side, the middle
// one over the others, a little higher, as a pile pushed aside on a real table looks.
void PictureBox::PaintPile(QPainter& painter) {
    const QRect one = pictures_.FitIn(TilePicture::Back(), rect());
    const int step = std::max(1, one.width() / 2);
    const int lift = std::max(1, one.height() / 12);
    const QSize size(one.width() * 9 / 10, one.height() - lift);
    const qreal ratio = devicePixelRatioF();
    const QPixmap back = pictures_.Picture(TilePicture::Back(), size, ratio);
    if (back.isNull()) return;
    const QPoint centre(width() / 2 - size.width() / 2, one.top() + lift);
    for (const QPoint at : {centre - QPoint(step, 0), centre + QPoint(step, 0), centre - QPoint(0, lift)}) {
        painter.drawPixmap(at, back);
    }
}

QRect PictureBox::DrawnRect() const {
    if (content_ != Content::Named) return pictures_.FitIn(TilePicture::Back(), rect());
    return TileRect();
}

// The keyboard focus: a frame black over white so that it shows on any tile and any
// background, apart from the rounded marks on the tile itself. On the classic table it is square
// on the edge of the box; on a dressed table it goes round the tile itself (face-down tiles
// there are narrower than their boxes), and round the whole bone yard.
void PictureBox::PaintFocus(QPainter& painter) const {
    const int line = std::max(2, width() / 16);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    QRect outer = rect().adjusted(line / 2, line / 2, -(line + 1) / 2, -(line + 1) / 2);
    const QRect drawn = DrawnRect();
    if (pictures_.Look().tableDress && content_ != Content::Pile && !drawn.isNull()) {
        // Clear of the tile and of its mark's frame.
        const int gap = line / 2 + 2 + (content_ == Content::Named ? MarkRoom() : 0);
        outer = outer.intersected(drawn.adjusted(-gap, -gap, gap, gap));
    }
    painter.setPen(QPen(Qt::white, line + 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(outer);
    painter.setPen(QPen(Qt::black, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(outer);
}

void PictureBox::SetHighContrast(bool on) {
    if (on == highContrast_) return;
    highContrast_ = on;
    update();
}

void PictureBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void PictureBox::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void PictureBox::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    update();
}

void PictureBox::SetMark(Mark mark) {
    if (mark == mark_) return;
    mark_ = mark;
    update();
}

void PictureBox::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    emit hovered(true);
}

void PictureBox::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit hovered(false);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    pressAt_ = event->position().toPoint();
    event->accept();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!pressed_ || dragSlot_ == 0 || picture_.Empty()) return;
    if ((event->position().toPoint() - pressAt_).manhattanLength() < QApplication::startDragDistance()) return;
    // Moved far enough with the button down, the press picks the tile up: no click comes of it.
    pressed_ = false;
    auto* payload = new QMimeData;
    payload->setData(QLatin1String(kHandSlotMime), QByteArray::number(dragSlot_));
    auto* drag = new QDrag(this);
    drag->setMimeData(payload);
    // The tile alone is carried, nothing of the box round it (the window under a drag shows no
    // see-through parts on every desktop).
    const QRect tile = TileRect();
    drag->setPixmap(pictures_.Picture(picture_, tile.size(), devicePixelRatioF()));
    drag->setHotSpot(QPoint(std::clamp(pressAt_.x() - tile.left(), 0, tile.width() - 1),
                            std::clamp(pressAt_.y() - tile.top(), 0, tile.height() - 1)));
    emit dragStarted();
    drag->exec(Qt::MoveAction);
    emit dragEnded();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click: its first click has been reported already, and the
    // release that follows must not report another.
    pressed_ = false;
    event->accept();
}

}  // namespace dominoes
