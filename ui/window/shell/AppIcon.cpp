/*
 * Paints a separate picture for each listed pixel size and gathers them in one QIcon, so that a
 * small icon is drawn for its size and not shrunk from a large one.
 */
#include "AppIcon.h"

#include <QPainter>
#include <QPixmap>

#include "pieces/TileDrawing.h"

namespace dominoes {

QIcon AppIcon::Icon() {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        // A new pixmap's pixels are undefined; the corners outside the rounded ground stay
        // see-through.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x1b, 0x6b, 0x48));
        const double corner = side * 0.18;
        painter.drawRoundedRect(QRectF(0, 0, side, side), corner, corner);
        const TilePicture name = TilePicture::Of(Face{6, 6, false});
        // Whole-number margin: 1 pixel at side 16 or 24, 16 at 256.
        const QRect tile = TileDrawing::FitIn(
            name, QRect(0, 0, side, side).adjusted(side / 16, side / 16, -side / 16, -side / 16));
        painter.drawImage(tile.topLeft(), TileDrawing::Draw(name, tile.size()));
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace dominoes
