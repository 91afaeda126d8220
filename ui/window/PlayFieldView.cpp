/*
 * Draws the board as a scrolling grid of tile pictures with marks on top, and reports which cell
 * is clicked. Mirror copies the model into cells_, and painting reads only that copy and marks_,
 * so the view shows a change once Mirror or SetMarks has been called. The scroll bars count whole
 * cells, not pixels; their values are the first visible column and row, and CellRect turns them
 * into pixel positions for painting and hit testing. Cell sizes come from the model in twips and
 * are multiplied by the scale.
 */
#include "PlayFieldView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "TileDrawing.h"
#include "TilePictures.h"

namespace dominoes {

namespace {
const QColor kGridLine(0xc8, 0xc8, 0xc8);
const QColor kMark(0x10, 0x10, 0x40);
}  // namespace

PlayFieldView::PlayFieldView(TilePictures& pictures, QWidget* parent)
    : QAbstractScrollArea(parent), pictures_(pictures) {
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setAutoFillBackground(true);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(palette);
    viewport()->setBackgroundRole(QPalette::Base);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    // Works out the pixel cell size from the default twips. UpdateScrollRanges divides by that
    // size, so it has to be set before any range is computed.
    SetScale(scale_);
}

void PlayFieldView::SetScale(double pixelsPerTwip) {
    scale_ = pixelsPerTwip;
    cellWidth_ = widthTwips_ * scale_;
    cellHeight_ = heightTwips_ * scale_;
    UpdateScrollRanges();
    viewport()->update();
}

void PlayFieldView::UpdateScrollRanges() {
    // Only whole cells count: a viewport 500 wide with cells of 48 holds 10 columns. The minimum
    // of 1 keeps the page step usable when the view is smaller than a cell.
    const int wholeColumns = std::max(1, static_cast<int>(viewport()->width() / cellWidth_));
    const int wholeRows = std::max(1, static_cast<int>(viewport()->height() / cellHeight_));
    // A resize never scrolls the grid: the range keeps room for the first visible cell, so the
    // tiles stay where the opening put them when the window shrinks and grows again.
    horizontalScrollBar()->setRange(0, std::max(kCells - wholeColumns, FirstVisibleColumn()));
    horizontalScrollBar()->setPageStep(wholeColumns);
    verticalScrollBar()->setRange(0, std::max(kCells - wholeRows, FirstVisibleRow()));
    verticalScrollBar()->setPageStep(wholeRows);
}

int PlayFieldView::FirstVisibleColumn() const {
    return horizontalScrollBar()->value();
}
int PlayFieldView::FirstVisibleRow() const {
    return verticalScrollBar()->value();
}

void PlayFieldView::ScrollTo(int firstRow, int firstColumn) {
    // The grid scrolls so far that the first visible cell can be any cell, as a grid does.
    if (horizontalScrollBar()->maximum() < firstColumn)
        horizontalScrollBar()->setMaximum(firstColumn);
    if (verticalScrollBar()->maximum() < firstRow) verticalScrollBar()->setMaximum(firstRow);
    // A scroll bar clamps its value to its range, which is why both maximums are raised before the
    // values are set. UpdateScrollRanges keeps that extra room for as long as the position needs
    // it.
    horizontalScrollBar()->setValue(firstColumn);
    verticalScrollBar()->setValue(firstRow);
    viewport()->update();
}

// Brings the copy in line with the model and repaints only if a picture or the current cell
// differs. The cell size comes first, since a new size also changes the scroll ranges that
// ScrollTo works with.
void PlayFieldView::Mirror(const Board& board) {
    bool changed = false;
    const int widthTwips = board.ColumnWidth().value_or(Board::kCellWidthTwips);
    const int heightTwips = board.RowHeight().value_or(Board::kCellHeightTwips);
    if (widthTwips != widthTwips_ || heightTwips != heightTwips_) {
        widthTwips_ = widthTwips;
        heightTwips_ = heightTwips;
        SetScale(scale_);
    }
    // Cells are filled in laying order; any cell the model no longer lists is emptied.
    std::array<bool, kCells * kCells> laid{};
    for (const Board::Cell& cell : board.LaidCells()) {
        if (!Board::OnBoard(cell.column, cell.row)) continue;
        const std::size_t i = Index(cell.column, cell.row);
        // Marks the cell as still in use even when its picture is unchanged; the loop below
        // empties every cell without this mark.
        laid[i] = true;
        const QString name = QString::fromLatin1(board.PictureAt(cell.column, cell.row).view());
        if (cells_[i] != name) {
            cells_[i] = name;
            changed = true;
        }
    }
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (!laid[i] && !cells_[i].isEmpty()) {
            cells_[i].clear();
            changed = true;
        }
    }
    if (board.Column() != currentColumn_ || board.Row() != currentRow_) {
        currentColumn_ = board.Column();
        currentRow_ = board.Row();
        changed = true;
    }
    // The model's scroll position is applied when it asks for one and when the grid appears.
    const int firstRow = board.FirstVisibleRow().value_or(-1);
    // The value -1 stands for a model that gives no position, and both values must be given before
    // the grid scrolls.
    const int firstColumn = board.FirstVisibleColumn().value_or(-1);
    // isHidden tells of the field's own state, so a hidden parent does not make the field count as
    // newly appeared later.
    const bool shownNow = !isHidden();
    const bool appeared = shownNow && !wasShown_;
    wasShown_ = shownNow;
    if (firstRow >= 0 && firstColumn >= 0 &&
        (appeared || firstRow != modelFirstRow_ || firstColumn != modelFirstColumn_)) {
        ScrollTo(firstRow, firstColumn);
    }
    // Remembered whether or not the grid scrolled. As long as the model repeats the same position,
    // later calls leave the player's own scrolling alone.
    modelFirstRow_ = firstRow;
    modelFirstColumn_ = firstColumn;
    if (changed) viewport()->update();
}

