#include "PlayFieldView.h"

#include "PictureBox.h"

#include "words/AccessibleNames.h"

#include <QStyle>

#include <algorithm>
#include <tuple>

#include <QAccessible>
#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>


namespace dominoes {

PlayFieldView::PlayFieldView(TilePictures& pictures, QWidget* parent)
    : QAbstractScrollArea(parent), painter_(pictures) {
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
        connect(bar, &QScrollBar::actionTriggered, this, [this] {
            followLastMoves_ = false;
            follow_->stop();
        });
        // Moved to a whole cell by the bar (or by code that scrolls by cells): no part cell.
        connect(bar, &QScrollBar::valueChanged, this, [this, bar] {
            if (syncing_) return;
            if (bar == horizontalScrollBar()) {
                fraction_.setX(0);
            } else {
                fraction_.setY(0);
            }
        });
    }
    follow_ = new QVariantAnimation(this);
    follow_->setDuration(kFollowMs);
    follow_->setStartValue(0.0);
    follow_->setEndValue(1.0);
    follow_->setEasingCurve(QEasingCurve::OutCubic);
    connect(follow_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (follow_->state() != QAbstractAnimation::Running) return;
        const double t = value.toDouble();
        ShowView(FieldFit::View{followFrom_.origin + (followTo_.origin - followFrom_.origin) * t,
                                followFrom_.scale + (followTo_.scale - followFrom_.scale) * t});
    });
    connect(follow_, &QVariantAnimation::finished, this, [this] { ShowView(followTo_); });
    setFocusPolicy(Qt::StrongFocus);
    // Tiles of the hand are dropped on it.
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    SetScale(tableScale_);
}

void PlayFieldView::SetFitLayout(bool on, bool smoothly) {
    smoothly_ = smoothly;
    if (on == fitLayout_) return;
    fitLayout_ = on;
    follow_->stop();
    if (!on) {
        // The documented view: cells at their full size, scrolled by whole cells.
        fit_ = 1.0;
        fraction_ = QPointF();
        ApplyScale();
        return;
    }
    Refit(false);
}

QPointF PlayFieldView::Origin() const {
    return QPointF(horizontalScrollBar()->value() + fraction_.x(), verticalScrollBar()->value() + fraction_.y());
}

void PlayFieldView::SetOrigin(QPointF origin) {
    const double columns = viewport()->width() / cellWidth_;
    const double rows = viewport()->height() / cellHeight_;
    origin.setX(std::clamp(origin.x(), 0.0, std::max(0.0, kCells - columns)));
    origin.setY(std::clamp(origin.y(), 0.0, std::max(0.0, kCells - rows)));
    if (!fitLayout_) origin = QPointF(std::round(origin.x()), std::round(origin.y()));
    const int column = static_cast<int>(std::floor(origin.x() + 1e-9));
    const int row = static_cast<int>(std::floor(origin.y() + 1e-9));
    syncing_ = true;
    if (horizontalScrollBar()->maximum() < column) horizontalScrollBar()->setMaximum(column);
    if (verticalScrollBar()->maximum() < row) verticalScrollBar()->setMaximum(row);
    horizontalScrollBar()->setValue(column);
    verticalScrollBar()->setValue(row);
    syncing_ = false;
    fraction_ = QPointF(origin.x() - column, origin.y() - row);
    viewport()->update();
}

void PlayFieldView::ShowView(const FieldFit::View& view) {
    if (view.scale != fit_) {
        fit_ = view.scale;
        ApplyScale();
    }
    SetOrigin(view.origin);
}

FieldFit::Layout PlayFieldView::LayoutInView() const {
    FieldFit::Layout layout;
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            if (!cells_.FaceAt(column, row)) continue;
            layout.cells.push_back({column, row});
            layout.laid.push_back({column, row});
            if (cells_.OpenSidesAt(column, row) == 0) continue;
            // The empty cells beside an open end are where the next tiles go.
            for (const auto& [dc, dr] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                if (Board::OnBoard(column + dc, row + dr) && !cells_.FaceAt(column + dc, row + dr)) {
                    layout.cells.push_back({column + dc, row + dr});
                }
            }
        }
    }
    layout.last = LastMoves();
    return layout;
}

void PlayFieldView::Refit(bool smoothly) {
    if (!fitLayout_ || viewport()->width() <= 0 || viewport()->height() <= 0) return;
    const FieldFit::View now{Origin(), fit_};
    std::optional<QPointF> home;
    if (modelFirstColumn_ >= 0 && modelFirstRow_ >= 0) home = QPointF(modelFirstColumn_, modelFirstRow_);
    const FieldFit::View target = FieldFit::Fitted(LayoutInView(), QSizeF(viewport()->size()),
                                                   QSizeF(fullCellWidth_, fullCellHeight_), now, home);
    follow_->stop();
    if (target == now) return;
    if (!smoothly || !smoothly_ || !isVisible()) {
        ShowView(target);
        return;
    }
    followFrom_ = now;
    followTo_ = target;
    follow_->start();
}

