#include "FieldPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "TileDrawing.h"
#include "TilePictures.h"

namespace dominoes {

namespace {
const QColor kGridLine(0xc8, 0xc8, 0xc8);
const QColor kMarkInk(0x10, 0x10, 0x40);

// The part of a cell the tile laid there fills, in view coordinates.
QRect TileRect(const FieldGrid& grid, Board::Cell cell, Face face) {
    return TileDrawing::FitIn(TilePicture::Of(face), grid.CellRect(cell));
}

// The tile shown in a cell: none while it is still travelling there.
std::optional<Face> Shown(const FieldPainter::Scene& scene, Board::Cell cell) {
    if (scene.marks.travelling == cell) return std::nullopt;
    return scene.cells.FaceAt(cell);
}
}  // namespace

void FieldPainter::Paint(QPainter& painter, const Scene& scene, qreal pixelRatio, const QFont& font) {
    const FieldGrid& grid = scene.grid;
    const int lastColumn = grid.LastColumn(scene.view);
    const int lastRow = grid.LastRow(scene.view);
    painter.setPen(QPen(kGridLine, 0));
    for (int column = grid.FirstColumn(); column <= lastColumn + 1; ++column) {
        const int x = grid.CellRect(column, grid.FirstRow()).left();
        painter.drawLine(x, 0, x, scene.view.height());
    }
    for (int row = grid.FirstRow(); row <= lastRow + 1; ++row) {
        const int y = grid.CellRect(grid.FirstColumn(), row).top();
        painter.drawLine(0, y, scene.view.width(), y);
    }
    PaintTiles(painter, scene, pixelRatio);
    PaintMarks(painter, scene, font);
    if (scene.keyCursor) PaintKeyCursor(painter, scene);
}

void FieldPainter::PaintTiles(QPainter& painter, const Scene& scene, qreal pixelRatio) {
    const FieldGrid& grid = scene.grid;
    const int lastColumn = grid.LastColumn(scene.view);
    const int lastRow = grid.LastRow(scene.view);
    for (int row = grid.FirstRow(); row <= lastRow; ++row) {
        for (int column = grid.FirstColumn(); column <= lastColumn; ++column) {
            const std::optional<Face> face = Shown(scene, {column, row});
            if (!face) continue;
            const QRect cell = grid.CellRect(column, row);
            const QPixmap pixmap = pictures_.Picture(TilePicture::Of(*face), cell.size(), pixelRatio);
            if (!pixmap.isNull()) painter.drawPixmap(cell.topLeft(), pixmap);
        }
    }
}

int FieldPainter::MarkUnit(const Scene& scene) {
    return std::max(1, static_cast<int>(std::lround(scene.grid.cellWidth / 48.0))) *
           (scene.highContrast ? 2 : 1);
}

QRect FieldPainter::FramesAround(const Scene& scene, Board::Cell cell) {
    const std::optional<Face> face = Shown(scene, cell);
    if (!face) return QRect();
    const FieldMarks& marks = scene.marks;
    const bool framed = marks.computerLast == cell || marks.playerLast == cell || marks.target == cell;
    if (!framed) return QRect();
    // The outermost frame is drawn on the tile's edge, its halo reaching half its width out.
    const int reach = (3 * MarkUnit(scene) + 2 + 1) / 2;
    return TileRect(scene.grid, cell, *face).adjusted(-reach, -reach, reach, reach);
}

void FieldPainter::PaintMarks(QPainter& painter, const Scene& scene, const QFont& font) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // Line widths follow the cell size: one unit is a line of about 1 pixel on a small field;
    // high contrast doubles them and draws them black.
    const int unit = MarkUnit(scene);
    const QColor kMark = scene.highContrast ? QColor(Qt::black) : kMarkInk;
    const FieldMarks& marks = scene.marks;
    // Frames on the same tile nest, the first outermost, rather than overlap into double lines.
    std::vector<std::pair<Board::Cell, int>> insets;
    auto frame = [&](const std::optional<Board::Cell>& cell, int width, Qt::PenStyle style) {
        if (!cell) return;
        const std::optional<Face> face = Shown(scene, *cell);
        if (!face) return;
        int inset = 0;
        for (const auto& [framed, used] : insets) {
            if (framed == *cell) inset = std::max(inset, used);
        }
        insets.emplace_back(*cell, inset + width + 2);
        const QRect tile = TileRect(scene.grid, *cell, *face).adjusted(inset, inset, -inset, -inset);
        // A light halo under the line keeps it readable on the pips.
        painter.setPen(QPen(Qt::white, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawRoundedRect(tile, 2 * unit, 2 * unit);
        painter.setPen(QPen(kMark, width, style, Qt::RoundCap, Qt::RoundJoin));
        painter.drawRoundedRect(tile, 2 * unit, 2 * unit);
    };
    // The computer's last tile: a thick frame; the laid tile a chosen cell stands for: a
    // dash-dot frame; the player's last tile: a thin dashed one.
    frame(marks.computerLast, 3 * unit, Qt::SolidLine);
    frame(marks.target, 2 * unit, Qt::DashDotLine);
    frame(marks.playerLast, unit, Qt::DashLine);
    // Where a dragged tile would lie: the cells lit up under a dotted outline.
    for (const Board::Cell& fit : marks.fits) {
        const QRect cell = scene.grid.CellRect(fit).adjusted(unit, unit, -unit, -unit);
        QColor light = scene.highContrast ? QColor(Qt::black) : kMarkInk;
        light.setAlpha(scene.highContrast ? 40 : 28);
        painter.fillRect(cell, light);
        painter.setPen(QPen(kMark, unit, Qt::DotLine));
        painter.drawRect(cell);
    }
    if (marks.chosen) {
        const QRect cell = scene.grid.CellRect(*marks.chosen);
        painter.setPen(QPen(kMark, 2 * unit, Qt::DotLine));
        painter.drawRect(cell.adjusted(2 * unit, 2 * unit, -2 * unit, -2 * unit));
    }
    if (marks.landing && marks.landingFace) {
        const QRect tile = TileRect(scene.grid, *marks.landing, *marks.landingFace);
        painter.setPen(QPen(kMark, 2 * unit, Qt::DashLine));
        painter.drawRoundedRect(tile, 2 * unit, 2 * unit);
        if (marks.showPoints) {
            QFont small = font;
            small.setBold(true);
            small.setPixelSize(std::max(8, tile.height() / 3));
            painter.setFont(small);
            painter.setPen(kMark);
            painter.drawText(tile, Qt::AlignCenter, QStringLiteral("+%1").arg(marks.landingPoints));
        }
    }
}

// The keyboard cursor: a square frame on the cell's edge, black over white, apart from the
// rounded frames of the marks and the dotted frame of the chosen cell. On a framed tile (the
// last moves, the hint) it goes round the outside of the frames, never over them.
void FieldPainter::PaintKeyCursor(QPainter& painter, const Scene& scene) {
    const Board::Cell at = *scene.keyCursor;
    const int line = std::max(2, static_cast<int>(std::lround(scene.grid.cellWidth / 16.0))) *
                     (scene.highContrast ? 2 : 1);
    const QRect cell = scene.grid.CellRect(at);
    QRect drawn;
    if (const QRect frames = FramesAround(scene, at); frames.isNull()) {
        drawn = cell.adjusted(line / 2, line / 2, -(line + 1) / 2, -(line + 1) / 2);
    } else {
        // Round the outside of the frames (and of the cell), its halo clear of them.
        const int out = (line + 2) / 2 + 1;
        drawn = cell.united(frames).adjusted(-out, -out, out, out);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, line + 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(drawn);
    painter.setPen(QPen(Qt::black, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(drawn);
}

}  // namespace dominoes
