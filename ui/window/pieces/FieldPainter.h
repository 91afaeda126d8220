#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <optional>

#include "Board.h"
#include "FieldCells.h"
#include "FieldGrid.h"
#include "FieldMarks.h"

namespace dominoes {

class TilePictures;

// Draws the play field as it is seen at one moment: the grid lines, the laid tiles, the marks
// over them (frames of different weight and line, never colour alone) and the keyboard cursor.
// High contrast doubles every line and draws it black.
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
    };

    explicit FieldPainter(TilePictures& pictures) : pictures_(pictures) {}

    void Paint(QPainter& painter, const Scene& scene, qreal pixelRatio, const QFont& font);
    // The area the frames of the marks on a cell's tile cover; null when it has none.
    static QRect FramesAround(const Scene& scene, Board::Cell cell);

private:
    void PaintTiles(QPainter& painter, const Scene& scene, qreal pixelRatio);
    static void PaintMarks(QPainter& painter, const Scene& scene, const QFont& font);
    static void PaintKeyCursor(QPainter& painter, const Scene& scene);
    // The width of the thinnest frame line, in pixels, for the cell size and contrast.
    static int MarkUnit(const Scene& scene);

    TilePictures& pictures_;
};

}  // namespace dominoes
