#include "PlayFieldView.h"

#include "words/AccessibleNames.h"

#include <QStyle>

#include <algorithm>
#include <tuple>

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "TileDrawing.h"
#include "TileText.h"
#include "TilePictures.h"

namespace dominoes {

namespace {
const QColor kGridLine(0xc8, 0xc8, 0xc8);
const QColor kMarkInk(0x10, 0x10, 0x40);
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
    // Once the player scrolls, the view stays where the player put it.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QScrollBar::actionTriggered, this, [this] { followLastMoves_ = false; });
    }
    setFocusPolicy(Qt::StrongFocus);
    SetScale(tableScale_);
}

void PlayFieldView::SetScale(double pixelsPerTwip, double zoom) {
    tableScale_ = pixelsPerTwip;
    zoom_ = zoom;
    ApplyScale();
}

void PlayFieldView::ApplyScale() {
    scale_ = tableScale_ * zoom_;
    if (zoom_ > 1.0) {
        // However large the zoom, a tile and its neighbours all round stay in view together. The
        // room is worked out from the view's own size, which is known at once, while its
        // viewport follows only once the view is laid out.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        const QSize room = contentsRect().size() - QSize(bar, bar);
        const double largest = std::min(room.width() / (kLeastInView * widthTwips_ * 1.0),
                                        room.height() / (kLeastInView * heightTwips_ * 1.0)) *
                               (1.0 - 1e-9);
        scale_ = std::max(tableScale_, std::min(scale_, largest));
    }
    cellWidth_ = widthTwips_ * scale_;
    cellHeight_ = heightTwips_ * scale_;
    UpdateScrollRanges();
    viewport()->update();
}

void PlayFieldView::UpdateScrollRanges() {
    const int wholeColumns = WholeColumns();
    const int wholeRows = WholeRows();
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
    horizontalScrollBar()->setValue(firstColumn);
    verticalScrollBar()->setValue(firstRow);
    viewport()->update();
}

void PlayFieldView::Mirror(const Board& board, std::optional<Board::Cell> firstVisible,
                           const FieldOpenEnds::Counts& openEnds) {
    bool changed = false;
    const int widthTwips = Board::kCellWidthTwips;
    const int heightTwips = Board::kCellHeightTwips;
    if (widthTwips != widthTwips_ || heightTwips != heightTwips_) {
        widthTwips_ = widthTwips;
        heightTwips_ = heightTwips;
        ApplyScale();
    }
    // Cells are filled in laying order; any cell the model no longer lists is emptied.
    std::array<bool, kCells * kCells> laid{};
    std::vector<std::size_t> renamed;
    for (const Board::Cell& cell : board.LaidCells()) {
        if (!Board::OnBoard(cell.column, cell.row)) continue;
        const std::size_t i = Index(cell.column, cell.row);
        laid[i] = true;
        const std::optional<Face> face = board.FaceAt(cell.column, cell.row);
        const QString name = face ? QString::fromLatin1(text::PictureName(*face).view()) : QString();
        if (cells_[i] != name) {
            cells_[i] = name;
            renamed.push_back(i);
        }
    }
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (!laid[i] && !cells_[i].isEmpty()) {
            cells_[i].clear();
            renamed.push_back(i);
        }
    }
    std::array<std::uint8_t, kCells * kCells> open{};
    for (const auto& [cell, sides] : openEnds) {
        if (Board::OnBoard(cell.column, cell.row) && laid[Index(cell.column, cell.row)]) {
            open[Index(cell.column, cell.row)] = static_cast<std::uint8_t>(sides);
        }
    }
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (open[i] == openSides_[i]) continue;
        if (std::find(renamed.begin(), renamed.end(), i) == renamed.end()) renamed.push_back(i);
    }
    openSides_ = open;
    changed = !renamed.empty();
    lastLaid_.reset();
    if (!board.LaidCells().empty()) lastLaid_ = board.LaidCells().back();
    for (const std::size_t i : renamed) {
        AnnounceCell(static_cast<int>(i % kCells), static_cast<int>(i / kCells));
    }
    if (board.Column() != currentColumn_ || board.Row() != currentRow_) {
        currentColumn_ = board.Column();
        currentRow_ = board.Row();
        changed = true;
    }
    // The model's scroll position is applied when it asks for one and when the grid appears.
    const int firstRow = firstVisible ? firstVisible->row : -1;
    const int firstColumn = firstVisible ? firstVisible->column : -1;
    const bool shownNow = !isHidden();
    const bool appeared = shownNow && !wasShown_;
    wasShown_ = shownNow;
    if (firstRow >= 0 && firstColumn >= 0 &&
        (appeared || firstRow != modelFirstRow_ || firstColumn != modelFirstColumn_)) {
        ScrollTo(firstRow, firstColumn);
    }
    modelFirstRow_ = firstRow;
    modelFirstColumn_ = firstColumn;
    if (changed) viewport()->update();
}

