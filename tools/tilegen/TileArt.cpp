#include "TileArt.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Colour.h"
#include "PictureName.h"
#include "PipLayout.h"
#include "Sdf.h"

namespace dominoes::tilegen {
namespace {

// Proportions of a tile, as parts of its short side.
constexpr double kMargin = 0.03;        // clear space around the tile
constexpr double kCornerRadius = 0.14;
constexpr double kDividerInset = 0.12;  // from the face's edge to the divider's ends

// The colours and line weights of one look.
struct Style {
    Colour outline;
    Colour faceLight;
    Colour faceShade;
    Colour divider;
    Colour pip;
    Colour backLight;
    Colour backShade;
    Colour backLines;
    double outlineWidth;      // as a part of the short side, at least one pixel
    double dividerHalfWidth;  // as a part of the short side
    double pipRadius;         // as a part of a half's pip square
};

constexpr Style kStandardStyle{
    Colour::Hex(0x2F2821), Colour::Hex(0xFFFDF6), Colour::Hex(0xEDE3C8), Colour::Hex(0x51463A),
    Colour::Hex(0x1A1612), Colour::Hex(0x2F7182), Colour::Hex(0x173F4B), Colour::Hex(0xE2C97E),
    0.04,                  0.016,                 0.095};

// Pure black on pure white, with lines and pips heavier than the standard look's.
constexpr Style kHighContrastStyle{
    Colour::Hex(0x000000), Colour::Hex(0xFFFFFF), Colour::Hex(0xFFFFFF), Colour::Hex(0x000000),
    Colour::Hex(0x000000), Colour::Hex(0x000000), Colour::Hex(0x000000), Colour::Hex(0xFFFFFF),
    0.10,                  0.03,                  0.115};

const Style& StyleOf(TileArt::Look look) {
    return look == TileArt::Look::kHighContrast ? kHighContrastStyle : kStandardStyle;
}

// Fewer pixels need more samples for smooth edges; large pictures need few.
int SamplesFor(int width, int height) {
    return std::clamp(96 / std::min(width, height), 1, 4);
}

Canvas::Box Grow(const Canvas::Box& box, double by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

auto Solid(const Colour& colour) {
    return [colour](double, double) { return colour; };
}

// A diagonal gradient, light at the top left.
auto Lit(const Colour& light, const Colour& shade, double width, double height) {
    return
        [=](double x, double y) { return Colour::Mix(light, shade, (x / width + y / height) / 2); };
}

void FillRoundedBox(Canvas& canvas, const Canvas::Box& box, double radius, const auto& paint) {
    canvas.Fill(
        Grow(box, 1),
        [&](double x, double y) {
            return Sdf::RoundedBox(x, y, box.left, box.top, box.right, box.bottom, radius);
        },
        paint);
}

// The body of a tile: outline and face; returns the face.
Canvas::Box DrawBody(Canvas& canvas, double shortSide, const Style& style, const Colour& light,
                     const Colour& shade) {
    const double width = canvas.Width();
    const double height = canvas.Height();
    // Whole pixels keep the edges crisp at small sizes.
    const double margin = std::round(shortSide * kMargin);
    const double outline = std::max(1.0, std::round(shortSide * style.outlineWidth));
    const double radius = shortSide * kCornerRadius;
    const Canvas::Box body{margin, margin, width - margin, height - margin};
    FillRoundedBox(canvas, body, radius, Solid(style.outline));
    const Canvas::Box face = Grow(body, -outline);
    FillRoundedBox(canvas, face, std::max(0.5, radius - outline), Lit(light, shade, width, height));
    return face;
}

// Works in the tile's own frame: `across` its short side, `along` its length, then maps each
// point to the picture (an upright tile has `across` on x, a lying tile on y).
void DrawFace(Canvas& canvas, const PictureSpec& picture, const Style& style) {
    const bool lying = picture.kind == PictureKind::kLying;
    const double shortSide = std::min(canvas.Width(), canvas.Height());
    const double along = lying ? canvas.Width() : canvas.Height();
    const auto toX = [lying](double a, double l) { return lying ? l : a; };
    const auto toY = [lying](double a, double l) { return lying ? a : l; };

    const Canvas::Box face = DrawBody(canvas, shortSide, style, style.faceLight, style.faceShade);
    const double faceAcross0 = lying ? face.top : face.left;
    const double faceAlong0 = lying ? face.left : face.top;
    const double faceAcross1 = lying ? face.bottom : face.right;
    const double faceAlong1 = lying ? face.right : face.bottom;

    // The divider across the middle of the length, a whole number of pixels thick and set on
    // the pixel grid so that it stays sharp.
    const double middle = along / 2;
    const double thickness = std::max(1.0, std::round(2 * shortSide * style.dividerHalfWidth));
    const double line =
        std::fmod(thickness, 2.0) == 1.0 ? std::floor(middle) + 0.5 : std::round(middle);
    const double halfWidth = thickness / 2;
    const double inset = shortSide * kDividerInset;
    const double ax = toX(faceAcross0 + inset, line);
    const double ay = toY(faceAcross0 + inset, line);
    const double bx = toX(faceAcross1 - inset, line);
    const double by = toY(faceAcross1 - inset, line);
    canvas.Fill(
        Grow({std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)},
             halfWidth + 1),
        [&](double x, double y) { return Sdf::Capsule(x, y, ax, ay, bx, by, halfWidth); },
        Solid(style.divider));

    // The pips of each half, centred in the largest square that fits the half.
    const int pips[2] = {picture.first, picture.second};
    const double halfStart[2] = {faceAlong0, middle};
    const double halfEnd[2] = {middle, faceAlong1};
    for (int half = 0; half < 2; ++half) {
        const double square = std::min(faceAcross1 - faceAcross0, halfEnd[half] - halfStart[half]);
        const double centreAcross = (faceAcross0 + faceAcross1) / 2;
        const double centreAlong = (halfStart[half] + halfEnd[half]) / 2;
        const double radius = square * style.pipRadius;
        for (const PipLayout::Point& p : PipLayout::For(pips[half])) {
            const double a = centreAcross + (p.across - 0.5) * square;
            const double l = centreAlong + (p.along - 0.5) * square;
            const double cx = toX(a, l);
            const double cy = toY(a, l);
            canvas.Fill(
                Grow({cx, cy, cx, cy}, radius + 1),
                [&](double x, double y) { return Sdf::Circle(x, y, cx, cy, radius); }, Solid(style.pip));
        }
    }
}

// The face-down side: a dark teal face with a gold border line, a lattice of small gold
// diamonds and a medallion in the middle.
void DrawBack(Canvas& canvas, const Style& style) {
    const double width = canvas.Width();
    const double height = canvas.Height();
    const double shortSide = std::min(width, height);
    const Canvas::Box face = DrawBody(canvas, shortSide, style, style.backLight, style.backShade);

    const double borderInset = shortSide * 0.09;
    const double borderHalf = std::max(0.5, shortSide * 0.014);
    const Canvas::Box border = Grow(face, -borderInset);
    const double borderRadius = std::max(0.5, shortSide * 0.06);
    canvas.Fill(
        Grow(border, borderHalf + 1),
        [&](double x, double y) {
            return Sdf::Ring(Sdf::RoundedBox(x, y, border.left, border.top, border.right,
                                             border.bottom, borderRadius),
                             borderHalf);
        },
        Solid(style.backLines));

    // Diamonds on a lattice of cells, five across the border's inside, kept inside it.
    const Canvas::Box field = Grow(border, -(borderHalf + shortSide * 0.03));
    const double cell = (field.right - field.left) / 5;
    const double reach = cell * 0.3;
    const double cx0 = (field.left + field.right) / 2;
    const double cy0 = (field.top + field.bottom) / 2;
    canvas.Fill(
        field,
        [&](double x, double y) {
            const double nx = cx0 + cell * std::round((x - cx0) / cell);
            const double ny = cy0 + cell * std::round((y - cy0) / cell);
            const double diamond = Sdf::Diamond(x, y, nx, ny, reach);
            const double inside = Sdf::RoundedBox(x, y, field.left, field.top, field.right,
                                                  field.bottom, borderRadius);
            return Sdf::Intersect(diamond, inside);
        },
        Solid(Colour{style.backLines.r, style.backLines.g, style.backLines.b, 0.55}));

    // The medallion: a disc of the face colour ringed in gold, a gold diamond inside.
    const double mr = shortSide * 0.19;
    const Canvas::Box disc{cx0 - mr, cy0 - mr, cx0 + mr, cy0 + mr};
    canvas.Fill(
        Grow(disc, borderHalf + 1),
        [&](double x, double y) { return Sdf::Circle(x, y, cx0, cy0, mr + borderHalf); },
        Lit(style.backLight, style.backShade, width, height));
    canvas.Fill(
        Grow(disc, borderHalf + 1),
        [&](double x, double y) { return Sdf::Ring(Sdf::Circle(x, y, cx0, cy0, mr), borderHalf); },
        Solid(style.backLines));
    canvas.Fill(
        disc, [&](double x, double y) { return Sdf::Diamond(x, y, cx0, cy0, mr * 0.55); },
        Solid(style.backLines));
}

}  // namespace

std::vector<TileArt::Size> TileArt::IconSizes(PictureKind kind) {
    static constexpr int kShortSides[] = {128, 64, 48, 32, 24, 16};
    std::vector<Size> sizes;
    if (kind == PictureKind::kBack) {
        sizes.push_back({256, 256});
        for (int side : kShortSides) sizes.push_back({side, side});
        return sizes;
    }
    for (int side : kShortSides) {
        sizes.push_back(kind == PictureKind::kLying ? Size{2 * side, side} : Size{side, 2 * side});
    }
    return sizes;
}

RgbaImage TileArt::Draw(const PictureSpec& picture, int width, int height, Look look) {
    if (width <= 0 || height <= 0) return {};
    Canvas canvas(width, height, SamplesFor(width, height));
    if (picture.kind == PictureKind::kBack) {
        DrawBack(canvas, StyleOf(look));
    } else {
        DrawFace(canvas, picture, StyleOf(look));
    }
    return canvas.ToImage();
}

double TileArt::EdgeShare(Look look) {
    return kMargin + StyleOf(look).outlineWidth;
}

std::optional<RgbaImage> TileArt::DrawNamed(std::string_view name, int width, int height,
                                            Look look) {
    const std::optional<PictureSpec> picture = PictureName::Parse(name);
    if (!picture) return std::nullopt;
    return Draw(*picture, width, height, look);
}

}  // namespace dominoes::tilegen
