#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

#include "Board.h"
#include "FieldCells.h"
#include "FieldGrid.h"
#include "FieldMarks.h"
#include "TableStyle.h"

namespace dominoes {

class TilePictures;

// Draws the play field as it is seen at one moment: the grid lines (unless the style has none),
// the laid tiles (with a soft shadow in the styles that have one), the marks round them (frames
// of different weight and line, never colour alone, drawn outside the tiles so that they never
// cover a face) and the keyboard cursor. High contrast doubles every line and draws it black.
class FieldPainter {
public:
    // What is drawn, and where.
    struct Scene {
        const FieldCells& cells;
        const FieldMarks& marks;
        FieldGrid grid;
        QSize view;
        bool highContrast = false;
        // The keyboard cursor, while the field has the focus.
        std::optional<Board::Cell> keyCursor;
        TableStyle style = TableStyle::Classic;
    };

    explicit FieldPainter(TilePictures& pictures) : pictures_(pictures) {}

    void Paint(QPainter& painter, const Scene& scene, qreal pixelRatio, const QFont& font);
    // The area the frames of the marks on a cell's tile cover; null when it has none.
    static QRect FramesAround(const Scene& scene, Board::Cell cell);

private:
    void PaintTiles(QPainter& painter, const Scene& scene, qreal pixelRatio);
    static void PaintShadows(QPainter& painter, const Scene& scene);
    static void PaintMarks(QPainter& painter, const Scene& scene, const QFont& font);
    // The frames on a cell's tile, innermost first: each with the cell, its line's width and
    // style, and how far out from the tile it lies.
    struct Frame {
        Board::Cell cell;
        int width;
        Qt::PenStyle style;
        int out;
    };
    static std::vector<Frame> Frames(const Scene& scene);
    static void PaintKeyCursor(QPainter& painter, const Scene& scene);
    // The width of the thinnest frame line, in pixels, for the cell size and contrast.
    static int MarkUnit(const Scene& scene);

    TilePictures& pictures_;
};

}  // namespace dominoes
