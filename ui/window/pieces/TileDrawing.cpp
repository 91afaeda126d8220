/*
 * Translates a TilePicture and a finish into the tile generator's own terms and hands its drawing
 * back as a QImage. Draw fills exactly the size it is given, so a caller first gets a rectangle of
 * the right proportions from FitIn. Body and PipFreeEnd ask the generator for its measures with
 * the same edge setting, so they agree with what Draw produces.
 */
#include "TileDrawing.h"

#include <algorithm>
#include <cmath>

#include "TileArt.h"

namespace dominoes {

namespace {
tilegen::TileArt::Look LookOf(bool highContrast) {
    return highContrast ? tilegen::TileArt::Look::kHighContrast : tilegen::TileArt::Look::kStandard;
}

tilegen::TileArt::Edge EdgeOf(bool flush) {
    return flush ? tilegen::TileArt::Edge::kFlush : tilegen::TileArt::Edge::kMargin;
}

tilegen::PictureDesign DesignOf(const TilePicture& picture) {
    // A picture without a face keeps the generator's default design.
    tilegen::PictureDesign design;
    if (const auto face = picture.FaceShown()) {
        design = {face->lying ? tilegen::PictureKind::kLying : tilegen::PictureKind::kUpright,
                face->first, face->second};
    }
    return design;
}
}  // namespace

QImage TileDrawing::Draw(const TilePicture& picture, const QSize& pixels, bool highContrast) {
    Finish finish;
    finish.highContrast = highContrast;
    return Draw(picture, pixels, finish);
}

QImage TileDrawing::Draw(const TilePicture& picture, const QSize& pixels, const Finish& finish) {
    if (pixels.isEmpty() || picture.Empty()) return QImage();
    const tilegen::RgbaImage drawn =
        tilegen::TileArt::Draw(DesignOf(picture), pixels.width(), pixels.height(),
                               LookOf(finish.highContrast), EdgeOf(finish.flush));
    if (drawn.IsEmpty()) return QImage();
    // This image only borrows the generator's bytes, four to a pixel with no padding between rows.
    const QImage view(drawn.Bytes(), drawn.Width(), drawn.Height(), drawn.Width() * 4,
                      QImage::Format_RGBA8888);
    // The drawing is freed on return: keep a copy.
    return view.copy();
}

QRect TileDrawing::Body(const QRect& tile, bool flush) {
    const double share = tilegen::TileArt::MarginShare(EdgeOf(flush));
    // Taken from the shorter side, so a tile has the same margin upright (40 by 80) and lying (80
    // by 40).
    const int margin = static_cast<int>(std::lround(std::min(tile.width(), tile.height()) * share));
    return tile.adjusted(margin, margin, -margin, -margin);
}

int TileDrawing::PipFreeEnd(const TilePicture& picture, const QSize& tile, const Finish& finish) {
    if (!picture.FaceShown()) return 0;
    const tilegen::TileArt::Room room =
        tilegen::TileArt::PipFreeRoom(DesignOf(picture).kind, tile.width(), tile.height(),
                                      LookOf(finish.highContrast), EdgeOf(finish.flush));
    // Rounded down, so the room promised is never more than there is.
    return static_cast<int>(std::floor(room.fromEnd));
}

QRect TileDrawing::FitIn(const TilePicture& picture, const QRect& box, bool dominoBack) {
    // Only the proportions count here. In a box of 100 by 60 a lying tile becomes 100 by 50, moved
    // down 5, and an upright one 30 by 60, moved right 35.
    QSize shape(1, 1);
    if (picture.FaceShown()) {
        shape = picture.Lying() ? QSize(2, 1) : QSize(1, 2);
    } else if (dominoBack) {
        shape = QSize(1, 2);
    }
    const QSize fitted = shape.scaled(box.size(), Qt::KeepAspectRatio);
    return QRect(box.x() + (box.width() - fitted.width()) / 2,
                 box.y() + (box.height() - fitted.height()) / 2, fitted.width(), fitted.height());
}

}  // namespace dominoes