void PlayFieldView::FinishFollowing() {
    if (follow_->state() != QAbstractAnimation::Running) return;
    follow_->stop();
    ShowView(followTo_);
}

void PlayFieldView::SetScale(double pixelsPerTwip, double zoom) {
    tableScale_ = pixelsPerTwip;
    zoom_ = zoom;
    ApplyScale();
    Refit(false);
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
    fullCellWidth_ = widthTwips_ * scale_;
    fullCellHeight_ = heightTwips_ * scale_;
    cellWidth_ = fullCellWidth_ * fit_;
    cellHeight_ = fullCellHeight_ * fit_;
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
    fraction_ = QPointF();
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
    const std::vector<Board::Cell> renamed = cells_.Mirror(board, openEnds);
    changed = !renamed.empty();
    const bool relaid = changed;
    for (const Board::Cell& cell : renamed) AnnounceCell(cell.column, cell.row);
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
    // The layout grew or shrank, or the field came up: the view follows it.
    if (relaid || appeared) Refit(!appeared);
    if (changed) viewport()->update();
}

QString PlayFieldView::CellWords(int column, int row) const {
    return AccessibleNames::Cell(column, row, FaceAt(column, row), OpenSidesAt(column, row));
}

FieldGrid PlayFieldView::Grid() const {
    const QPointF origin = Origin();
    return FieldGrid{origin.x(), origin.y(), cellWidth_, cellHeight_};
}

FieldPainter::Scene PlayFieldView::Scene() const {
    return FieldPainter::Scene{cells_, marks_, Grid(), viewport()->size(), highContrast_,
                               hasFocus() ? std::optional<Board::Cell>(KeyCursor()) : std::nullopt,
                               style_};
}

void PlayFieldView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    painter_.Paint(painter, Scene(), viewport()->devicePixelRatioF(), font());
}

QRect PlayFieldView::FramesAround(Board::Cell cell) const { return FieldPainter::FramesAround(Scene(), cell); }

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
    if (cells.empty() && cells_.LastLaid()) cells.push_back(*cells_.LastLaid());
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
    if (fitLayout_) {
        const QPointF middle((first.column + last.column + 1) / 2.0, (first.row + last.row + 1) / 2.0);
        SetOrigin(middle - QPointF(viewport()->width() / cellWidth_, viewport()->height() / cellHeight_) / 2);
        return;
    }
    const int column = (first.column + last.column + 1) / 2;
    const int row = (first.row + last.row + 1) / 2;
    horizontalScrollBar()->setValue(std::clamp(column - columns / 2, 0, kCells - columns));
    verticalScrollBar()->setValue(std::clamp(row - rows / 2, 0, kCells - rows));
    viewport()->update();
}

void PlayFieldView::mousePressEvent(QMouseEvent* event) {
    followLastMoves_ = false;
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    // The cell is the one under the pointer as the field was drawn when it was pressed; the
    // view then stops where it was going.
    press_ = Press{event->position().toPoint(), CellAt(event->position().toPoint()), QPointF()};
    FinishFollowing();
    press_->origin = Origin();
}

void PlayFieldView::mouseMoveEvent(QMouseEvent* event) {
    if (!press_ || (event->buttons() & Qt::LeftButton) == 0) {
        event->ignore();
        return;
    }
    event->accept();
    const QPoint moved = event->position().toPoint() - press_->at;
    if (!panning_ && moved.manhattanLength() < QApplication::startDragDistance()) return;
    // Dragged far enough, the press pans the field rather than choosing a cell.
    if (!panning_) {
        panning_ = true;
        viewport()->setCursor(Qt::ClosedHandCursor);
    }
    SetOrigin(press_->origin - QPointF(moved.x() / cellWidth_, moved.y() / cellHeight_));
}

void PlayFieldView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !press_) {
        event->ignore();
        return;
    }
    event->accept();
    const Press press = *press_;
    const bool panned = panning_;
    press_.reset();
    panning_ = false;
    viewport()->unsetCursor();
    if (!panned && press.cell) ClickCell(press.cell->column, press.cell->row);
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

