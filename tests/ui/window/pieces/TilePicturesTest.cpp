// Tile pictures: every tile drawn by the program at the resolution of the screen, in the look
// and the style in force, and kept once drawn; no picture file is read.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "TileText.h"
#include "pieces/TileDrawing.h"
#include "pieces/TilePictures.h"

namespace dominoes {
namespace {

// The box of the pixels that are not transparent.
QRect Opaque(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0) box = box.united(QRect(x, y, 1, 1));
        }
    }
    return box;
}

// The largest difference of any channel of any pixel; images of another size differ by 256.
int Difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 256;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            // Colours of nearly transparent pixels carry no weight.
            const int alpha = std::max(qAlpha(p), qAlpha(q));
            worst = std::max(worst, std::abs(qAlpha(p) - qAlpha(q)));
            if (alpha < 16) continue;
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return worst;
}

// A picture by the name the state line gives it: "65.ico", "25h.ico", "back.ico".
TilePicture Pic(const char* name) {
    if (QString::fromLatin1(name) == QStringLiteral("back.ico")) return TilePicture::Back();
    const std::optional<Face> face = text::ParsePictureName(name);
    return face ? TilePicture::Of(*face) : TilePicture();
}

// Composition rounds the colours of the soft edges by a few steps.
constexpr int kRounding = 6;

// Each picture is drawn into the middle of its box at its own proportions, in the finish of
// the style: apart or flush, a square back or one shaped like a domino.
TEST(TilePicturesTest, EveryPictureIsDrawnInTheMiddleOfItsBoxInTheStyleInForce) {
    struct Case {
        TableStyle style;
        const char* name;
        QSize box;
        QSize drawn;
    };
    for (const Case& c : {Case{TableStyle::Classic, "61.ico", QSize(60, 60), QSize(30, 60)},
                          Case{TableStyle::Classic, "61h.ico", QSize(60, 60), QSize(60, 30)},
                          Case{TableStyle::Classic, "06h.ico", QSize(100, 40), QSize(80, 40)},
                          Case{TableStyle::Classic, "back.ico", QSize(50, 70), QSize(50, 50)},
                          Case{TableStyle::Felt, "61.ico", QSize(60, 60), QSize(30, 60)},
                          Case{TableStyle::Felt, "back.ico", QSize(60, 60), QSize(30, 60)},
                          Case{TableStyle::Dark, "back.ico", QSize(48, 48), QSize(24, 48)},
                          Case{TableStyle::Dark, "33h.ico", QSize(48, 48), QSize(48, 24)}}) {
        SCOPED_TRACE(c.name);
        SCOPED_TRACE(static_cast<int>(c.style));
        TilePictures pictures;
        pictures.SetStyle(c.style);
        const TilePicture picture = Pic(c.name);
        const QImage shown = (picture.IsBack() ? pictures.FaceDown(c.box, 1.0)
                                               : pictures.Picture(picture, c.box, 1.0))
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        const QRect where = Opaque(shown);
        ASSERT_FALSE(where.isEmpty()) << "blank";
        TileDrawing::Finish finish;
        finish.flush = TableLook::Of(c.style).flushTiles;
        const QImage expected = TileDrawing::Draw(picture, c.drawn, finish);
        const QPoint at((c.box.width() - c.drawn.width()) / 2, (c.box.height() - c.drawn.height()) / 2);
        EXPECT_LE(Difference(shown.copy(QRect(at, c.drawn)), expected), kRounding);
        EXPECT_TRUE(QRect(at, c.drawn).contains(where));
        EXPECT_EQ(pictures.FitIn(picture, QRect(QPoint(0, 0), c.box)), QRect(at, c.drawn));
    }
}

// A tile butting against its neighbours reaches the edges of its picture; one set apart keeps
// a clear margin.
TEST(TilePicturesTest, FeltTilesButtAndClassicTilesStandApart) {
    for (const TableStyle style : {TableStyle::Classic, TableStyle::Felt}) {
        TilePictures pictures;
        pictures.SetStyle(style);
        const QImage shown = pictures.Picture(Pic("52h.ico"), QSize(64, 64), 1.0).toImage();
        const int edge = qAlpha(shown.pixel(0, 32));
        if (style == TableStyle::Felt) {
            EXPECT_EQ(edge, 255);
        } else {
            EXPECT_EQ(edge, 0);
        }
    }
}

TEST(TilePicturesTest, PicturesAreRenderedForTheDevicePixelRatio) {
    TilePictures pictures;
    const QPixmap sharp = pictures.Picture(Pic("52.ico"), QSize(40, 40), 2.0);
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(sharp.size(), QSize(80, 80));
    // Drawn at 40 x 80 device pixels, not enlarged from 20 x 40.
    const QImage expected = TileDrawing::Draw(Pic("52.ico"), QSize(40, 80));
    EXPECT_LE(Difference(sharp.toImage().copy(20, 0, 40, 80), expected), kRounding);
    // An enlarged drawing would differ far more.
    const QImage enlarged = TileDrawing::Draw(Pic("52.ico"), QSize(20, 40)).scaled(40, 80);
    EXPECT_GT(Difference(enlarged, expected), 64);
    const QPixmap faceDown = pictures.FaceDown(QSize(30, 30), 2.0);
    EXPECT_EQ(faceDown.size(), QSize(60, 60));
    EXPECT_EQ(faceDown.devicePixelRatio(), 2.0);
}

