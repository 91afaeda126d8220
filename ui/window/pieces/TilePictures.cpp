/*
 * Draws tile pictures on demand and keeps them by a text key. Picture and FaceDown turn away empty
 * requests and leave the rest to Render, which returns a kept pixmap or draws a new one. The key
 * holds the picture, the logical size and the pixel ratio but neither style nor contrast, so both
 * setters have to empty the cache.
 */
#include "TilePictures.h"

#include <QPainter>

#include "TileDrawing.h"

namespace dominoes {

namespace {

// A picture by what it shows: "65", "56h", "back".
QString Name(const TilePicture& picture) {
    if (const auto face = picture.FaceShown()) {
        return QStringLiteral("%1%2%3").arg(face->first).arg(face->second).arg(face->lying ? QStringLiteral("h") : QString());
    }
    return QStringLiteral("back");
}

QString Key(const QString& name, const QSize& size, qreal ratio) {
    return QStringLiteral("%1|%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(ratio);
}

// Far more than a table shows at once (98 faces and a back at a few sizes).
constexpr int kRenderCacheLimit = 4000;

}  // namespace

QRect TilePictures::FitIn(const TilePicture& picture, const QRect& box) const {
    return TileDrawing::FitIn(picture, box, Look().dominoBacks);
}

void TilePictures::SetHighContrast(bool on) {
    if (on == highContrast_) return;
    highContrast_ = on;
    // Without this, pictures in the old contrast would still be found under the same keys.
    rendered_.clear();
}

void TilePictures::SetStyle(TableStyle style) {
    if (style == style_) return;
    style_ = style;
    rendered_.clear();
}

QPixmap TilePictures::Picture(const TilePicture& picture, const QSize& size, qreal pixelRatio) {
    if (picture.Empty() || size.isEmpty()) return QPixmap();
    return Render(picture, size, pixelRatio);
}

QPixmap TilePictures::FaceDown(const QSize& size, qreal pixelRatio) {
    if (size.isEmpty()) return QPixmap();
    return Render(TilePicture::Back(), size, pixelRatio);
}

QPixmap TilePictures::Render(const TilePicture& picture, const QSize& size, qreal pixelRatio) {
    const QString key = Key(Name(picture), size, pixelRatio);
    const auto cached = rendered_.constFind(key);
    if (cached != rendered_.constEnd()) return cached.value();
    // The whole cache is dropped rather than single entries; pixmaps already handed out stay
    // valid, as QPixmap shares its data.
    if (rendered_.size() > kRenderCacheLimit) rendered_.clear();

    const QSize device(qRound(size.width() * pixelRatio), qRound(size.height() * pixelRatio));
    QPixmap pixmap(device);
    // A new pixmap's content is undefined, and the picture may not cover all of it.
    pixmap.fill(Qt::transparent);
    {
        // Drawn at its final size in device pixels, so it stays sharp.
        QPainter painter(&pixmap);
        const QRect target = FitIn(picture, QRect(QPoint(0, 0), device));
        // The shape of the back is already settled by FitIn, so dominoBack is not needed here.
        TileDrawing::Finish finish;
        finish.highContrast = highContrast_;
        finish.flush = Look().flushTiles;
        painter.drawImage(target.topLeft(), TileDrawing::Draw(picture, target.size(), finish));
    }
    // Set only after painting: earlier, the painter would take the device coordinates above for
    // logical ones and enlarge the picture again.
    pixmap.setDevicePixelRatio(pixelRatio);
    rendered_.insert(key, pixmap);
    return pixmap;
}

}  // namespace dominoes
