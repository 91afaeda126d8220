#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "PictureName.h"
#include "PipFinder.h"
#include "TileArt.h"

namespace dominoes::tilegen {

namespace {

struct Size {
    int width;
    int height;
};

void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}

using testing::PipFinder;

// The sizes the table draws its tiles at, by short side, from a small 1x screen to a 4K one at
// scale 2.
constexpr int kShortSides[] = {128, 64, 48, 32, 24, 16};

std::vector<Size> SizesOf(PictureKind kind) {
    std::vector<Size> sizes;
    for (int side : kShortSides) {
        if (kind == PictureKind::kBack) {
            sizes.push_back({side, side});
            sizes.push_back({side, 2 * side});
        } else {
            sizes.push_back(kind == PictureKind::kLying ? Size{2 * side, side}
                                                        : Size{side, 2 * side});
        }
    }
    return sizes;
}

// ---- Pips, read back from the drawn picture at every size the table draws ----

struct PipCase {
    const char* name;
    PipFinder::Halves expected;  // top then bottom, or left then right
};

std::ostream& operator<<(std::ostream& out, const PipCase& c) {
    return out << c.name;
}

class TileArtPips : public ::testing::TestWithParam<PipCase> {};

TEST_P(TileArtPips, EachHalfShowsItsNumberFirstPipTopOrLeft) {
    const PictureDesign picture = *PictureName::Parse(GetParam().name);
    const bool lying = picture.kind == PictureKind::kLying;
    for (const Size& size : SizesOf(picture.kind)) {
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
        const PictureDesign picture = *PictureName::Parse(name);
        if (picture.kind == PictureKind::kBack) continue;
        const bool lying = picture.kind == PictureKind::kLying;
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

class TileArtBody : public ::testing::TestWithParam<Size> {};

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

INSTANTIATE_TEST_SUITE_P(Sizes, TileArtBody,
                         ::testing::Values(Size{16, 32}, Size{24, 48},
                                           Size{64, 128}, Size{128, 256},
                                           Size{32, 16}, Size{256, 128},
                                           Size{40, 75}));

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
    for (const Size& size : SizesOf(PictureKind::kBack)) {
        const RgbaImage back = TileArt::Draw({PictureKind::kBack, 0, 0}, size.width, size.height);
        const RgbaImage blank =
            TileArt::Draw({PictureKind::kUpright, 0, 0}, size.width, size.height);
        ASSERT_EQ(back.Width(), size.width);
        ASSERT_EQ(back.Height(), size.height);
        EXPECT_LT(back.At(0, 0).a, 128);
        EXPECT_LT(back.At(size.width - 1, size.height - 1).a, 128);
        EXPECT_EQ(back.At(size.width / 2, size.height / 2).a, 255);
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
    for (const Size size : {Size{32, 64}, Size{64, 128}}) {
        const PictureDesign picture{PictureKind::kUpright, 6, 3};
        const RgbaImage standard = TileArt::Draw(picture, size.width, size.height);
        const RgbaImage high =
            TileArt::Draw(picture, size.width, size.height, TileArt::Look::kHighContrast);
        // Only white, black and the greys of their soft edges: no tint anywhere.
        int white = 0;
        for (int y = 0; y < high.Height(); ++y) {
            for (int x = 0; x < high.Width(); ++x) {
                const Rgba p = high.At(x, y);
                if (p.a == 0) continue;
                EXPECT_TRUE(p.r == p.g && p.g == p.b) << x << "," << y;
                white += p.r == 255 && p.a == 255 ? 1 : 0;
            }
        }
        EXPECT_GT(white, size.width * size.height / 4);
        EXPECT_GE(OutlineRun(high, size.height / 4), 2 * OutlineRun(standard, size.height / 4))
            << size.width;
        EXPECT_EQ(PipFinder::CountHalves(high, false), (PipFinder::Halves{6, 3}));
    }
}

TEST(TileArtHighContrast, EveryPictureCountsRightAndTheBackIsDark) {
    for (const std::string& name : PictureName::All()) {
        const PictureDesign picture = *PictureName::Parse(name);
        const bool lying = picture.kind == PictureKind::kLying;
        if (picture.kind == PictureKind::kBack) {
            const RgbaImage back = TileArt::Draw(picture, 48, 48, TileArt::Look::kHighContrast);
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

namespace dominoes::tilegen {
namespace {

using testing::PipFinder;

// ---- Flush tiles, which butt against each other ----

TEST(TileArtEdge, AFlushTileMeetsThePictureEdgesAndKeepsItsPips) {
    for (const int side : {16, 32, 64}) {
        for (const bool lying : {false, true}) {
            const PictureDesign picture{lying ? PictureKind::kLying : PictureKind::kUpright, 5, 2};
            const int w = lying ? 2 * side : side;
            const int h = lying ? side : 2 * side;
            const RgbaImage flush =
                TileArt::Draw(picture, w, h, TileArt::Look::kStandard, TileArt::Edge::kFlush);
            const RgbaImage apart = TileArt::Draw(picture, w, h);
            // The middle of every side is the outline itself, at the very edge of the picture.
            for (auto [x, y] : {std::pair{0, h / 2}, {w - 1, h / 2}, {w / 2, 0}, {w / 2, h - 1}}) {
                EXPECT_EQ(flush.At(x, y).a, 255) << side << " at " << x << "," << y;
                EXPECT_TRUE(PipFinder::IsDark(flush.At(x, y))) << side << " at " << x << "," << y;
                if (side >= 32) {
                    EXPECT_LT(apart.At(x, y).a, 128) << side << " at " << x << "," << y;
                }
            }
            EXPECT_EQ(PipFinder::CountHalves(flush, lying), (PipFinder::Halves{5, 2})) << side;
        }
    }
}

// ---- Round pips on a 1x screen ----

// How much darker a pixel is than the blank face under it.
int InkOver(const RgbaImage& image, const RgbaImage& blank, int x, int y) {
    const Rgba p = image.At(x, y);
    const Rgba q = blank.At(x, y);
    return std::max(0, (q.r + q.g + q.b) / 3 - (p.r + p.g + p.b) / 3);
}

// A small pip reads as a round dot when it is centred on a pixel and round: its ink is centred
// on one pixel, alike under a quarter turn, and the last pixel of its row that is more than half
// inked holds clearly more ink than the pixel as far out on the diagonal. Centred on a pixel
// corner, or square, it reads as a little square.
TEST(TileArtSmallPips, TheCentrePipIsCentredOnAPixelAndRound) {
    for (int side = 14; side < 64; side += 3) {
        for (const bool lying : {false, true}) {
            const int w = lying ? 2 * side : side;
            const int h = lying ? side : 2 * side;
            const PictureKind kind = lying ? PictureKind::kLying : PictureKind::kUpright;
            const RgbaImage image = TileArt::Draw({kind, 1, 0}, w, h);
            const RgbaImage blank = TileArt::Draw({kind, 0, 0}, w, h);
            const auto Ink = [&](int x, int y) { return InkOver(image, blank, x, y); };
            // The ink around the middle of the first half, weighed for its centre.
            const int mx = lying ? w / 4 : w / 2;
            const int my = lying ? h / 2 : h / 4;
            const int reach = side / 5;
            double sum = 0;
            double sx = 0;
            double sy = 0;
            int most = 0;
            for (int y = my - reach; y <= my + reach; ++y) {
                for (int x = mx - reach; x <= mx + reach; ++x) {
                    const int ink = Ink(x, y);
                    sum += ink;
                    sx += ink * (x + 0.5);
                    sy += ink * (y + 0.5);
                    most = std::max(most, ink);
                }
            }
            ASSERT_GT(sum, 0);
            const double fx = sx / sum;
            const double fy = sy / sum;
            SCOPED_TRACE(::testing::Message() << w << "x" << h << " pip at " << fx << "," << fy);
            EXPECT_NEAR(fx - std::floor(fx), 0.5, 0.05);
            EXPECT_NEAR(fy - std::floor(fy), 0.5, 0.05);
            const int cx = static_cast<int>(std::floor(fx));
            const int cy = static_cast<int>(std::floor(fy));
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    EXPECT_NEAR(Ink(cx + dx, cy + dy), Ink(cx - dy, cy + dx), 4)
                        << dx << "," << dy;
                }
            }
            int k = 0;
            while (k < reach && 2 * Ink(cx + k + 1, cy) > most) ++k;
            if (k >= 1) {
                EXPECT_LT(10 * Ink(cx + k, cy + k), 9 * Ink(cx + k, cy)) << "a square pip, " << k << " out";
            }
        }
    }
}

// ---- The room on a face that no pip reaches ----

// The pixels where a tile's pips are (those that differ from the blank tile's) all lie outside
// the room at its ends.
TEST(TileArtRoom, NoPipReachesTheRoomAtTheEnds) {
    for (const TileArt::Look look : {TileArt::Look::kStandard, TileArt::Look::kHighContrast}) {
        for (const TileArt::Edge edge : {TileArt::Edge::kMargin, TileArt::Edge::kFlush}) {
            for (const int side : {16, 23, 29, 40, 64, 90}) {
                for (const PictureKind kind : {PictureKind::kUpright, PictureKind::kLying}) {
                    const bool lying = kind == PictureKind::kLying;
                    const int w = lying ? 2 * side : side;
                    const int h = lying ? side : 2 * side;
                    const int along = lying ? w : h;
                    const TileArt::Room room = TileArt::PipFreeRoom(kind, w, h, look, edge);
                    SCOPED_TRACE(::testing::Message() << w << "x" << h << " look "
                                                    << static_cast<int>(look) << " edge "
                                                    << static_cast<int>(edge));
                    // Some room at every size.
                    EXPECT_GT(room.fromEnd, 0.0);
                    const RgbaImage blank = TileArt::Draw({kind, 0, 0}, w, h, look, edge);
                    for (int first = 1; first <= 6; ++first) {
                        const RgbaImage tile = TileArt::Draw({kind, first, first}, w, h, look, edge);
                        for (int y = 0; y < h; ++y) {
                            for (int x = 0; x < w; ++x) {
                                const Rgba a = tile.At(x, y);
                                const Rgba b = blank.At(x, y);
                                if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 6) {
                                    continue;
                                }
                                const double l = (lying ? x : y) + 0.5;
                                EXPECT_GT(std::min(l, along - l), room.fromEnd)
                                    << first << " pips at " << x << "," << y;
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(TileArt::PipFreeRoom(PictureKind::kBack, 32, 32).fromEnd, 0.0);
    EXPECT_EQ(TileArt::PipFreeRoom(PictureKind::kUpright, 0, 32).fromEnd, 0.0);
}

}  // namespace
}  // namespace dominoes::tilegen
