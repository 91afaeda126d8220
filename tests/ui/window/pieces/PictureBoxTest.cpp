// The marks and the chance written on a tile of the hand: outlines round the tile and a plate at
// its foot, never over its face, in every style and in high contrast.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "pieces/PictureBox.h"
#include "pieces/TileDrawing.h"
#include "pieces/TilePictures.h"

namespace dominoes {
namespace {

struct Look {
    TableStyle style;
    bool highContrast;
};

// A box of the hand as the table shows it, drawn alone.
QImage Shot(TilePictures& pictures, const Look& look, QSize size, PictureBox::Mark mark,
            const QString& caption, QRect* tile = nullptr, QRect* plate = nullptr) {
    pictures.SetStyle(look.style);
    pictures.SetHighContrast(look.highContrast);
    PictureBox box(pictures, PictureBox::Content::Named);
    box.SetHighContrast(look.highContrast);
    box.SetPicture(TilePicture::Of(Face{6, 5, false}));
    box.resize(size);
    box.SetMark(mark);
    box.SetCaption(caption);
    if (tile != nullptr) *tile = box.TileRect();
    if (plate != nullptr) *plate = box.CaptionRect();
    return box.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage Drawn(const Look& look, QSize size, Face face) {
    TileDrawing::Finish finish;
    finish.highContrast = look.highContrast;
    finish.flush = TableLook::Of(look.style).flushTiles;
    return TileDrawing::Draw(TilePicture::Of(face), size, finish).convertToFormat(QImage::Format_ARGB32);
}

// The pixels of the six-five's pips in a tile of that size: those where it differs from the
// double blank.
QImage PipMask(const Look& look, QSize size) {
    TileDrawing::Finish finish;
    finish.highContrast = look.highContrast;
    finish.flush = TableLook::Of(look.style).flushTiles;
    const QImage tile = Drawn(look, size, Face{6, 5, false});
    const QImage blank = TileDrawing::Draw(TilePicture::Of(Face{0, 0, false}), size, finish)
                             .convertToFormat(QImage::Format_ARGB32);
    QImage mask(size, QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (tile.pixel(x, y) != blank.pixel(x, y)) mask.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return mask;
}

// For every style and look, every mark and caption, at the sizes of a 1366 x 768 table, a
// 1920 x 1080 one and a zoomed one: the tile's face is drawn whole (the pixels inside the tile
// are those of the tile alone at that size), no pip lies under the plate, the plate lies in the
// box, and a mark adds its outline round the tile.
TEST(PictureBoxTest, MarksAndChancesNeverCoverTheFace) {
    const Look looks[] = {{TableStyle::Classic, false}, {TableStyle::Classic, true},
                          {TableStyle::Felt, false},    {TableStyle::Felt, true},
                          {TableStyle::Dark, false},    {TableStyle::Dark, true}};
    for (const Look& look : looks) {
        for (const QSize size : {QSize(44, 58), QSize(60, 80), QSize(110, 145)}) {
            for (const PictureBox::Mark mark :
                 {PictureBox::Mark::None, PictureBox::Mark::Playable, PictureBox::Mark::Raised}) {
                for (const QString& caption : {QString(), QStringLiteral("62 %"), QStringLiteral("100 %")}) {
                    SCOPED_TRACE(::testing::Message()
                                 << "style " << static_cast<int>(look.style) << " contrast "
                                 << look.highContrast << " " << size.width() << "x" << size.height()
                                 << " mark " << static_cast<int>(mark) << " " << caption.toStdString());
                    TilePictures pictures;
                    QRect tile;
                    QRect plate;
                    const QImage shot = Shot(pictures, look, size, mark, caption, &tile, &plate);
                    ASSERT_FALSE(tile.isEmpty());
                    ASSERT_TRUE(QRect(QPoint(0, 0), size).contains(tile));
                    // The tile alone, drawn at the same size.
                    const QImage alone =
                        Shot(pictures, look, tile.size(), PictureBox::Mark::None, QString());
                    const QImage pips = PipMask(look, pictures.FitIn(TilePicture::Of(Face{6, 5, false}),
                                                                     QRect(QPoint(0, 0), tile.size()))
                                                          .size());
                    const QRect fitted = pictures.FitIn(TilePicture::Of(Face{6, 5, false}),
                                                        QRect(QPoint(0, 0), tile.size()));
                    // The tile's body: its opaque pixels, outline and face.
                    const QImage body = Drawn(look, fitted.size(), Face{6, 5, false});
                    int covered = 0;
                    int pipsUnderPlate = 0;
                    for (int y = 0; y < tile.height(); ++y) {
                        for (int x = 0; x < tile.width(); ++x) {
                            const QPoint at = tile.topLeft() + QPoint(x, y);
                            if (plate.contains(at)) {
                                const QPoint inPips = QPoint(x, y) - fitted.topLeft();
                                if (pips.valid(inPips) && qAlpha(pips.pixel(inPips)) != 0) ++pipsUnderPlate;
                                continue;
                            }
                            const QPoint inBody = QPoint(x, y) - fitted.topLeft();
                            if (!body.valid(inBody) || qAlpha(body.pixel(inBody)) < 255) continue;
                            covered += shot.pixel(at) != alone.pixel(x, y);
                        }
                    }
                    EXPECT_EQ(covered, 0) << "pixels of the face changed";
                    EXPECT_EQ(pipsUnderPlate, 0);
                    if (!caption.isEmpty()) {
                        EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(plate));
                        EXPECT_GE(plate.width(), QFontMetrics(QFont()).horizontalAdvance(QStringLiteral("62")));
                    }
                    if (mark != PictureBox::Mark::None) {
                        const QImage plain = Shot(pictures, look, size, PictureBox::Mark::None, caption);
                        int outline = 0;
                        for (int y = 0; y < size.height(); ++y) {
                            for (int x = 0; x < size.width(); ++x) {
                                outline += !tile.contains(x, y) && shot.pixel(x, y) != plain.pixel(x, y);
                            }
                        }
                        EXPECT_GT(outline, 2 * tile.height()) << "no outline round the tile";
                    }
                }
            }
        }
    }
}

// An unmarked tile without a caption fills its box's fit, as ever.
TEST(PictureBoxTest, APlainTileFillsItsBox) {
    TilePictures pictures;
    PictureBox box(pictures, PictureBox::Content::Named);
    box.SetPicture(TilePicture::Of(Face{3, 1, false}));
    box.resize(44, 58);
    EXPECT_EQ(box.TileRect(), TileDrawing::FitIn(TilePicture::Of(Face{3, 1, false}), box.rect()));
    EXPECT_TRUE(box.CaptionRect().isNull());
    box.SetPicture(TilePicture());
    box.SetCaption(QStringLiteral("62 %"));
    EXPECT_TRUE(box.TileRect().isNull());
    EXPECT_TRUE(box.CaptionRect().isNull());
}

// The columns of a picture where anything is drawn.
int DrawnColumns(const QImage& shot) {
    int columns = 0;
    for (int x = 0; x < shot.width(); ++x) {
        bool drawn = false;
        for (int y = 0; y < shot.height() && !drawn; ++y) drawn = qAlpha(shot.pixel(x, y)) > 0;
        columns += drawn;
    }
    return columns;
}

// What the box itself paints, without the window's background.
QImage Grabbed(PictureBox& box) {
    QImage shot(box.size(), QImage::Format_ARGB32);
    shot.fill(Qt::transparent);
    box.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    return shot;
}

// The keyboard's frame: on the edge of the box on the classic table; round the tile itself on a
// dressed one, where tiles of the hand and face-down tiles are narrower than their boxes.
TEST(PictureBoxTest, TheFocusFrameGoesRoundTheTileOnADressedTable) {
    TilePictures pictures;
    for (const TableStyle style : kTableStyles) {
        for (const auto content : {PictureBox::Content::Named, PictureBox::Content::FaceDown}) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(style) << " " << static_cast<int>(content));
            pictures.SetStyle(style);
            PictureBox box(pictures, content);
            box.SetPicture(TilePicture::Of(Face{6, 5, false}));
            box.resize(48, 48);
            const int unfocused = DrawnColumns(Grabbed(box));
            box.show();
            QApplication::setActiveWindow(&box);
            box.setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(box.hasFocus());
            const int focused = DrawnColumns(Grabbed(box));
            const QRect drawn = content == PictureBox::Content::Named
                                    ? box.TileRect()
                                    : pictures.FitIn(TilePicture::Back(), box.rect());
            if (TableLook::Of(style).tableDress) {
                EXPECT_GT(focused, unfocused) << "the frame shows beside the tile";
                EXPECT_LE(focused, drawn.width() + 2 * (48 / 16 + 4)) << "the frame hugs the tile";
            } else {
                EXPECT_EQ(focused, 48) << "the frame lies on the box's edge";
            }
        }
    }
}

// A focused tile raised by a hint keeps its whole mark in view: the focus frame never covers it.
TEST(PictureBoxTest, TheFocusFrameNeverCoversAMark) {
    TilePictures pictures;
    for (const TableStyle style : kTableStyles) {
        for (const auto mark : {PictureBox::Mark::Raised, PictureBox::Mark::Playable}) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(style) << " " << static_cast<int>(mark));
            pictures.SetStyle(style);
            PictureBox box(pictures, PictureBox::Content::Named);
            box.SetPicture(TilePicture::Of(Face{6, 5, false}));
            box.resize(42, 56);
            box.SetMark(mark);
            const auto inked = [&style](const QImage& shot) {
                int count = 0;
                for (int y = 0; y < shot.height(); ++y) {
                    for (int x = 0; x < shot.width(); ++x) count += shot.pixelColor(x, y) == TableLook::Of(style).markInk;
                }
                return count;
            };
            const int unfocused = inked(Grabbed(box));
            ASSERT_GT(unfocused, 0);
            box.show();
            QApplication::setActiveWindow(&box);
            box.setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(box.hasFocus());
            EXPECT_EQ(inked(Grabbed(box)), unfocused);
        }
    }
}

// The bone yard on a dressed table is a few face-down tiles lying loose, wider than one of the
// face-down tiles beside it; on the classic table it is the face-down tile itself.
TEST(PictureBoxTest, TheBoneYardOfADressedTableIsAFewTilesLyingLoose) {
    TilePictures pictures;
    for (const TableStyle style : kTableStyles) {
        SCOPED_TRACE(static_cast<int>(style));
        pictures.SetStyle(style);
        PictureBox one(pictures, PictureBox::Content::FaceDown);
        PictureBox pile(pictures, PictureBox::Content::Pile);
        one.resize(48, 48);
        pile.resize(48, 48);
        const QImage single = Grabbed(one);
        const QImage loose = Grabbed(pile);
        if (TableLook::Of(style).dominoBacks) {
            EXPECT_GE(DrawnColumns(loose), DrawnColumns(single) * 3 / 2);
            EXPECT_LE(DrawnColumns(loose), 48);
        } else {
            EXPECT_EQ(loose, single);
        }
    }
}

}  // namespace
}  // namespace dominoes
