// Tile pictures: read from icon files by name, drawn by the program when a file is missing or
// unreadable, always at the resolution of the screen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "IcoWriter.h"
#include "RgbaImage.h"
#include "TileText.h"
#include "pieces/TileDrawing.h"
#include "pieces/TilePictures.h"

namespace dominoes {
namespace {

tilegen::RgbaImage Solid(int width, int height, tilegen::Rgba colour) {
    tilegen::RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.Set(x, y, colour);
    }
    return image;
}

void WriteIcon(const QString& path, const std::vector<tilegen::RgbaImage>& images) {
    std::string error;
    ASSERT_TRUE(tilegen::IcoWriter::Write(path.toStdString(), images, error)) << error;
}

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

// A picture by the name of its file: "65.ico", "25h.ico", "back.ico" in any case.
TilePicture Pic(const char* name) {
    if (QString::fromLatin1(name).compare(QStringLiteral("back.ico"), Qt::CaseInsensitive) == 0) {
        return TilePicture::Back();
    }
    const std::optional<Face> face = text::ParsePictureName(name);
    return face ? TilePicture::Of(*face) : TilePicture();
}

// Composition rounds the colours of the soft edges by a step or two.
constexpr int kRounding = 4;

class TilePicturesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }
};

TEST_F(TilePicturesTest, TheLargestImageOfAnIconFileIsShown) {
    ASSERT_TRUE(dir.isValid());
    WriteIcon(Path("65.ico"), {Solid(16, 32, {255, 0, 0, 255}), Solid(64, 128, {0, 0, 255, 255}),
                               Solid(32, 64, {0, 255, 0, 255})});
    TilePictures pictures(QStringList{dir.path()});
    EXPECT_TRUE(pictures.FromFile(Pic("65.ico")));
    const QImage shown = pictures.Picture(Pic("65.ico"), QSize(40, 80), 1.0).toImage();
    EXPECT_EQ(shown.pixelColor(20, 40), QColor(0, 0, 255));
}

TEST_F(TilePicturesTest, TheFaceDownPictureIsFoundWhateverTheCaseOfItsName) {
    WriteIcon(Path("BACK.ICO"), {Solid(32, 32, {255, 0, 0, 255})});
    TilePictures pictures(QStringList{dir.path()});
    for (const char* name : {"back.ico", "BACK.ico", "Back.Ico"}) {
        EXPECT_TRUE(pictures.FromFile(Pic(name))) << name;
        EXPECT_EQ(pictures.Picture(Pic(name), QSize(32, 32), 1.0).toImage().pixelColor(16, 16),
                  QColor(255, 0, 0))
            << name;
    }
}

TEST_F(TilePicturesTest, LaterFoldersAreSearchedWhenTheFirstHasNoPicture) {
    QTemporaryDir second;
    WriteIcon(QDir(second.path()).filePath("33.ico"), {Solid(32, 64, {0, 255, 0, 255})});
    TilePictures pictures(QStringList{dir.path(), second.path()});
    EXPECT_TRUE(pictures.FromFile(Pic("33.ico")));
    EXPECT_FALSE(pictures.FromFile(Pic("44.ico")));
}

// A missing or unreadable file is drawn exactly as the picture files are drawn.
TEST_F(TilePicturesTest, MissingOrUnreadablePicturesAreDrawnWithTheSameLook) {
    QFile broken(Path("61h.ico"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not an icon");
    broken.close();
    TilePictures pictures(QStringList{dir.path()});

    struct Case {
        const char* name;
        QSize box;
        QSize drawn;
    };
    for (const Case& c : {Case{"61.ico", QSize(60, 60), QSize(30, 60)},
                          Case{"61h.ico", QSize(60, 60), QSize(60, 30)},
                          Case{"06h.ico", QSize(100, 40), QSize(80, 40)},
                          Case{"back.ico", QSize(50, 70), QSize(50, 50)}}) {
        EXPECT_FALSE(pictures.FromFile(Pic(c.name))) << c.name;
        const QImage shown =
            pictures.Picture(Pic(c.name), c.box, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QRect where = Opaque(shown);
        ASSERT_FALSE(where.isEmpty()) << c.name << " is blank";
        const QImage expected = TileDrawing::Draw(Pic(c.name), c.drawn);
        const QPoint at((c.box.width() - c.drawn.width()) / 2,
                        (c.box.height() - c.drawn.height()) / 2);
        EXPECT_LE(Difference(shown.copy(QRect(at, c.drawn)), expected), kRounding) << c.name;
        EXPECT_TRUE(QRect(at, c.drawn).contains(where)) << c.name;
    }
}

TEST_F(TilePicturesTest, PicturesAreRenderedForTheDevicePixelRatio) {
    TilePictures pictures(QStringList{dir.path()});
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

// In high contrast the picture files are left aside: every tile is drawn in the high-contrast
// look, and back in the standard look the files are read again.
TEST_F(TilePicturesTest, HighContrastDrawsEveryTileInsteadOfReadingItsFile) {
    WriteIcon(Path("52.ico"), {Solid(32, 64, {255, 0, 0, 255})});
    TilePictures pictures(QStringList{dir.path()});
    const QImage fromFile = pictures.Picture(Pic("52.ico"), QSize(32, 64), 1.0).toImage();
    EXPECT_EQ(fromFile.pixelColor(16, 32), QColor(255, 0, 0));

    pictures.SetHighContrast(true);
    EXPECT_FALSE(pictures.FromFile(Pic("52.ico")));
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
    EXPECT_EQ(pictures.Picture(Pic("52.ico"), QSize(32, 64), 1.0).toImage().pixelColor(16, 32),
              QColor(255, 0, 0));
}

TEST_F(TilePicturesTest, NoPictureOrNoRoomShowsNothing) {
    TilePictures pictures(QStringList{dir.path()});
    EXPECT_TRUE(pictures.Picture(TilePicture(), QSize(32, 32), 1.0).isNull());
    EXPECT_TRUE(pictures.Picture(Pic("65.ico"), QSize(0, 32), 1.0).isNull());
    EXPECT_TRUE(TileDrawing::Draw(TilePicture(), QSize(32, 32)).isNull());
}

}  // namespace
}  // namespace dominoes