// In high contrast every tile is drawn in the high-contrast look, and back in the standard
// look again.
TEST(TilePicturesTest, HighContrastDrawsEveryTileInTheHighContrastLook) {
    TilePictures pictures;
    pictures.SetHighContrast(true);
    for (const char* name : {"52.ico", "25h.ico"}) {
        const QSize size = QString::fromLatin1(name).contains('h') ? QSize(64, 32) : QSize(32, 64);
        const QImage shown = pictures.Picture(Pic(name), size, 1.0).toImage();
        EXPECT_LE(Difference(shown, TileDrawing::Draw(Pic(name), size, true)), kRounding) << name;
        EXPECT_GT(Difference(shown, TileDrawing::Draw(Pic(name), size, false)), 16) << name;
    }
    EXPECT_LE(Difference(pictures.FaceDown(QSize(40, 40), 1.0).toImage(),
                         TileDrawing::Draw(Pic("back.ico"), QSize(40, 40), true)),
              kRounding);
    pictures.SetHighContrast(false);
    EXPECT_LE(Difference(pictures.Picture(Pic("52.ico"), QSize(32, 64), 1.0).toImage(),
                         TileDrawing::Draw(Pic("52.ico"), QSize(32, 64), false)),
              kRounding);
}

// A picture is drawn once for its size, ratio, look and style and kept: asked again it is the
// same pixmap; a new look or style draws it afresh, never showing the old one.
TEST(TilePicturesTest, APictureIsDrawnOnceAndDrawnAgainForANewLookOrStyle) {
    TilePictures pictures;
    const QPixmap first = pictures.Picture(Pic("64.ico"), QSize(30, 60), 1.0);
    EXPECT_EQ(pictures.Picture(Pic("64.ico"), QSize(30, 60), 1.0).cacheKey(), first.cacheKey());
    EXPECT_NE(pictures.Picture(Pic("64.ico"), QSize(30, 60), 2.0).cacheKey(), first.cacheKey());
    EXPECT_NE(pictures.Picture(Pic("46.ico"), QSize(30, 60), 1.0).cacheKey(), first.cacheKey());

    pictures.SetHighContrast(true);
    const QPixmap high = pictures.Picture(Pic("64.ico"), QSize(30, 60), 1.0);
    EXPECT_NE(high.cacheKey(), first.cacheKey());
    EXPECT_GT(Difference(high.toImage(), first.toImage()), 16);
    pictures.SetHighContrast(false);

    const QPixmap squareBack = pictures.FaceDown(QSize(40, 40), 1.0);
    pictures.SetStyle(TableStyle::Felt);
    const QPixmap dominoBack = pictures.FaceDown(QSize(40, 40), 1.0);
    // Square, or twice as tall as wide.
    auto shape = [](const QPixmap& back) {
        const QRect opaque = Opaque(back.toImage());
        return static_cast<double>(opaque.height()) / opaque.width();
    };
    EXPECT_NEAR(shape(squareBack), 1.0, 0.05);
    EXPECT_NEAR(shape(dominoBack), 2.0, 0.15);
    pictures.SetStyle(TableStyle::Classic);
    EXPECT_NEAR(shape(pictures.FaceDown(QSize(40, 40), 1.0)), 1.0, 0.05);
}

// Picture files left beside the program or in the working folder by an older build are not
// read: the tile is drawn.
TEST(TilePicturesTest, APictureFileInTheWorkingFolderIsNotRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage red(32, 64, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QDir(dir.path()).filePath(QStringLiteral("65.ico")), "PNG"));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    TilePictures pictures;
    const QImage shown = pictures.Picture(Pic("65.ico"), QSize(32, 64), 1.0).toImage();
    QDir::setCurrent(before);
    EXPECT_LE(Difference(shown, TileDrawing::Draw(Pic("65.ico"), QSize(32, 64))), kRounding);
}

TEST(TilePicturesTest, NoPictureOrNoRoomShowsNothing) {
    TilePictures pictures;
    EXPECT_TRUE(pictures.Picture(TilePicture(), QSize(32, 32), 1.0).isNull());
    EXPECT_TRUE(pictures.Picture(Pic("65.ico"), QSize(0, 32), 1.0).isNull());
    EXPECT_TRUE(pictures.FaceDown(QSize(32, 0), 1.0).isNull());
    EXPECT_TRUE(TileDrawing::Draw(TilePicture(), QSize(32, 32)).isNull());
}

}  // namespace
}  // namespace dominoes