int PlayFieldView::DraggedSlot(const QMimeData* data) {
    if (data == nullptr || !data->hasFormat(QLatin1String(PictureBox::kHandSlotMime))) return 0;
    bool ok = false;
    const int slot = QString::fromLatin1(data->data(QLatin1String(PictureBox::kHandSlotMime))).toInt(&ok);
    return ok && slot >= 1 && slot <= 28 ? slot : 0;
}

void PlayFieldView::dragEnterEvent(QDragEnterEvent* event) {
    const int slot = DraggedSlot(event->mimeData());
    if (slot == 0) {
        event->ignore();
        return;
    }
    // Taken over the whole field, so that moving over it is heard; only some cells take a drop.
    event->acceptProposedAction();
    FinishFollowing();
    emit tileDraggedOver(slot, CellAt(event->position().toPoint()));
}

void PlayFieldView::dragMoveEvent(QDragMoveEvent* event) {
    const int slot = DraggedSlot(event->mimeData());
    const std::optional<Board::Cell> cell = CellAt(event->position().toPoint());
    if (slot == 0) {
        event->ignore();
        return;
    }
    emit tileDraggedOver(slot, cell);
    if (cell && dropCheck_ && dropCheck_(slot, *cell)) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void PlayFieldView::dragLeaveEvent(QDragLeaveEvent* event) {
    event->accept();
    emit tileDraggedOver(0, std::nullopt);
}

void PlayFieldView::dropEvent(QDropEvent* event) {
    const int slot = DraggedSlot(event->mimeData());
    const std::optional<Board::Cell> cell = CellAt(event->position().toPoint());
    emit tileDraggedOver(0, std::nullopt);
    if (slot == 0 || !cell || !dropCheck_ || !dropCheck_(slot, *cell)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit tileDropped(slot, *cell);
}

void PlayFieldView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click chooses nothing: the first click chose the cell.
    press_.reset();
    event->accept();
}

Board::Cell PlayFieldView::KeyCursor() const {
    return keyCursor_.value_or(cells_.LastLaid().value_or(Board::Cell{kCells / 2, kCells / 2}));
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
            SetKeyCursor(cells_.LastLaid().value_or(Board::Cell{kCells / 2, kCells / 2}));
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
            // A key held down clicks once.
            if (!event->isAutoRepeat()) ClickCell(at.column, at.row);
            break;
        default:
            event->ignore();
            return;
    }
    event->accept();
}

void PlayFieldView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The focus that comes with a press of the mouse moves nothing: the press takes the cell
    // under the pointer, and the view must not scroll under it first.
    if (event->reason() != Qt::MouseFocusReason) {
        ScrollToShow(KeyCursor());
        emit keyCursorMoved(CellRect(KeyCursor().column, KeyCursor().row));
    }
    viewport()->update();
    // The description a reader reads with the focus (told as the focus, not as a change).
    const Board::Cell at = KeyCursor();
    cursorWords_ = AccessibleNames::FieldEntered(CellWords(at.column, at.row), at, cells_.LastLaid());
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

void PlayFieldView::SetStyle(TableStyle style) {
    if (style == style_) return;
    style_ = style;
    const TableLook& look = TableLook::Of(style);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, look.field);
    palette.setColor(QPalette::Window, look.field);
    viewport()->setPalette(palette);
    // The line round the field (its sunken box is drawn in the shades of the palette).
    QPalette frame = this->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Dark, QPalette::Light}) {
        frame.setColor(role, look.fieldFrame.value_or(QApplication::palette().color(role)));
    }
    setPalette(frame);
    viewport()->update();
}

int PlayFieldView::WholeColumns() const { return Grid().WholeColumns(viewport()->size()); }

int PlayFieldView::WholeRows() const { return Grid().WholeRows(viewport()->size()); }

void PlayFieldView::ScrollToShow(Board::Cell cell) {
    if (fitLayout_) {
        // Between whole cells the view moves by as much as the cell needs, no more.
        QPointF origin = Origin();
        const double columns = viewport()->width() / cellWidth_;
        const double rows = viewport()->height() / cellHeight_;
        origin.setX(std::min(origin.x(), static_cast<double>(cell.column)));
        origin.setX(std::max(origin.x(), cell.column + 1 - columns));
        origin.setY(std::min(origin.y(), static_cast<double>(cell.row)));
        origin.setY(std::max(origin.y(), cell.row + 1 - rows));
        if (origin != Origin()) SetOrigin(origin);
        return;
    }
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
    // The room decides how far a zoom may enlarge the cells, and how far the layout's must shrink.
    ApplyScale();
    Refit(false);
    if (followLastMoves_) EnsureVisible(LastMoves());
}

void PlayFieldView::scrollContentsBy(int /*dx*/, int /*dy*/) {
    viewport()->update();
}

}  // namespace dominoes
