#include "SeatHand.h"

#include <QPainter>
#include <algorithm>

#include "TilePictures.h"

namespace dominoes {

namespace {
// The room between two tiles at their full pitch, as a share of a tile's width.
constexpr double kGap = 0.2;
}  // namespace

SeatHand::SeatHand(TilePictures& pictures, Lie lie, QWidget* parent)
    : QWidget(parent), pictures_(pictures), lie_(lie) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SeatHand::SetTiles(std::vector<Held> tiles) {
    if (tiles == tiles_) return;
    tiles_ = std::move(tiles);
    update();
}

QRect SeatHand::TileRect(int index, int count) const {
    if (count <= 0 || index < 0 || index >= count) return QRect();
    const bool row = lie_ == Lie::Row;
    // Across the line of tiles, a tile fills the box; along it, a face is half as long and a
    // back (drawn square, as the face-down tiles of the deal) as long.
    const int thick = row ? height() : width();
    const int length = row ? width() : height();
    const bool faces = std::any_of(tiles_.begin(), tiles_.end(), [](const Held& held) { return !held.picture.IsBack(); });
    const int breadth = std::max(1, faces ? thick / 2 : thick);
    const double pitch = std::min(breadth * (1.0 + kGap), count > 1 ? (length - breadth) / double(count - 1) : length);
    const double used = breadth + pitch * (count - 1);
    const int start = static_cast<int>((length - used) / 2 + pitch * index);
    return row ? QRect(start, 0, breadth, thick) : QRect(0, start, thick, breadth);
}

QRect SeatHand::SlotRect(int slot) const {
    const int count = static_cast<int>(tiles_.size());
    for (int i = 0; i < count; ++i) {
        if (tiles_[static_cast<std::size_t>(i)].slot == slot) return TileRect(i, count);
    }
    return QRect();
}

TilePicture SeatHand::Shown(const TilePicture& picture) const {
    if (lie_ == Lie::Row) return picture;
    if (const auto face = picture.FaceShown()) return TilePicture::Of(Face::Lying(face->Of()));
    return picture;
}

void SeatHand::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const qreal ratio = devicePixelRatioF();
    const int count = static_cast<int>(tiles_.size());
    for (int i = 0; i < count; ++i) {
        const QRect at = TileRect(i, count);
        const TilePicture picture = Shown(tiles_[static_cast<std::size_t>(i)].picture);
        if (!picture.IsBack() || lie_ == Lie::Row) {
            const QPixmap pixmap = pictures_.Picture(picture, at.size(), ratio);
            if (!pixmap.isNull()) painter.drawPixmap(at.topLeft(), pixmap);
            continue;
        }
        // A back lies across the column: drawn standing, then turned a quarter round.
        const QPixmap back = pictures_.Picture(picture, at.size().transposed(), ratio);
        if (back.isNull()) continue;
        painter.save();
        painter.translate(at.center() + QPointF(0.5, 0.5));
        painter.rotate(90);
        painter.drawPixmap(QPointF(-back.width() / (2 * ratio), -back.height() / (2 * ratio)), back);
        painter.restore();
    }
}

}  // namespace dominoes
