/*
 * Shows one tile picture, or the face-down picture, scaled to the widget, and reports clicks and
 * hovering. SetPicture and SetMark only store a value and ask for a repaint; paintEvent draws from
 * what is stored. A click needs a left press and a left release inside the box, joined by
 * pressed_.
 */
#include "PictureBox.h"

#include <QEnterEvent>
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

void PictureBox::SetPicture(const QString& name) {
    if (name == picture_) return;
    picture_ = name;
    update();
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    const QPixmap pixmap = content_ == Content::FaceDown
                               ? pictures_.FaceDown(size(), devicePixelRatioF())
                               : pictures_.Picture(picture_, size(), devicePixelRatioF());
    if (pixmap.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(QPointF(0.0, 0.0), pixmap);
    if (mark_ == Mark::None || picture_.isEmpty()) return;
    // The outline follows the tile's own shape, inside the box.
    const int unit = std::max(1, width() / 40);
    // The tile is drawn in by one unit on each side. A box 120 wide has a unit of 3, one under 80
    // wide a unit of 1.
    const QRect tile = TileDrawing::FitIn(picture_, rect()).adjusted(unit, unit, -unit, -unit);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    const bool raised = mark_ == Mark::Raised;
    // The white line is wider than the dark one drawn over it, so an edge shows on dark and light
    // tiles alike: with a unit of 1, 5 under 3 for a raised tile and 4 under 1 for a playable one.
    painter.setPen(QPen(Qt::white, (raised ? 3 : 2) * unit + 2));
    painter.drawRoundedRect(tile, 2 * unit, 2 * unit);
    painter.setPen(QPen(QColor(0x10, 0x10, 0x40), (raised ? 3 : 1) * unit,
                        raised ? Qt::SolidLine : Qt::DashLine));
    painter.drawRoundedRect(tile, 2 * unit, 2 * unit);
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
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the box cancels the click.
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
