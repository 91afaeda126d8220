#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace dominoes {

// The tile pictures drawn by the program itself, with the same routine that draws the picture
// files, so a drawn tile looks exactly like a loaded one: the face with its pips upright (first
// pip on top) or lying (first pip on the left), or the face-down side; in the standard look or
// in high contrast (black pips on white, a thick outline).
class TileDrawing {
public:
    // The picture of a file name ("65.ico", "56h.ico", "back.ico" in any case) drawn at a size
    // in device pixels; a null image for a name that names no picture or an empty size.
    static QImage Draw(const QString& name, const QSize& pixels, bool highContrast = false);
    // The part of a box a picture of this name fills: its own proportions (an upright tile
    // twice as tall as wide, a lying tile twice as wide as tall, the face-down side square), as
    // large as fits, centred.
    static QRect FitIn(const QString& name, const QRect& box);
    // The part of a tile's box inside its outline, where a mark drawn on it is seen.
    static QRect InsideOutline(const QRect& tile, bool highContrast);
    // Whether a name is one of the 99 picture names.
    static bool IsPictureName(const QString& name);
    // The picture name of a face: "ab.ico" upright, "abh.ico" lying.
    static QString FaceName(int first, int second, bool lying);
};

}  // namespace dominoes
