#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include "TilePicture.h"

namespace dominoes {

// The tiles drawn by the program itself, with the same routine that draws the picture files, so
// a drawn tile looks exactly like a loaded one: the face with its pips upright (first pip on
// top) or lying (first pip on the left), or the face-down side; in the standard look or in high
// contrast (black pips on white, a thick outline).
class TileDrawing {
public:
    // The picture drawn at a size in device pixels; a null image for no picture or an empty size.
    static QImage Draw(const TilePicture& picture, const QSize& pixels, bool highContrast = false);
    // The part of a box a picture fills: its own proportions (an upright tile twice as tall as
    // wide, a lying tile twice as wide as tall, the face-down side square), as large as fits,
    // centred.
    static QRect FitIn(const TilePicture& picture, const QRect& box);
    // The part of a tile's box inside its outline, where a mark drawn on it is seen.
    static QRect InsideOutline(const QRect& tile, bool highContrast);
};

}  // namespace dominoes
