#pragma once

#include <QAbstractScrollArea>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <array>
#include <functional>
#include <cstdint>
#include <optional>
#include <vector>

#include "FieldCells.h"
#include "FieldFit.h"
#include "FieldGrid.h"
#include "FieldMarks.h"
#include "FieldOpenEnds.h"
#include "FieldPainter.h"

namespace dominoes {

class FieldFollower;
class FieldPointer;
class FieldScroll;
class TilePictures;

// The play field grid: 56 x 56 cells, one picture per cell, with a current cell. The cell size
// and the first visible row and column follow the board model; a click on a cell (a press and
// its release, the pointer kept still) makes it the current cell and is reported with its column
// and row. Dragging the field pans it.
//
// Fitted to the layout (SetFitLayout), the cells keep their full size while the whole layout
// fits in view, and shrink only as far as needed to keep every laid tile, the open ends and a
// margin of one cell in view (FieldFit); the view follows the layout as it grows, smoothly
// where asked, and may rest between whole cells. Otherwise it shows whole cells at their full
// size and scrolls by cells, as a grid does.
//
// It has a keyboard cursor of its own, apart from the board's current cell: the arrow keys move
// it, Home brings it to the last tile laid, the page keys scroll a page with it, and Enter or
// Space click the cell under it as the mouse would; a double-click is one click. Moving it changes nothing in the game; while
// the view has the focus it is framed, and a screen reader is told of the cell it is on.
class PlayFieldView : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int kCells = 56;

    PlayFieldView(TilePictures& pictures, QWidget* parent = nullptr);

    // Pixels per twip of the table window, and the player's zoom on the cells: above 1 it
    // enlarges them as far as the view still shows three whole columns and rows.
    void SetScale(double pixelsPerTwip, double zoom = 1.0);
    // Whether the view keeps the whole layout in view, and moves there smoothly.
    void SetFitLayout(bool on, bool smoothly);
    bool FitsLayout() const { return fitLayout_; }
    // The share of the full cell size the cells are drawn at (below 1 only when fitted).
    double FitScale() const { return fit_; }
    // The view goes at once where it was following the layout to.
    void FinishFollowing();
    bool Following() const;
    // The point of the board (in cells) at the view's top left corner.
    QPointF Origin() const;
    static constexpr int kLeastInView = 3;
    // Shows the cells, the current cell and, when the model has scrolled, the scroll position.
    // The board, and where the play field asks to be scrolled (its first visible cell).
    // With the open ends of the laid tiles, when known, which the cells' names tell.
    void Mirror(const Board& board, std::optional<Board::Cell> firstVisible,
                const FieldOpenEnds::Counts& openEnds = {});
    // The marks drawn over the cells.
    void SetMarks(const FieldMarks& marks);
    const FieldMarks& Marks() const { return marks_; }
    // Scrolls, if need be, so that the cell is in full view.
    void EnsureVisible(Board::Cell cell);
    // Tiles just laid brought into view, each with a margin of one cell around it: all of them
    // where the view is large enough, else the last one.
    void EnsureVisible(const std::vector<Board::Cell>& cells);
    // Brings the last tiles laid into view, and keeps them there while the view changes size
    // (the window taking its place, a zoom), until the player scrolls or moves in the field.
    void ShowLastMoves();
    // Whether a cell, and `margin` cells around it (within the board), are wholly in view.
    bool CellInView(Board::Cell cell, int margin = 0) const;

    // The tile in a cell as it lies; none for an empty cell.
    std::optional<Face> FaceAt(int column, int row) const { return cells_.FaceAt(column, row); }
    // How many sides of the tile in a cell could take a tile now (0 for an empty cell).
    int OpenSidesAt(int column, int row) const { return cells_.OpenSidesAt(column, row); }
    // What a screen reader hears of a cell: "Column 28, row 28: double five, upright, open on
    // both ends".
    QString CellWords(int column, int row) const;
    // What the field tells a screen reader of its cursor (its accessible description): on
    // entering, the cell under the cursor and where the last tile laid is; after each move of
    // the cursor, the cell it moved to, alone.
    const QString& CursorWords() const { return cursorWords_; }
    int CurrentColumn() const { return currentColumn_; }
    int CurrentRow() const { return currentRow_; }
    int FirstVisibleColumn() const;
    int FirstVisibleRow() const;
    void ScrollTo(int firstRow, int firstColumn);
    // Where the cells are drawn now.
    FieldGrid Grid() const;
    // The rectangle of a cell in viewport coordinates, for clicks and tests.
    QRect CellRect(int column, int row) const { return Grid().CellRect(column, row); }
    // The area the frames of the marks on a cell's tile cover; null when it has none.
    QRect FramesAround(Board::Cell cell) const;
    double CellWidth() const { return cellWidth_; }
    double CellHeight() const { return cellHeight_; }
    // The cell a screen point falls on, if any.
    std::optional<Board::Cell> CellAt(const QPoint& inViewport) const { return Grid().CellAt(inViewport); }

