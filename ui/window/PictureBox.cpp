#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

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
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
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
