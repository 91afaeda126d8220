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
    const QPixmap pixmap = content_ == Content::FaceDown
                               ? pictures_.FaceDown(size(), devicePixelRatioF())
                               : pictures_.Picture(picture_, size(), devicePixelRatioF());
    QPainter painter(this);
    if (!pixmap.isNull()) painter.drawPixmap(QPointF(0.0, 0.0), pixmap);
    if (mark_ != Mark::None && !picture_.Empty()) PaintMark(painter);
    if (!caption_.isEmpty() && !picture_.Empty()) PaintCaption(painter);
    if (hasFocus()) PaintFocus(painter);
}

void PictureBox::PaintMark(QPainter& painter) const {
    // The outline follows the tile's own shape, inside the box; high contrast doubles its weight
    // and draws it inside the tile's heavy black outline, on the white face.
    const int unit = std::max(1, width() / 40) * (highContrast_ ? 2 : 1);
    QRect tile = TileDrawing::FitIn(picture_, rect());
    if (highContrast_) tile = TileDrawing::InsideOutline(tile, true);
    tile.adjust(unit, unit, -unit, -unit);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    const bool raised = mark_ == Mark::Raised;
    painter.setPen(QPen(Qt::white, (raised ? 3 : 2) * unit + 2));
    painter.drawRoundedRect(tile, 2 * unit, 2 * unit);
    const QColor ink = highContrast_ ? QColor(Qt::black) : QColor(0x10, 0x10, 0x40);
    painter.setPen(QPen(ink, (raised ? 3 : 1) * unit, raised ? Qt::SolidLine : Qt::DashLine));
    painter.drawRoundedRect(tile, 2 * unit, 2 * unit);
}

// The caption on a small plate across the foot of the tile, dark on white (black in high
// contrast), so that it reads over the pips.
void PictureBox::PaintCaption(QPainter& painter) const {
    const QRect tile = TileDrawing::FitIn(picture_, rect());
    QFont small = font();
    small.setBold(true);
    small.setPixelSize(std::max(8, std::min(tile.width() / 4, tile.height() / 6)));
    painter.setFont(small);
    const QFontMetrics metrics(small);
    const int pad = std::max(1, metrics.height() / 6);
    QRect plate(0, 0, std::min(tile.width(), metrics.horizontalAdvance(caption_) + 4 * pad),
                metrics.height() + pad);
    plate.moveCenter(QPoint(tile.center().x(), tile.bottom() - pad - plate.height() / 2));
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor ink = highContrast_ ? QColor(Qt::black) : QColor(0x10, 0x10, 0x40);
    painter.setPen(QPen(ink, 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(plate, pad * 2, pad * 2);
    painter.drawText(plate, Qt::AlignCenter, caption_);
}

// The keyboard focus: a square frame on the edge of the box, black over white so that it shows
// on any tile and any background, apart from the rounded marks on the tile itself.
void PictureBox::PaintFocus(QPainter& painter) const {
    const int line = std::max(2, width() / 16);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const QRect outer = rect().adjusted(line / 2, line / 2, -(line + 1) / 2, -(line + 1) / 2);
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
    const QPixmap pixmap = pictures_.Picture(picture_, size(), devicePixelRatioF());
    drag->setPixmap(pixmap);
    drag->setHotSpot(pressAt_);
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
