/*
 * Draws tiles through TileArt and judges them by their pixels, without stored reference pictures.
 * Sizes come mostly from TileArt::IconSizes and picture descriptions from PictureName or from
 * literals; the drawn image then goes to PipFinder, whose idea of dark decides both what counts as
 * a pip and what counts as outline or divider. A change to PipFinder's limits can therefore fail
 * tests here although the drawing is the same. Later tests repeat the main checks for the
 * high-contrast look and try names and sizes at the edges.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "PictureName.h"
#include "PipFinder.h"
#include "TileArt.h"

namespace dominoes::tilegen {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace around
// TileArt and not in the unnamed one below. Failures then show a size as 32x64.
void PrintTo(const TileArt::Size& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}

namespace {

using testing::PipFinder;

// ---- Sizes kept in a picture file ----

struct KindCase {
    PictureKind kind;
    int widthParts;  // the shape of every size, as width : height
    int heightParts;
};

std::ostream& operator<<(std::ostream& out, const KindCase& c) {
    return out << "kind " << static_cast<int>(c.kind);
}

class TileArtIconSizes : public ::testing::TestWithParam<KindCase> {};

TEST_P(TileArtIconSizes, KeepTheShapeFitTheFormatAndGoFromLargestDown) {
    const std::vector<TileArt::Size> sizes = TileArt::IconSizes(GetParam().kind);
    ASSERT_GE(sizes.size(), 4u);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const TileArt::Size s = sizes[i];
        // Cross-multiplied to compare the ratios without division: an upright 32x64 gives 32 * 2
        // == 64 * 1.
        EXPECT_EQ(s.width * GetParam().heightParts, s.height * GetParam().widthParts);
        EXPECT_GE(std::min(s.width, s.height), 16);
        // 256 is the longest side an icon file's directory entry can describe. With the 1:2 shape
        // and the lower limit of 16, upright widths lie between 16 and 128.
        EXPECT_LE(std::max(s.width, s.height), 256);
        if (i > 0) {
            // Strictly smaller, so a size listed twice fails as well. Heights need no check of
            // their own because the shape ties them to the widths.
            EXPECT_LT(s.width, sizes[i - 1].width);
        }
    }
}

// A board cell is about 32 pixels at 1x and 64 at 2x: a picture of each must be there.
TEST_P(TileArtIconSizes, IncludeTheCellSizeAtOneAndTwoTimesScale) {
    for (int cell : {32, 64}) {
        bool found = false;
        for (const TileArt::Size& s : TileArt::IconSizes(GetParam().kind)) {
            // The longer side has to fill the cell: for 32 that means 16x32 upright, 32x16 lying
            // or 32x32 for the back.
            found = found || std::max(s.width, s.height) == cell;
        }
        EXPECT_TRUE(found) << cell;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TileArtIconSizes,
                         ::testing::Values(KindCase{PictureKind::kUpright, 1, 2},
                                           KindCase{PictureKind::kLying, 2, 1},
                                           KindCase{PictureKind::kBack, 1, 1}));

// ---- Pips, read back from the drawn picture at every size of its file ----

struct PipCase {
    const char* name;
    PipFinder::Halves expected;  // top then bottom, or left then right
};

std::ostream& operator<<(std::ostream& out, const PipCase& c) {
    return out << c.name;
}

class TileArtPips : public ::testing::TestWithParam<PipCase> {};

TEST_P(TileArtPips, EachHalfShowsItsNumberFirstPipTopOrLeft) {
    // The result is dereferenced here, so a name added to the table below must be one that Parse
    // accepts.
    const PictureSpec picture = *PictureName::Parse(GetParam().name);
    const bool lying = picture.kind == PictureKind::kLying;
    for (const TileArt::Size& size : TileArt::IconSizes(picture.kind)) {
        // The small sizes are the hard ones: pips that touch each other or the outline merge into
        // one blob, and the count comes out low.
        const RgbaImage image = TileArt::Draw(picture, size.width, size.height);
        EXPECT_EQ(PipFinder::CountHalves(image, lying), GetParam().expected)
            << GetParam().name << " at " << size.width << "x" << size.height;
    }
}

// The digits give the first and second half, and an h marks a lying tile. Unequal pairs in both
// orders, such as 61 and 16, reveal swapped halves, which 66 or 00 cannot.
INSTANTIATE_TEST_SUITE_P(Names, TileArtPips,
                         ::testing::Values(PipCase{"61.ico", {6, 1}}, PipCase{"16.ico", {1, 6}},
                                           PipCase{"16h.ico", {1, 6}}, PipCase{"61h.ico", {6, 1}},
                                           PipCase{"00.ico", {0, 0}}, PipCase{"00h.ico", {0, 0}},
                                           PipCase{"66.ico", {6, 6}}, PipCase{"66h.ico", {6, 6}},
                                           PipCase{"55.ico", {5, 5}}, PipCase{"43h.ico", {4, 3}},
                                           PipCase{"25.ico", {2, 5}}, PipCase{"52h.ico", {5, 2}},
                                           PipCase{"30.ico", {3, 0}}, PipCase{"04h.ico", {0, 4}}));

TEST(TileArtPips, EveryPictureOfTheSetCountsRightAtTheBoardCellSize) {
    for (const std::string& name : PictureName::All()) {
        const PictureSpec picture = *PictureName::Parse(name);
        // The back has no pip halves to count.
        if (picture.kind == PictureKind::kBack) continue;
        const bool lying = picture.kind == PictureKind::kLying;
        // The 32x64 cell size is turned to 64x32 for a lying tile, so the long side follows the
        // direction in which CountHalves splits.
        const RgbaImage image = TileArt::Draw(picture, lying ? 64 : 32, lying ? 32 : 64);
        EXPECT_EQ(PipFinder::CountHalves(image, lying),
                  (PipFinder::Halves{picture.first, picture.second}))
            << name;
    }
}

// ---- Orientation ----

// A lying tile is its upright picture given a quarter turn and seen from the back: its rows are
// the upright picture's columns. So the six's lines of three run along the tile both ways.
TEST(TileArtOrientation, LyingPictureIsTheUprightOneTransposed) {
    for (int first = 0; first <= 6; ++first) {
        for (int second = 0; second <= 6; ++second) {
            // With 49 pairs of numbers and 3 sizes this compares 147 pairs of pictures.
            for (int shortSide : {16, 32, 48}) {
                const RgbaImage upright =
                    TileArt::Draw({PictureKind::kUpright, first, second}, shortSide, 2 * shortSide);
                const RgbaImage lying =
                    TileArt::Draw({PictureKind::kLying, first, second}, 2 * shortSide, shortSide);
                int differing = 0;
                for (int y = 0; y < shortSide; ++y) {
                    for (int x = 0; x < 2 * shortSide; ++x) {
                        const Rgba a = lying.At(x, y);
                        // The coordinates are swapped: pixel (40, 5) of a lying 64x32 picture must
                        // match pixel (5, 40) of the upright 32x64 one.
                        const Rgba b = upright.At(y, x);
                        // A pixel adds 1 if any channel is off by more than 1. A difference of 1
                        // is allowed, since drawing along the other axis may round differently.
                        differing += std::abs(a.r - b.r) > 1 || std::abs(a.g - b.g) > 1 ||
                                     std::abs(a.b - b.b) > 1 || std::abs(a.a - b.a) > 1;
                    }
                }
                EXPECT_EQ(differing, 0) << first << second << " at " << shortSide;
            }
        }
    }
}

// ---- The body of a tile ----

class TileArtBody : public ::testing::TestWithParam<TileArt::Size> {};

TEST_P(TileArtBody, RoundedOpaqueFaceDarkOutlineAndDividerAcrossTheMiddle) {
    const int w = GetParam().width;
    const int h = GetParam().height;
    const bool lying = w > h;
    // A double blank is drawn so that no pip can be taken for outline or divider ink, or darken
    // the face points tested below.
    const RgbaImage image =
        TileArt::Draw({lying ? PictureKind::kLying : PictureKind::kUpright, 0, 0}, w, h);
    ASSERT_EQ(image.Width(), w);
    ASSERT_EQ(image.Height(), h);
    // Rounded corners leave the very corner pixels clear.
    for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) {
        // 128 is the alpha from which IsDark treats a pixel as opaque.
        EXPECT_LT(image.At(x, y).a, 128) << x << "," << y;
    }
    // The face is light and opaque in the middle of each half.
    for (auto [x, y] : {lying ? std::pair{w / 4, h / 2} : std::pair{w / 2, h / 4},
                        lying ? std::pair{3 * w / 4, h / 2} : std::pair{w / 2, 3 * h / 4}}) {
        EXPECT_EQ(image.At(x, y).a, 255);
        EXPECT_FALSE(PipFinder::IsDark(image.At(x, y))) << x << "," << y;
    }
    // From the middle of the first half, every way out meets dark ink: the outline, or the
    // divider on the way to the other half.
    const int cx = lying ? w / 4 : w / 2;
    const int cy = lying ? h / 2 : h / 4;
    // One of the four ways crosses the divider, but without a divider it would still end at the
    // far outline. That is why the centre of the tile is checked separately afterwards.
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        bool dark = false;
        for (int x = cx, y = cy; x >= 0 && y >= 0 && x < w && y < h; x += dx, y += dy) {
            dark = dark || PipFinder::IsDark(image.At(x, y));
        }
        EXPECT_TRUE(dark) << "no outline towards " << dx << "," << dy;
    }
    // The divider crosses the centre of the tile.
    EXPECT_TRUE(PipFinder::IsDark(image.At(w / 2, h / 2)));
}

// Both directions are covered from the smallest size up, and 40x75 adds a tile that is not exactly
// 1:2.
INSTANTIATE_TEST_SUITE_P(Sizes, TileArtBody,
                         ::testing::Values(TileArt::Size{16, 32}, TileArt::Size{24, 48},
                                           TileArt::Size{64, 128}, TileArt::Size{128, 256},
                                           TileArt::Size{32, 16}, TileArt::Size{256, 128},
                                           TileArt::Size{40, 75}));

// ---- The face-down picture ----

double MeanLuminanceOfOpaquePixels(const RgbaImage& image) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Rgba p = image.At(x, y);
            // Soft edges and clear corners are left out, so the mean tells of the solid picture
            // and does not shift with the share of edge pixels.
            if (p.a < 255) continue;
            sum += 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
            ++count;
        }
    }
    // An image with no opaque pixel gives 0 instead of a division by zero. That would pass as
    // dark, so the tests on the back at icon sizes also ask for an opaque centre.
    return count == 0 ? 0 : sum / count;
}

// Face down, a tile must not pass for the double blank: the back is a dark picture, the face a
// light one, at every size.
TEST(TileArtBack, IsOpaqueInTheMiddleClearInTheCornersAndFarDarkerThanAFace) {
    for (const TileArt::Size& size : TileArt::IconSizes(PictureKind::kBack)) {
        const RgbaImage back = TileArt::Draw({PictureKind::kBack, 0, 0}, size.width, size.height);
        // The blank face is drawn at the back's own square size, so both means come from the same
        // area.
        const RgbaImage blank =
            TileArt::Draw({PictureKind::kUpright, 0, 0}, size.width, size.height);
        ASSERT_EQ(back.Width(), size.width);
        ASSERT_EQ(back.Height(), size.height);
        EXPECT_LT(back.At(0, 0).a, 128);
        EXPECT_LT(back.At(size.width - 1, size.height - 1).a, 128);
        EXPECT_EQ(back.At(size.width / 2, size.height / 2).a, 255);
        // The limits of 140 and 180 leave a gap of at least 40 between back and face, rather than
        // merely asking that one be darker.
        EXPECT_LT(MeanLuminanceOfOpaquePixels(back), 140) << size.width;
        EXPECT_GT(MeanLuminanceOfOpaquePixels(blank), 180) << size.width;
    }
}

// ---- The high-contrast look ----

// The dark pixels met from the left edge of a row inward, once the picture has begun.
int OutlineRun(const RgbaImage& image, int y) {
    // Skips the clear margin and the fainter edge pixels. In a row that is clear throughout, x
    // reaches the width and the run is 0.
    int x = 0;
    while (x < image.Width() && image.At(x, y).a < 128) ++x;
    int run = 0;
    while (x + run < image.Width() && PipFinder::IsDark(image.At(x + run, y))) ++run;
    return run;
}

TEST(TileArtHighContrast, PureBlackOnPureWhiteWithAnOutlineTwiceAsHeavy) {
    for (const TileArt::Size size : {TileArt::Size{32, 64}, TileArt::Size{64, 128}}) {
        const PictureSpec picture{PictureKind::kUpright, 6, 3};
        const RgbaImage standard = TileArt::Draw(picture, size.width, size.height);
        const RgbaImage high =
            TileArt::Draw(picture, size.width, size.height, TileArt::Look::kHighContrast);
        // Only white, black and the greys of their soft edges: no tint anywhere.
        int white = 0;
        for (int y = 0; y < high.Height(); ++y) {
            for (int x = 0; x < high.Width(); ++x) {
                const Rgba p = high.At(x, y);
                // The colour of a fully clear pixel cannot be seen, so it may hold anything.
                if (p.a == 0) continue;
                EXPECT_TRUE(p.r == p.g && p.g == p.b) << x << "," << y;
                // Looking at red alone is enough, as the line before expects the three channels to
                // be equal.
                white += p.r == 255 && p.a == 255 ? 1 : 0;
            }
        }
        // More than a quarter of the area must be pure white, over 512 pixels at 32x64, so a
        // picture that is merely grey or mostly black fails.
        EXPECT_GT(white, size.width * size.height / 4);
        // A quarter of the way down is the middle of the top half, away from the rounded corners,
        // where the left edge runs straight. If the standard outline measures 2 pixels there, this
        // one needs at least 4.
        EXPECT_GE(OutlineRun(high, size.height / 4), 2 * OutlineRun(standard, size.height / 4))
            << size.width;
        // The heavier outline must not run into the pips, which would take them out of the count.
        EXPECT_EQ(PipFinder::CountHalves(high, false), (PipFinder::Halves{6, 3}));
    }
}

TEST(TileArtHighContrast, EveryPictureCountsRightAndTheBackIsDark) {
    for (const std::string& name : PictureName::All()) {
        const PictureSpec picture = *PictureName::Parse(name);
        const bool lying = picture.kind == PictureKind::kLying;
        if (picture.kind == PictureKind::kBack) {
            const RgbaImage back = TileArt::Draw(picture, 48, 48, TileArt::Look::kHighContrast);
            // Stricter than the limit of 140 for the standard back.
            EXPECT_LT(MeanLuminanceOfOpaquePixels(back), 100);
            continue;
        }
        const RgbaImage image = TileArt::Draw(picture, lying ? 64 : 32, lying ? 32 : 64,
                                              TileArt::Look::kHighContrast);
        EXPECT_EQ(PipFinder::CountHalves(image, lying),
                  (PipFinder::Halves{picture.first, picture.second}))
            << name;
    }
}

// ---- Names and sizes that give no picture ----

TEST(TileArtInput, UnknownNamesGiveNothing) {
    // The names fail in different ways: nothing at all, a digit above 6, a single digit, another
    // extension, and a stray character after a good name.
    for (const char* name : {"", "77.ico", "6h.ico", "back.png", "61.ico\n"}) {
        EXPECT_FALSE(TileArt::DrawNamed(name, 16, 32)) << name;
    }
    // Capitals are accepted in the name of the back.
    EXPECT_TRUE(TileArt::DrawNamed("BACK.ico", 16, 16));
}

TEST(TileArtInput, EmptyAndOddSizesNeverFail) {
    // A side of zero or less gives an empty image rather than an error.
    EXPECT_TRUE(TileArt::Draw({PictureKind::kUpright, 6, 6}, 0, 32).IsEmpty());
    EXPECT_TRUE(TileArt::Draw({PictureKind::kUpright, 6, 6}, 16, -1).IsEmpty());
    // These sizes ignore the shape of the kind and can be too small for any detail, so only the
    // dimensions of the result are checked, not its content.
    for (auto [w, h] : {std::pair{1, 1}, {2, 1}, {3, 7}, {255, 256}, {5, 300}}) {
        for (PictureKind kind : {PictureKind::kUpright, PictureKind::kLying, PictureKind::kBack}) {
            const RgbaImage image = TileArt::Draw({kind, 6, 5}, w, h);
            EXPECT_EQ(image.Width(), w);
            EXPECT_EQ(image.Height(), h);
        }
    }
}

TEST(TileArtInput, PipNumbersOutsideTheSetDrawABlankHalf) {
    // One number lies above the range and one below it. The counts of 0 also show that outline and
    // divider are not taken for pips.
    const RgbaImage image = TileArt::Draw({PictureKind::kUpright, 9, -3}, 32, 64);
    EXPECT_EQ(PipFinder::CountHalves(image, false), (PipFinder::Halves{0, 0}));
}

}  // namespace
}  // namespace dominoes::tilegen
