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
// Below this short side in pixels a picture is drawn for a 1x screen.
constexpr int kSmallSide = 64;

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

// On a small picture each pip is centred on a pixel: an odd, symmetric patch of ink reads as a
// round dot, where one centred on a pixel corner reads as a little square. The pips move half a
// pixel at most, all of them the same way, so the pattern stays even.
double OnPixel(double at, int shortSide) {
    return shortSide < kSmallSide ? std::floor(at) + 0.5 : at;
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

// Where the parts of a tile go in a picture of a given size; every drawing and every question
// about the room on a face works from this one plan.
struct Plan {
    double shortSide;
    double margin;   // clear space around the body, whole pixels
    double outline;  // whole pixels
    double radius;   // of the body's corners
    Canvas::Box body;
    Canvas::Box face;
};

Plan PlanOf(int width, int height, const Style& style, TileArt::Edge edge) {
    Plan plan{};
    plan.shortSide = std::min(width, height);
    // Whole pixels keep the edges crisp at small sizes.
    plan.margin = std::round(plan.shortSide * TileArt::MarginShare(edge));
    plan.outline = std::max(1.0, std::round(plan.shortSide * style.outlineWidth));
    plan.radius = plan.shortSide * kCornerRadius;
    plan.body = {plan.margin, plan.margin, width - plan.margin, height - plan.margin};
    plan.face = Grow(plan.body, -plan.outline);
    return plan;
}

// The body of a tile: outline and face.
void DrawBody(Canvas& canvas, const Plan& plan, const Style& style, const Colour& light,
              const Colour& shade) {
    FillRoundedBox(canvas, plan.body, plan.radius, Solid(style.outline));
    FillRoundedBox(canvas, plan.face, std::max(0.5, plan.radius - plan.outline),
                   Lit(light, shade, canvas.Width(), canvas.Height()));
}

// A face in the tile's own frame: `across` its short side, `along` its length (an upright tile
// has `across` on x, a lying tile on y).
struct FaceFrame {
    double across0, across1;  // the face's sides
    double along0, along1;    // the face's ends
    double middle;            // the divider's line along the length
    double thickness;         // the divider's, whole pixels
    // Of each half: the side of the square its pips are set in, that square's centre, and the
    // radius of a pip.
    double square[2];
    double centreAcross;
    double centreAlong[2];
    double pipRadius[2];
};

FaceFrame FrameOf(const Plan& plan, bool lying, double along, const Style& style) {
    FaceFrame f{};
    f.across0 = lying ? plan.face.top : plan.face.left;
    f.along0 = lying ? plan.face.left : plan.face.top;
    f.across1 = lying ? plan.face.bottom : plan.face.right;
    f.along1 = lying ? plan.face.right : plan.face.bottom;
    // The divider across the middle of the length, a whole number of pixels thick and set on
    // the pixel grid so that it stays sharp.
    f.thickness = std::max(1.0, std::round(2 * plan.shortSide * style.dividerHalfWidth));
    const double middle = along / 2;
    f.middle = std::fmod(f.thickness, 2.0) == 1.0 ? std::floor(middle) + 0.5 : std::round(middle);
    // The pips of each half, centred in the largest square that fits the half.
    const double halfStart[2] = {f.along0, middle};
    const double halfEnd[2] = {middle, f.along1};
    f.centreAcross = (f.across0 + f.across1) / 2;
    for (int half = 0; half < 2; ++half) {
        f.square[half] = std::min(f.across1 - f.across0, halfEnd[half] - halfStart[half]);
        f.centreAlong[half] = (halfStart[half] + halfEnd[half]) / 2;
        f.pipRadius[half] = f.square[half] * style.pipRadius;
    }
    return f;
}

void DrawFace(Canvas& canvas, const PictureDesign& picture, const Style& style, TileArt::Edge edge) {
    const bool lying = picture.kind == PictureKind::kLying;
    const double along = lying ? canvas.Width() : canvas.Height();
    const auto toX = [lying](double a, double l) { return lying ? l : a; };
    const auto toY = [lying](double a, double l) { return lying ? a : l; };

    const Plan plan = PlanOf(canvas.Width(), canvas.Height(), style, edge);
    DrawBody(canvas, plan, style, style.faceLight, style.faceShade);
    const FaceFrame f = FrameOf(plan, lying, along, style);

    const double halfWidth = f.thickness / 2;
    const double inset = plan.shortSide * kDividerInset;
    const double ax = toX(f.across0 + inset, f.middle);
    const double ay = toY(f.across0 + inset, f.middle);
    const double bx = toX(f.across1 - inset, f.middle);
    const double by = toY(f.across1 - inset, f.middle);
    canvas.Fill(
        Grow({std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)},
             halfWidth + 1),
        [&](double x, double y) { return Sdf::Capsule(x, y, ax, ay, bx, by, halfWidth); },
        Solid(style.divider));

    const int pips[2] = {picture.first, picture.second};
    const int shortSide = static_cast<int>(plan.shortSide);
    for (int half = 0; half < 2; ++half) {
        const double square = f.square[half];
        const double radius = f.pipRadius[half];
        for (const PipLayout::Point& p : PipLayout::For(pips[half])) {
            const double a = OnPixel(f.centreAcross + (p.across - 0.5) * square, shortSide);
            const double l = OnPixel(f.centreAlong[half] + (p.along - 0.5) * square, shortSide);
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
void DrawBack(Canvas& canvas, const Style& style, TileArt::Edge edge) {
    const double width = canvas.Width();
    const double height = canvas.Height();
    const Plan plan = PlanOf(canvas.Width(), canvas.Height(), style, edge);
    const double shortSide = plan.shortSide;
    DrawBody(canvas, plan, style, style.backLight, style.backShade);
    const Canvas::Box face = plan.face;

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

RgbaImage TileArt::Draw(const PictureDesign& picture, int width, int height, Look look, Edge edge) {
    if (width <= 0 || height <= 0) return {};
    Canvas canvas(width, height, SamplesFor(width, height));
    if (picture.kind == PictureKind::kBack) {
        DrawBack(canvas, StyleOf(look), edge);
    } else {
        DrawFace(canvas, picture, StyleOf(look), edge);
    }
    return canvas.ToImage();
}

double TileArt::MarginShare(Edge edge) {
    return edge == Edge::kFlush ? 0.0 : kMargin;
}

TileArt::Room TileArt::PipFreeRoom(PictureKind kind, int width, int height, Look look, Edge edge) {
    if (width <= 0 || height <= 0 || kind == PictureKind::kBack) return {};
    const Style& style = StyleOf(look);
    const bool lying = kind == PictureKind::kLying;
    const double along = lying ? width : height;
    const FaceFrame f = FrameOf(PlanOf(width, height, style, edge), lying, along, style);
    // A pip's centre lies at most half a pixel from its place (OnPixel), and its soft edge
    // reaches a pixel further.
    constexpr double kSlack = 1.5;
    const double nearEnd = (PipLayout::kNear - 0.5);
    const double farEnd = (PipLayout::kFar - 0.5);
    Room room;
    room.fromEnd = std::min(f.centreAlong[0] + nearEnd * f.square[0] - f.pipRadius[0],
                            along - (f.centreAlong[1] + farEnd * f.square[1]) - f.pipRadius[1]) -
                   kSlack;
    room.fromEnd = std::max(0.0, room.fromEnd);
    return room;
}

std::optional<RgbaImage> TileArt::DrawNamed(std::string_view name, int width, int height,
                                            Look look) {
    const std::optional<PictureDesign> picture = PictureName::Parse(name);
    if (!picture) return std::nullopt;
    return Draw(*picture, width, height, look);
}

}  // namespace dominoes::tilegen