    // A click on a cell, as the mouse makes it.
    void ClickCell(int column, int row);
    // The keyboard cursor; before the player first uses it, the last tile laid (or the centre).
    Board::Cell KeyCursor() const;
    void SetKeyCursor(Board::Cell cell);
    std::optional<Board::Cell> LastLaid() const { return cells_.LastLaid(); }
    // Heavier, pure black marks for high contrast.
    void SetHighContrast(bool on);
    // The style's field: its colour, its grid lines or none, its shadows and marks.
    void SetStyle(TableStyle style);

    // Which drops the field takes: a tile of `slot` on `cell`.
    using DropCheck = std::function<bool(int slot, Board::Cell cell)>;
    void SetDropCheck(DropCheck check);
    // The player moves the view to a point of the board (dragging the field).
    void PanTo(QPointF origin);

signals:
    void cellClicked(int column, int row);
    // A tile of the hand is dragged over a cell of the field (none: it left the field), and was
    // dropped on one.
    void tileDraggedOver(int slot, std::optional<dominoes::Board::Cell> cell);
    void tileDropped(int slot, dominoes::Board::Cell cell);
    // The keyboard cursor moved to a cell (in viewport coordinates), for whoever must keep it in
    // sight.
    void keyCursorMoved(const QRect& cellInViewport);
    // The cursor moved to a cell while the field has the focus: the words to tell a screen
    // reader (the field's description is the same).
    void cursorTold(const QString& words);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void ApplyScale();
    std::vector<Board::Cell> LastMoves() const;
    void UpdateScrollRanges();
    // The field as it is to be drawn now.
    FieldPainter::Scene Scene() const;
    // The view at a point of the board and a share of the cells' full size.
    void SetOrigin(QPointF origin);
    void ShowView(const FieldFit::View& view);
    // The view moved to keep the layout in view.
    void Refit(bool smoothly);
    // The scroll bars shown, or not, as the style and the fitting ask.
    void ShowScrollBars();
    // Scrolls as little as needed to show the cell whole.
    void ScrollToShow(Board::Cell cell);
    int WholeColumns() const;
    int WholeRows() const;
    // The cell the cursor is on, for a screen reader.
    void TellCursor(const QString& words);
    // Tells a screen reader that a cell's name changed.
    void AnnounceCell(int column, int row);

    FieldPainter painter_;
    FieldCells cells_;
    QString cursorWords_;
    double tableScale_ = 1.0 / 15.0;
    double zoom_ = 1.0;
    double scale_ = 1.0 / 15.0;
    int widthTwips_ = 480;
    int heightTwips_ = 475;
    double cellWidth_ = 32.0;
    double cellHeight_ = 31.7;
    int currentColumn_ = 1;
    int currentRow_ = 1;
    FieldMarks marks_;
    std::optional<Board::Cell> keyCursor_;
    bool highContrast_ = false;
    TableStyle style_ = TableStyle::Classic;
    // The scroll position the model asked for last; a new request scrolls the view again.
    int modelFirstRow_ = -1;
    int modelFirstColumn_ = -1;
    bool wasShown_ = false;
    bool followLastMoves_ = false;
    // Where the view is over the board.
    FieldScroll* scroll_ = nullptr;
    bool fitLayout_ = false;
    bool smoothly_ = true;
    double fit_ = 1.0;
    double fullCellWidth_ = 32.0;
    double fullCellHeight_ = 31.7;
    FieldFollower* follow_ = nullptr;
    // Clicks, panning and drops of the pointer.
    FieldPointer* pointer_ = nullptr;
};

}  // namespace dominoes