QString PlayFieldView::PictureAt(int column, int row) const {
    if (!Board::OnBoard(column, row)) return QString();
    return cells_[Index(column, row)];
}

int PlayFieldView::OpenSidesAt(int column, int row) const {
    if (!Board::OnBoard(column, row)) return 0;
    return openSides_[Index(column, row)];
}

QString PlayFieldView::CellWords(int column, int row) const {
    return AccessibleNames::Cell(column, row, PictureAt(column, row), OpenSidesAt(column, row));
}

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
    const int lastRow =
        std::min(kCells - 1, firstRow + static_cast<int>(viewport()->height() / cellHeight_) + 1);

    painter.setPen(QPen(kGridLine, 0));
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
            if (name.isEmpty() || marks_.travelling == Board::Cell{column, row}) continue;
            const QRect cell = CellRect(column, row);
            const QPixmap pixmap = pictures_.Picture(name, cell.size(), ratio);
            if (!pixmap.isNull()) painter.drawPixmap(cell.topLeft(), pixmap);
        }
    }
    PaintMarks(painter);
    if (hasFocus()) PaintKeyCursor(painter);
}

// The keyboard cursor: a square frame on the cell's edge, black over white, apart from the
// rounded frames of the marks and the dotted frame of the chosen cell. On a framed tile (the
// last moves, the hint) it goes round the outside of the frames, never over them.
void PlayFieldView::PaintKeyCursor(QPainter& painter) {
    const Board::Cell at = KeyCursor();
    const int line = std::max(2, static_cast<int>(std::lround(cellWidth_ / 16.0))) *
                     (highContrast_ ? 2 : 1);
    QRect drawn;
    if (const QRect frames = FramesAround(at); frames.isNull()) {
        drawn = CellRect(at.column, at.row).adjusted(line / 2, line / 2, -(line + 1) / 2, -(line + 1) / 2);
    } else {
        // Round the outside of the frames (and of the cell), its halo clear of them.
        const int out = (line + 2) / 2 + 1;
        drawn = CellRect(at.column, at.row).united(frames).adjusted(-out, -out, out, out);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, line + 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(drawn);
    painter.setPen(QPen(Qt::black, line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(drawn);
}

int PlayFieldView::MarkUnit() const {
    return std::max(1, static_cast<int>(std::lround(cellWidth_ / 48.0))) * (highContrast_ ? 2 : 1);
}

QRect PlayFieldView::FramesAround(Board::Cell cell) const {
    if (!Board::OnBoard(cell.column, cell.row)) return QRect();
    const QString& picture = cells_[Index(cell.column, cell.row)];
    if (picture.isEmpty() || marks_.travelling == cell) return QRect();
    const bool framed = marks_.computerLast == cell || marks_.playerLast == cell || marks_.target == cell;
    if (!framed) return QRect();
    // The outermost frame is drawn on the tile's edge, its halo reaching half its width out.
    const int reach = (3 * MarkUnit() + 2 + 1) / 2;
    return TileRect(cell, picture).adjusted(-reach, -reach, reach, reach);
}

QRect PlayFieldView::TileRect(Board::Cell cell, const QString& picture) const {
    return TileDrawing::FitIn(picture, CellRect(cell.column, cell.row));
}

void PlayFieldView::PaintMarks(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // Line widths follow the cell size: one unit is a line of about 1 pixel on a small field;
    // high contrast doubles them and draws them black.
    const int unit = MarkUnit();
    const QColor kMark = highContrast_ ? QColor(Qt::black) : kMarkInk;
    // Frames on the same tile nest, the first outermost, rather than overlap into double lines.
    std::vector<std::pair<Board::Cell, int>> insets;
    auto frame = [&](const std::optional<Board::Cell>& cell, int width, Qt::PenStyle style) {
        if (!cell || !Board::OnBoard(cell->column, cell->row)) return;
        const QString& picture = cells_[Index(cell->column, cell->row)];
        if (picture.isEmpty() || marks_.travelling == *cell) return;
        int inset = 0;
        for (const auto& [framed, used] : insets) {
            if (framed == *cell) inset = std::max(inset, used);
        }
        insets.emplace_back(*cell, inset + width + 2);
        const QRect tile = TileRect(*cell, picture).adjusted(inset, inset, -inset, -inset);
        // A light halo under the line keeps it readable on the pips.
        painter.setPen(QPen(Qt::white, width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawRoundedRect(tile, 2 * unit, 2 * unit);
        painter.setPen(QPen(kMark, width, style, Qt::RoundCap, Qt::RoundJoin));
        painter.drawRoundedRect(tile, 2 * unit, 2 * unit);
    };
    // The computer's last tile: a thick frame; the laid tile a chosen cell stands for: a
    // dash-dot frame; the player's last tile: a thin dashed one.
    frame(marks_.computerLast, 3 * unit, Qt::SolidLine);
    frame(marks_.target, 2 * unit, Qt::DashDotLine);
    frame(marks_.playerLast, unit, Qt::DashLine);
    if (marks_.chosen) {
        const QRect cell = CellRect(marks_.chosen->column, marks_.chosen->row);
        painter.setPen(QPen(kMark, 2 * unit, Qt::DotLine));
        painter.drawRect(cell.adjusted(2 * unit, 2 * unit, -2 * unit, -2 * unit));
    }
    if (marks_.landing && !marks_.landingPicture.isEmpty()) {
        const QRect tile = TileRect(*marks_.landing, marks_.landingPicture);
        painter.setPen(QPen(kMark, 2 * unit, Qt::DashLine));
        painter.drawRoundedRect(tile, 2 * unit, 2 * unit);
        if (marks_.showPoints) {
            QFont small = font();
            small.setBold(true);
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

namespace {
// The cells from `cell` out to `margin` cells around it, within the board: first and last.
std::pair<Board::Cell, Board::Cell> Around(Board::Cell cell, int margin) {
    const int last = Board::kSize - 1;
    return {Board::Cell{std::max(0, cell.column - margin), std::max(0, cell.row - margin)},
            Board::Cell{std::min(last, cell.column + margin), std::min(last, cell.row + margin)}};
}
}  // namespace

bool PlayFieldView::CellInView(Board::Cell cell, int margin) const {
    const auto [first, last] = Around(cell, margin);
    const QRect area = CellRect(first.column, first.row).united(CellRect(last.column, last.row));
    return viewport()->rect().contains(area);
}

void PlayFieldView::ShowLastMoves() {
    followLastMoves_ = true;
    EnsureVisible(LastMoves());
}

std::vector<Board::Cell> PlayFieldView::LastMoves() const {
    // The computer's tile last: where both cannot be shown, it is the one shown.
    std::vector<Board::Cell> cells;
    if (marks_.playerLast) cells.push_back(*marks_.playerLast);
    if (marks_.computerLast) cells.push_back(*marks_.computerLast);
    if (cells.empty() && lastLaid_) cells.push_back(*lastLaid_);
    return cells;
}

void PlayFieldView::EnsureVisible(Board::Cell cell) { EnsureVisible(std::vector<Board::Cell>{cell}); }

void PlayFieldView::EnsureVisible(const std::vector<Board::Cell>& cells) {
    std::vector<Board::Cell> shown;
    for (const Board::Cell& cell : cells) {
        if (Board::OnBoard(cell.column, cell.row)) shown.push_back(cell);
    }
    if (shown.empty()) return;
    const bool allInView = std::all_of(shown.begin(), shown.end(),
                                       [this](const Board::Cell& c) { return CellInView(c, 1); });
    if (allInView) return;
    const int columns = WholeColumns();
    const int rows = WholeRows();
    // The cells with their margins, as one block; when it does not fit, the last cell alone.
    auto [first, last] = Around(shown.front(), 1);
    for (const Board::Cell& cell : shown) {
        const auto [from, to] = Around(cell, 1);
        first = Board::Cell{std::min(first.column, from.column), std::min(first.row, from.row)};
        last = Board::Cell{std::max(last.column, to.column), std::max(last.row, to.row)};
    }
    if (last.column - first.column + 1 > columns || last.row - first.row + 1 > rows) {
        std::tie(first, last) = Around(shown.back(), 1);
    }
    // The block comes into the middle of the view.
    const int column = (first.column + last.column + 1) / 2;
    const int row = (first.row + last.row + 1) / 2;
    horizontalScrollBar()->setValue(std::clamp(column - columns / 2, 0, kCells - columns));
    verticalScrollBar()->setValue(std::clamp(row - rows / 2, 0, kCells - rows));
    viewport()->update();
}

std::optional<Board::Cell> PlayFieldView::CellAt(const QPoint& inViewport) const {
    const int column =
        FirstVisibleColumn() + static_cast<int>(std::floor(inViewport.x() / cellWidth_));
    const int row = FirstVisibleRow() + static_cast<int>(std::floor(inViewport.y() / cellHeight_));
    if (!Board::OnBoard(column, row)) return std::nullopt;
    return Board::Cell{column, row};
}

void PlayFieldView::mousePressEvent(QMouseEvent* event) {
    followLastMoves_ = false;
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    if (const auto cell = CellAt(event->position().toPoint())) ClickCell(cell->column, cell->row);
}

void PlayFieldView::ClickCell(int column, int row) {
    if (!Board::OnBoard(column, row)) return;
    currentColumn_ = column;
    currentRow_ = row;
    // The keyboard cursor follows the clicks.
    keyCursor_ = Board::Cell{column, row};
    viewport()->update();
    emit cellClicked(column, row);
}

void PlayFieldView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click chooses nothing: the first press chose the cell.
    event->accept();
}

Board::Cell PlayFieldView::KeyCursor() const {
    return keyCursor_.value_or(lastLaid_.value_or(Board::Cell{kCells / 2, kCells / 2}));
}

void PlayFieldView::SetKeyCursor(Board::Cell cell) {
    const Board::Cell to{std::clamp(cell.column, 0, kCells - 1), std::clamp(cell.row, 0, kCells - 1)};
    keyCursor_ = to;
    ScrollToShow(to);
    viewport()->update();
    TellCursor(CellWords(to.column, to.row));
    emit keyCursorMoved(CellRect(to.column, to.row));
}

void PlayFieldView::keyPressEvent(QKeyEvent* event) {
    followLastMoves_ = false;
    const Board::Cell at = KeyCursor();
    const bool across = (event->modifiers() & Qt::ControlModifier) != 0;
    switch (event->key()) {
        case Qt::Key_Left:
            SetKeyCursor({at.column - 1, at.row});
            break;
        case Qt::Key_Right:
            SetKeyCursor({at.column + 1, at.row});
            break;
        case Qt::Key_Up:
            SetKeyCursor({at.column, at.row - 1});
            break;
        case Qt::Key_Down:
            SetKeyCursor({at.column, at.row + 1});
            break;
        case Qt::Key_Home:
            SetKeyCursor(lastLaid_.value_or(Board::Cell{kCells / 2, kCells / 2}));
            break;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            // A page of rows, or with Ctrl a page of columns; the view scrolls by as much.
            const int sign = event->key() == Qt::Key_PageUp ? -1 : 1;
            QScrollBar* bar = across ? horizontalScrollBar() : verticalScrollBar();
            const int page = across ? WholeColumns() : WholeRows();
            bar->setValue(bar->value() + sign * page);
            SetKeyCursor(across ? Board::Cell{at.column + sign * page, at.row}
                                : Board::Cell{at.column, at.row + sign * page});
            break;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            ClickCell(at.column, at.row);
            break;
        default:
            event->ignore();
            return;
    }
    event->accept();
}

void PlayFieldView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    ScrollToShow(KeyCursor());
    viewport()->update();
    emit keyCursorMoved(CellRect(KeyCursor().column, KeyCursor().row));
    // The description a reader reads with the focus (told as the focus, not as a change).
    const Board::Cell at = KeyCursor();
    cursorWords_ = AccessibleNames::FieldEntered(CellWords(at.column, at.row), at, lastLaid_);
}

void PlayFieldView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void PlayFieldView::SetHighContrast(bool on) {
    if (on == highContrast_) return;
    highContrast_ = on;
    viewport()->update();
}

int PlayFieldView::WholeColumns() const {
    return std::max(1, static_cast<int>(viewport()->width() / cellWidth_));
}

int PlayFieldView::WholeRows() const {
    return std::max(1, static_cast<int>(viewport()->height() / cellHeight_));
}

void PlayFieldView::ScrollToShow(Board::Cell cell) {
    const int columns = WholeColumns();
    const int rows = WholeRows();
    const int firstColumn = FirstVisibleColumn();
    const int firstRow = FirstVisibleRow();
    if (cell.column < firstColumn) horizontalScrollBar()->setValue(cell.column);
    if (cell.column >= firstColumn + columns) horizontalScrollBar()->setValue(cell.column - columns + 1);
    if (cell.row < firstRow) verticalScrollBar()->setValue(cell.row);
    if (cell.row >= firstRow + rows) verticalScrollBar()->setValue(cell.row - rows + 1);
}

void PlayFieldView::TellCursor(const QString& words) {
    cursorWords_ = words;
    // The cell moved to, and only that cell, is told by whoever tells the table's news (the
    // window's announcer): a reader does not speak a description or a name that changes here,
    // and the cells themselves never take the focus, since a reader reads a focused cell's
    // whole row whenever its row changes.
    if (hasFocus()) emit cursorTold(words);
}

void PlayFieldView::AnnounceCell(int column, int row) {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* table = field != nullptr ? field->tableInterface() : nullptr;
    QAccessibleInterface* cell = table != nullptr ? table->cellAt(row, column) : nullptr;
    if (cell == nullptr) return;
    QAccessibleEvent event(cell, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void PlayFieldView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The room decides how far a zoom may enlarge the cells.
    ApplyScale();
    if (followLastMoves_) EnsureVisible(LastMoves());
}

void PlayFieldView::scrollContentsBy(int /*dx*/, int /*dy*/) {
    viewport()->update();
}

}  // namespace dominoes
