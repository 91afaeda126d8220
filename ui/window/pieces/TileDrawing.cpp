#include "TileDrawing.h"

#include <algorithm>
#include <cmath>

#include "PictureName.h"
#include "TileArt.h"

namespace dominoes {

namespace {
std::string Latin(const QString& name) {
    return name.toLatin1().toStdString();
}
}  // namespace

bool TileDrawing::IsPictureName(const QString& name) {
    return tilegen::PictureName::Parse(Latin(name)).has_value();
}

QString TileDrawing::FaceName(int first, int second, bool lying) {
    return QString::fromStdString(tilegen::PictureName::Make(
        {lying ? tilegen::PictureKind::kLying : tilegen::PictureKind::kUpright, first, second}));
}

QImage TileDrawing::Draw(const QString& name, const QSize& pixels, bool highContrast) {
    if (pixels.isEmpty()) return QImage();
    const std::optional<tilegen::RgbaImage> drawn = tilegen::TileArt::DrawNamed(
        Latin(name), pixels.width(), pixels.height(),
        highContrast ? tilegen::TileArt::Look::kHighContrast : tilegen::TileArt::Look::kStandard);
    if (!drawn || drawn->IsEmpty()) return QImage();
    const QImage view(drawn->Bytes(), drawn->Width(), drawn->Height(), drawn->Width() * 4,
                      QImage::Format_RGBA8888);
    // The drawing is freed on return: keep a copy.
    return view.copy();
}

QRect TileDrawing::InsideOutline(const QRect& tile, bool highContrast) {
    const double share = tilegen::TileArt::EdgeShare(highContrast ? tilegen::TileArt::Look::kHighContrast
                                                                  : tilegen::TileArt::Look::kStandard);
    const int edge = static_cast<int>(std::lround(std::min(tile.width(), tile.height()) * share));
    return tile.adjusted(edge, edge, -edge, -edge);
}

QRect TileDrawing::FitIn(const QString& name, const QRect& box) {
    const std::optional<tilegen::PictureSpec> picture = tilegen::PictureName::Parse(Latin(name));
    QSize shape(1, 1);
    if (picture && picture->kind == tilegen::PictureKind::kUpright) shape = QSize(1, 2);
    if (picture && picture->kind == tilegen::PictureKind::kLying) shape = QSize(2, 1);
    const QSize fitted = shape.scaled(box.size(), Qt::KeepAspectRatio);
    return QRect(box.x() + (box.width() - fitted.width()) / 2,
                 box.y() + (box.height() - fitted.height()) / 2, fitted.width(), fitted.height());
}

}  // namespace dominoes
