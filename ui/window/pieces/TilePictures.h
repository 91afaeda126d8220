#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include "TilePicture.h"

namespace dominoes {

// The tile pictures, each read from the picture file named after what it shows ("65.ico",
// "56h.ico", "back.ico") in the working directory, else in the directory of the program, else in
// the installed data directory. A picture that is missing or unreadable is drawn instead, with
// the same look and orientation, so a tile never shows blank. The largest image of an icon file
// is used and every picture is rendered for the device pixel ratio of the screen, so tiles stay
// sharp on a 2x screen. In high contrast every picture is drawn in the high-contrast look, the
// picture files left aside.
class TilePictures {
public:
    TilePictures();
    explicit TilePictures(QStringList searchDirs);

    // A picture at a logical size; a null pixmap for no picture.
    QPixmap Picture(const TilePicture& picture, const QSize& size, qreal pixelRatio);
    // The face-down tile of the window's own resources (the face-down positions, the bone yard).
    QPixmap FaceDown(const QSize& size, qreal pixelRatio);

    // True when the picture comes from a file rather than from the drawing.
    bool FromFile(const TilePicture& picture);
    void SetHighContrast(bool on);
    bool HighContrast() const { return highContrast_; }
    static QStringList DefaultSearchDirs();
    const QStringList& SearchDirs() const { return dirs_; }

private:
    // The picture file's image, by the file's name; null when there is none.
    const QImage& Source(const QString& name);
    QString FindFile(const QString& name) const;
    QPixmap Render(const TilePicture& picture, const QSize& size, qreal pixelRatio, bool faceDown);

    QStringList dirs_;
    QHash<QString, QImage> sources_;
    QHash<QString, QPixmap> rendered_;
    bool highContrast_ = false;
};

}  // namespace dominoes
