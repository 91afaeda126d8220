#include "TilePictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include "DataFolders.h"
#include "TileDrawing.h"
#include "TileText.h"
#include "words/QtText.h"


namespace dominoes {

namespace {

// The largest image held by an icon file, or a null image.
QImage ReadLargest(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage best;
    const int count = std::max(1, reader.imageCount());
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i)) break;
        const QImage image = reader.read();
        if (image.isNull()) continue;
        if (best.isNull() || image.width() * image.height() > best.width() * best.height()) {
            best = image;
        }
    }
    return best;
}

// The name of the picture file of a picture: "65.ico", "56h.ico", "back.ico".
QString FileName(const TilePicture& picture) {
    if (const auto face = picture.FaceShown()) {
        return ToQString(text::PictureName(*face));
    }
    return picture.IsBack() ? QStringLiteral("back.ico") : QString();
}

QString Key(const QString& name, const QSize& size, qreal ratio, bool faceDown) {
    return QStringLiteral("%1|%2x%3@%4|%5")
        .arg(name)
        .arg(size.width())
        .arg(size.height())
        .arg(ratio)
        .arg(faceDown ? 1 : 0);
}

constexpr int kRenderCacheLimit = 4000;

}  // namespace

TilePictures::TilePictures() : TilePictures(DefaultSearchDirs()) {}

TilePictures::TilePictures(QStringList searchDirs) : dirs_(std::move(searchDirs)) {}

QStringList TilePictures::DefaultSearchDirs() {
    QStringList dirs;
    dirs << QDir::currentPath();
    dirs << DataFolders::Search(QStringLiteral("pictures"));
    dirs.removeDuplicates();
    return dirs;
}

QString TilePictures::FindFile(const QString& name) const {
    for (const QString& dirPath : dirs_) {
        const QDir dir(dirPath);
        const QString exact = dir.filePath(name);
        if (QFileInfo(exact).isFile()) return exact;
        // The face-down picture is one file whatever the case of its name.
        const QStringList entries = dir.entryList(QDir::Files);
        for (const QString& entry : entries) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
        }
    }
    return QString();
}

const QImage& TilePictures::Source(const QString& name) {
    const QString key = name.toLower();
    auto found = sources_.find(key);
    if (found == sources_.end()) {
        const QString path = FindFile(name);
        found = sources_.insert(key, path.isEmpty() ? QImage() : ReadLargest(path));
    }
    return found.value();
}

bool TilePictures::FromFile(const TilePicture& picture) {
    return !highContrast_ && !picture.Empty() && !Source(FileName(picture)).isNull();
}

void TilePictures::SetHighContrast(bool on) {
    if (on == highContrast_) return;
    highContrast_ = on;
    rendered_.clear();
}

QPixmap TilePictures::Picture(const TilePicture& picture, const QSize& size, qreal pixelRatio) {
    if (picture.Empty() || size.isEmpty()) return QPixmap();
    return Render(picture, size, pixelRatio, false);
}

QPixmap TilePictures::FaceDown(const QSize& size, qreal pixelRatio) {
    if (size.isEmpty()) return QPixmap();
    return Render(TilePicture::Back(), size, pixelRatio, true);
}

QPixmap TilePictures::Render(const TilePicture& picture, const QSize& size, qreal pixelRatio,
                             bool faceDown) {
    const QString name = FileName(picture);
    const QString key = Key(name, size, pixelRatio, faceDown);
    const auto cached = rendered_.constFind(key);
    if (cached != rendered_.constEnd()) return cached.value();
    if (rendered_.size() > kRenderCacheLimit) rendered_.clear();

    const QSize device(qRound(size.width() * pixelRatio), qRound(size.height() * pixelRatio));
    QPixmap pixmap(device);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        const QImage& file = faceDown || highContrast_ ? QImage() : Source(name);
        if (!file.isNull()) {
            // A picture file keeps its own proportions and is scaled smoothly to the box.
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const QSize fitted = file.size().scaled(device, Qt::KeepAspectRatio);
            const QRect target(QPoint((device.width() - fitted.width()) / 2,
                                      (device.height() - fitted.height()) / 2),
                               fitted);
            painter.drawImage(target, file);
        } else {
            // Drawn at its final size in device pixels, so it stays sharp.
            const QRect target = TileDrawing::FitIn(picture, QRect(QPoint(0, 0), device));
            painter.drawImage(target.topLeft(),
                              TileDrawing::Draw(picture, target.size(), highContrast_));
        }
    }
    pixmap.setDevicePixelRatio(pixelRatio);
    rendered_.insert(key, pixmap);
    return pixmap;
}

}  // namespace dominoes
