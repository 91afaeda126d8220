#include "FieldPainter.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "TileDrawing.h"
#include "TilePictures.h"

namespace dominoes {

namespace {
// The part of a cell the tile laid there fills, in view coordinates.
QRect TileRect(const FieldGrid& grid, Board::Cell cell, Face face) {
    return TileDrawing::FitIn(TilePicture::Of(face), grid.CellRect(cell));
}

// The body of a tile, inside the clear margin that tiles set apart keep round it.
QRectF BodyRect(const FieldPainter::Scene& scene, Board::Cell cell, Face face) {
    return QRectF(TileDrawing::Body(TileRect(scene.grid, cell, face), TableLook::Of(scene.style).flushTiles));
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
    if (const std::optional<QColor> line = TableLook::Of(scene.style).gridLine) {
        painter.setPen(QPen(*line, 0));
        for (int column = grid.FirstColumn(); column <= lastColumn + 1; ++column) {
            const int x = grid.CellRect(column, grid.FirstRow()).left();
            painter.drawLine(x, 0, x, scene.view.height());
        }
        for (int row = grid.FirstRow(); row <= lastRow + 1; ++row) {
            const int y = grid.CellRect(grid.FirstColumn(), row).top();
            painter.drawLine(0, y, scene.view.width(), y);
        }
    }
    if (TableLook::Of(scene.style).shadows) PaintShadows(painter, scene);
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

// A soft shadow under each tile, thrown down and to the right: a few rounded layers, each a
// little larger and fainter, under the tiles of the whole view before any tile is drawn, so that
// a tile's shadow falls on the cloth and never on its neighbour.
void FieldPainter::PaintShadows(QPainter& painter, const Scene& scene) {
    const FieldGrid& grid = scene.grid;
    const int lastColumn = grid.LastColumn(scene.view);
    const int lastRow = grid.LastRow(scene.view);
    const double step = std::max(1.0, grid.cellWidth / 40.0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    for (int row = grid.FirstRow(); row <= lastRow; ++row) {
        for (int column = grid.FirstColumn(); column <= lastColumn; ++column) {
            const std::optional<Face> face = Shown(scene, {column, row});
            if (!face) continue;
            const QRectF body = BodyRect(scene, {column, row}, *face);
            const double corner = std::min(body.width(), body.height()) * 0.14;
            for (int layer = 3; layer >= 0; --layer) {
                const double grow = layer * step * 0.75;
                painter.setBrush(QColor(0, 0, 0, 34 - 6 * layer));
                painter.drawRoundedRect(body.translated(step, 1.5 * step).adjusted(-grow, -grow, grow, grow),
                                        corner + grow, corner + grow);
            }
        }
    }
    painter.restore();
}

int FieldPainter::MarkUnit(const Scene& scene) {
    return std::max(1, static_cast<int>(std::lround(scene.grid.cellWidth / 48.0))) *
           (scene.highContrast ? 2 : 1);
}

// The computer's last tile: a thick frame (the other computer seats' last tiles at a table of
// more seats: a lighter one); the laid tile a chosen cell stands for: a dash-dot
// frame; the player's last tile: a thin dashed one. Frames on the same tile nest, the first
// innermost, rather than overlap into double lines; each lies outside the one within it (the
// first a pixel clear of the tile), with a halo of a pixel on either side of its line.
std::vector<FieldPainter::Frame> FieldPainter::Frames(const Scene& scene) {
    const int unit = MarkUnit(scene);
    const FieldMarks& marks = scene.marks;
    std::vector<Frame> frames;
    auto add = [&](const std::optional<Board::Cell>& cell, int width, Qt::PenStyle style) {
        if (!cell || !Shown(scene, *cell)) return;
        // A pixel clear of the tile, even where a tile fills its cell to the edge.
        int out = 1;
        for (const Frame& f : frames) {
            if (f.cell == *cell) out = std::max(out, f.out + f.width + 2);
        }
        frames.push_back({*cell, width, style, out});
    };
    add(marks.computerLast, 3 * unit, Qt::SolidLine);
    for (const Board::Cell& cell : marks.othersLast) add(cell, 2 * unit, Qt::SolidLine);
    add(marks.target, 2 * unit, Qt::DashDotLine);
    add(marks.playerLast, unit, Qt::DashLine);
    return frames;
}

QRect FieldPainter::FramesAround(const Scene& scene, Board::Cell cell) {
    const std::optional<Face> face = Shown(scene, cell);
    if (!face) return QRect();
    int reach = -1;
    for (const Frame& f : Frames(scene)) {
        if (f.cell == cell) reach = std::max(reach, f.out + f.width + 2);
    }
    if (reach < 0) return QRect();
    return TileRect(scene.grid, cell, *face).adjusted(-reach, -reach, reach, reach);
}

void FieldPainter::PaintMarks(QPainter& painter, const Scene& scene, const QFont& font) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // Line widths follow the cell size: one unit is a line of about 1 pixel on a small field;
    // high contrast doubles them and draws them black over white.
    const int unit = MarkUnit(scene);
    const TableLook& look = TableLook::Of(scene.style);
    const QColor kMark = scene.highContrast ? QColor(Qt::black) : look.markInk;
    const QColor kHalo = scene.highContrast ? QColor(Qt::white) : look.markHalo;
    const FieldMarks& marks = scene.marks;
    for (const Frame& frame : Frames(scene)) {
        const Face face = *Shown(scene, frame.cell);
        const QRect tile = TileRect(scene.grid, frame.cell, face);
        // No frame is ever drawn over a tile: this one's or a neighbour's.
        QPainterPath open;
        open.addRect(QRectF(QPointF(0, 0), QSizeF(scene.view)));
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const Board::Cell near{frame.cell.column + dx, frame.cell.row + dy};
                if (const std::optional<Face> laid = Shown(scene, near)) {
                    QPainterPath body;
                    body.addRect(BodyRect(scene, near, *laid));
                    open = open.subtracted(body);
                }
            }
        }
        painter.save();
        painter.setClipPath(open);
        const double out = frame.out + 1.0 + frame.width / 2.0;
        const QRectF ring = QRectF(BodyRect(scene, frame.cell, face)).adjusted(-out, -out, out, out);
        const double corner = std::min(tile.width(), tile.height()) * 0.14 + out;
        painter.setPen(QPen(kHalo, frame.width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawRoundedRect(ring, corner, corner);
        painter.setPen(QPen(kMark, frame.width, frame.style, Qt::RoundCap, Qt::RoundJoin));
        painter.drawRoundedRect(ring, corner, corner);
        painter.restore();
    }
    // Where a dragged tile would lie: the cells lit up under a dotted outline.
    for (const Board::Cell& fit : marks.fits) {
        const QRect cell = scene.grid.CellRect(fit).adjusted(unit, unit, -unit, -unit);
        QColor light = kMark;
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
