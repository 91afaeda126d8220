#pragma once

#include <QHash>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include "TilePicture.h"
#include "TableStyle.h"

namespace dominoes {

// The tiles of the window, every one drawn by the program (TileDrawing) at its final size in
// device pixels, so tiles stay sharp on a 2x screen: no picture file is read. The pictures
// follow the table's style (tiles set apart or butting, square or domino-shaped backs) and high
// contrast. Each picture is drawn once for a size, a pixel ratio, a style and a look, and kept.
class TilePictures {
public:
    // A picture at a logical size, fitted into it; a null pixmap for no picture.
    QPixmap Picture(const TilePicture& picture, const QSize& size, qreal pixelRatio);
    // The face-down tile (the face-down positions, the bone yard), fitted into its size.
    QPixmap FaceDown(const QSize& size, qreal pixelRatio);
    // The part of a box that a picture drawn for it fills (the face-down side for a back).
    QRect FitIn(const TilePicture& picture, const QRect& box) const;

    void SetHighContrast(bool on);
    bool HighContrast() const { return highContrast_; }
    void SetStyle(TableStyle style);
    TableStyle Style() const { return style_; }
    const TableLook& Look() const { return TableLook::Of(style_); }

private:
    QPixmap Render(const TilePicture& picture, const QSize& size, qreal pixelRatio);

    QHash<QString, QPixmap> rendered_;
    bool highContrast_ = false;
    TableStyle style_ = TableStyle::Classic;
};

}  // namespace dominoes
