#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace dominoes {

// The tile pictures, read by file name ("65.ico", "56h.ico", "back.ico") from the working
// directory, else from the directory of the program, else from the installed data directory.
// A picture that is missing or unreadable is drawn instead, with the same look and orientation,
// so a tile never shows blank. The largest image of an icon file is used and every picture is
// rendered for the device pixel ratio of the screen, so tiles stay sharp on a 2x screen. In high
// contrast every picture is drawn in the high-contrast look, the picture files left aside.
class TilePictures {
public:
    TilePictures();
    explicit TilePictures(QStringList searchDirs);

    // The picture of a file name at a logical size; a null pixmap for an empty or unknown name.
    QPixmap Picture(const QString& name, const QSize& size, qreal pixelRatio);
    // The face-down tile of the window's own resources (the face-down positions, the bone yard).
    QPixmap FaceDown(const QSize& size, qreal pixelRatio);

    // True when the picture comes from a file rather than from the drawing.
    bool FromFile(const QString& name);
    void SetHighContrast(bool on);
    bool HighContrast() const { return highContrast_; }
    // Whether a name is one of the 99 picture names.
    static bool IsPictureName(const QString& name);

    static QStringList DefaultSearchDirs();
    const QStringList& SearchDirs() const { return dirs_; }

private:
    const QImage& Source(const QString& name);
    QString FindFile(const QString& name) const;
    QPixmap Render(const QString& name, const QSize& size, qreal pixelRatio, bool faceDown);

    QStringList dirs_;
    QHash<QString, QImage> sources_;
    QHash<QString, QPixmap> rendered_;
    bool highContrast_ = false;
};

}  // namespace dominoes