QString PlayFieldView::PictureAt(int column, int row) const {
    if (!Board::OnBoard(column, row)) return QString();
    return cells_[Index(column, row)];
}

// Gives viewport coordinates, which are negative for cells left of or above the view. Each edge is
// rounded by itself rather than the width, so neighbours meet without gaps: with cells 33.4 wide
// the edges fall at 0, 33, 67 and 100, and the widths are 33, 34 and 33.
QRect PlayFieldView::CellRect(int column, int row) const {
    const double x0 = (column - FirstVisibleColumn()) * cellWidth_;
    const double y0 = (row - FirstVisibleRow()) * cellHeight_;
    const int left = static_cast<int>(std::lround(x0));
    const int top = static_cast<int>(std::lround(y0));
    const int right = static_cast<int>(std::lround(x0 + cellWidth_));
    const int bottom = static_cast<int>(std::lround(y0 + cellHeight_));
    return QRect(left, top, right - left, bottom - top);
}

void PlayFieldView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    const qreal ratio = viewport()->devicePixelRatioF();
    const int firstColumn = FirstVisibleColumn();
    const int firstRow = FirstVisibleRow();
    const int lastColumn =
        std::min(kCells - 1, firstColumn + static_cast<int>(viewport()->width() / cellWidth_) + 1);
    // The extra cell is the one cut off at the edge of the view; the limit keeps the indexes
    // inside cells_.
    const int lastRow =
        std::min(kCells - 1, firstRow + static_cast<int>(viewport()->height() / cellHeight_) + 1);

    painter.setPen(QPen(kGridLine, 0));
    // Runs one past the last column to draw its closing edge too.
    for (int column = firstColumn; column <= lastColumn + 1; ++column) {
        const int x = CellRect(column, firstRow).left();
        painter.drawLine(x, 0, x, viewport()->height());
    }
    for (int row = firstRow; row <= lastRow + 1; ++row) {
        const int y = CellRect(firstColumn, row).top();
        painter.drawLine(0, y, viewport()->width(), y);
    }
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QString& name = cells_[Index(column, row)];
            // The travelling tile is left out because the animation is showing it on its way to
            // this cell.
            if (name.isEmpty() || marks_.travelling == Board::Cell{column, row}) continue;
            const QRect cell = CellRect(column, row);
            const QPixmap pixmap = pictures_.Picture(name, cell.size(), ratio);
            if (!pixmap.isNull()) painter.drawPixmap(cell.topLeft(), pixmap);
        }
    }
    // Marks go on last, or the tile pictures would cover them.
    PaintMarks(painter);
}

QRect PlayFieldView::TileRect(Board::Cell cell, const QString& picture) const {
    return TileDrawing::FitIn(picture, CellRect(cell.column, cell.row));
}

