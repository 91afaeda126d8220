#include "TileDrawing.h"

#include <algorithm>
#include <cmath>

#include "TileArt.h"

namespace dominoes {

namespace {
tilegen::TileArt::Look LookOf(bool highContrast) {
    return highContrast ? tilegen::TileArt::Look::kHighContrast : tilegen::TileArt::Look::kStandard;
}
}  // namespace

QImage TileDrawing::Draw(const TilePicture& picture, const QSize& pixels, bool highContrast) {
    if (pixels.isEmpty() || picture.Empty()) return QImage();
    tilegen::PictureSpec spec;
    if (const auto face = picture.FaceShown()) {
        spec = {face->lying ? tilegen::PictureKind::kLying : tilegen::PictureKind::kUpright,
                face->first, face->second};
    }
    const tilegen::RgbaImage drawn =
        tilegen::TileArt::Draw(spec, pixels.width(), pixels.height(), LookOf(highContrast));
    if (drawn.IsEmpty()) return QImage();
    const QImage view(drawn.Bytes(), drawn.Width(), drawn.Height(), drawn.Width() * 4,
                      QImage::Format_RGBA8888);
    // The drawing is freed on return: keep a copy.
    return view.copy();
}

QRect TileDrawing::InsideOutline(const QRect& tile, bool highContrast) {
    const double share = tilegen::TileArt::EdgeShare(LookOf(highContrast));
    const int edge = static_cast<int>(std::lround(std::min(tile.width(), tile.height()) * share));
    return tile.adjusted(edge, edge, -edge, -edge);
}

QRect TileDrawing::FitIn(const TilePicture& picture, const QRect& box) {
    QSize shape(1, 1);
    if (picture.FaceShown()) shape = picture.Lying() ? QSize(2, 1) : QSize(1, 2);
    const QSize fitted = shape.scaled(box.size(), Qt::KeepAspectRatio);
    return QRect(box.x() + (box.width() - fitted.width()) / 2,
                 box.y() + (box.height() - fitted.height()) / 2, fitted.width(), fitted.height());
}

}  // namespace dominoes
