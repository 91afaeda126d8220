#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include "TilePicture.h"

namespace dominoes {

// The tiles as the program draws them: the face with its pips upright (first pip on top) or
// lying (first pip on the left), or the face-down side; in the standard look or in high
// contrast (black pips on white, a thick outline); set apart from their neighbours by a thin
// margin, or flush with the picture's edges so that the tiles of a line butt against each other.
class TileDrawing {
public:
    struct Finish {
        bool highContrast = false;
        bool flush = false;
        // The face-down side shaped like a domino (twice as tall as wide) rather than square.
        bool dominoBack = false;
    };

    // The picture drawn at a size in device pixels; a null image for no picture or an empty size.
    static QImage Draw(const TilePicture& picture, const QSize& pixels, bool highContrast = false);
    static QImage Draw(const TilePicture& picture, const QSize& pixels, const Finish& finish);
    // The part of a box a picture fills: its own proportions (an upright tile twice as tall as
    // wide, a lying tile twice as wide as tall, the face-down side square or, when
    // `dominoBack`, shaped like an upright tile), as large as fits, centred.
    static QRect FitIn(const TilePicture& picture, const QRect& box, bool dominoBack = false);
    // The body of a tile drawn into `tile` (its outline and face): inside the clear margin that
    // tiles set apart keep round them, the whole of it for flush tiles.
    static QRect Body(const QRect& tile, bool flush);
    // How far in from each end of a face-up tile of that size no pip reaches, in whole pixels.
    static int PipFreeEnd(const TilePicture& picture, const QSize& tile, const Finish& finish);
};

}  // namespace dominoes