void PlayFieldView::PaintMarks(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // Line widths follow the cell size: one unit is a line of about 1 pixel on a small field.
    const int unit = std::max(1, static_cast<int>(std::lround(cellWidth_ / 48.0)));
    // Frames a laid tile, and draws nothing for an absent mark, a cell off the board, an empty
    // cell or the tile still travelling.
    auto frame = [&](const std::optional<Board::Cell>& cell, int width, Qt::PenStyle style) {
        if (!cell || !Board::OnBoard(cell->column, cell->row)) return;
        const QString& picture = cells_[Index(cell->column, cell->row)];
        if (picture.isEmpty() || marks_.travelling == *cell) return;
        const QRect tile = TileRect(*cell, picture);
        // A light halo under the line keeps it readable on the pips.
        painter.setPen(QPen(Qt::white, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawRoundedRect(tile, 2 * unit, 2 * unit);
        painter.setPen(QPen(kMark, width, style, Qt::RoundCap, Qt::RoundJoin));
        painter.drawRoundedRect(tile, 2 * unit, 2 * unit);
    };
    // The computer's last tile: a thick frame; the player's: a thin dashed one; the laid tile a
    // chosen cell stands for: a dash-dot frame.
    frame(marks_.playerLast, unit, Qt::DashLine);
    // With cells 96 wide the unit is 2, so the three frames are 2, 4 and 6 wide. A later frame
    // lies over an earlier one where two marks fall on the same cell.
    frame(marks_.target, 2 * unit, Qt::DashDotLine);
    frame(marks_.computerLast, 3 * unit, Qt::SolidLine);
    if (marks_.chosen) {
        const QRect cell = CellRect(marks_.chosen->column, marks_.chosen->row);
        painter.setPen(QPen(kMark, 2 * unit, Qt::DotLine));
        // This outlines the whole cell rather than a tile, since the chosen cell may be empty.
        painter.drawRect(cell.adjusted(2 * unit, 2 * unit, -2 * unit, -2 * unit));
    }
    if (marks_.landing && !marks_.landingPicture.isEmpty()) {
        // The landing cell holds no picture yet, so the shape of the frame comes from the picture
        // of the tile that would go there.
        const QRect tile = TileRect(*marks_.landing, marks_.landingPicture);
        painter.setPen(QPen(kMark, 2 * unit, Qt::DashLine));
        painter.drawRoundedRect(tile, 2 * unit, 2 * unit);
        if (marks_.showPoints) {
            QFont small = font();
            small.setBold(true);
            // A third of the tile's height, but at least 8 pixels so the points stay legible on a
            // small field.
            small.setPixelSize(std::max(8, tile.height() / 3));
            painter.setFont(small);
            painter.setPen(kMark);
            painter.drawText(tile, Qt::AlignCenter, QStringLiteral("+%1").arg(marks_.landingPoints));
        }
    }
}

void PlayFieldView::SetMarks(const FieldMarks& marks) {
    if (marks == marks_) return;
    marks_ = marks;
    viewport()->update();
}

bool PlayFieldView::CellInView(Board::Cell cell) const {
    // The whole cell must be inside; one cut off at the edge does not count, and EnsureVisible
    // then scrolls to it.
    return viewport()->rect().contains(CellRect(cell.column, cell.row));
}

void PlayFieldView::EnsureVisible(Board::Cell cell) {
    if (!Board::OnBoard(cell.column, cell.row) || CellInView(cell)) return;
    const int columns = std::max(1, static_cast<int>(viewport()->width() / cellWidth_));
    const int rows = std::max(1, static_cast<int>(viewport()->height() / cellHeight_));
    // The cell comes into the middle of the view.
    horizontalScrollBar()->setValue(std::clamp(cell.column - columns / 2, 0, kCells - columns));
    verticalScrollBar()->setValue(std::clamp(cell.row - rows / 2, 0, kCells - rows));
    viewport()->update();
}

void PlayFieldView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPointF at = event->position();
    // With cells 48 wide and column 5 first, a press at x 100 falls in column 7. Flooring before
    // the cast keeps a negative position from being counted as the first cell.
    const int column = FirstVisibleColumn() + static_cast<int>(std::floor(at.x() / cellWidth_));
    const int row = FirstVisibleRow() + static_cast<int>(std::floor(at.y() / cellHeight_));
    event->accept();
    if (!Board::OnBoard(column, row)) return;
    // Stored before the signal goes out, so Mirror sees no change when the model takes up the same
    // cell.
    currentColumn_ = column;
    currentRow_ = row;
    viewport()->update();
    emit cellClicked(column, row);
}

void PlayFieldView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click chooses nothing: the first press chose the cell.
    event->accept();
}

void PlayFieldView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The number of whole cells in view depends on the viewport's size, so ranges and page steps
    // are worked out again.
    UpdateScrollRanges();
}

void PlayFieldView::scrollContentsBy(int /*dx*/, int /*dy*/) {
    // The distances are in cells here, like the scroll bar values, so the viewport is repainted
    // instead of being shifted by pixels.
    viewport()->update();
}

}  // namespace dominoes
