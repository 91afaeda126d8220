#include "PlayFieldView.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "FieldFollower.h"
#include "FieldKeys.h"
#include "FieldPointer.h"
#include "FieldScroll.h"
#include "FieldSight.h"
#include "words/AccessibleNames.h"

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
    scroll_ = new FieldScroll(*horizontalScrollBar(), *verticalScrollBar(), this);
    // Once the player scrolls, the view stays where the player put it.
    connect(scroll_, &FieldScroll::movedByPlayer, this, [this] {
        followLastMoves_ = false;
        follow_->Stop();
    });
    follow_ = new FieldFollower([this](const FieldFit::View& view) { ShowView(view); }, this);
    setFocusPolicy(Qt::StrongFocus);
    pointer_ = new FieldPointer(*viewport(), [this] { return Grid(); }, this);
    connect(pointer_, &FieldPointer::pressed, this, [this] {
        followLastMoves_ = false;
        FinishFollowing();
    });
    connect(pointer_, &FieldPointer::clicked, this, &PlayFieldView::ClickCell);
    connect(pointer_, &FieldPointer::panned, this, &PlayFieldView::PanTo);
    connect(pointer_, &FieldPointer::tileDraggedOver, this, [this](int slot, std::optional<Board::Cell> cell) {
        FinishFollowing();
        emit tileDraggedOver(slot, cell);
    });
    connect(pointer_, &FieldPointer::tileDropped, this, &PlayFieldView::tileDropped);
    SetScale(tableScale_);
}

void PlayFieldView::SetFitLayout(bool on, bool smoothly) {
    smoothly_ = smoothly;
    if (on == fitLayout_) return;
    fitLayout_ = on;
    ShowScrollBars();
    follow_->Stop();
    if (!on) {
        // The documented view: cells at their full size, scrolled by whole cells.
        fit_ = 1.0;
        ApplyScale();
        SetOrigin(Origin());
        return;
    }
    Refit(false);
}

QPointF PlayFieldView::Origin() const { return scroll_->Origin(); }

void PlayFieldView::SetOrigin(QPointF origin) {
    scroll_->SetOrigin(origin, viewport()->size(), QSizeF(cellWidth_, cellHeight_), !fitLayout_);
    viewport()->update();
}

void PlayFieldView::ShowView(const FieldFit::View& view) {
    if (view.scale != fit_) {
        fit_ = view.scale;
        ApplyScale();
    }
    SetOrigin(view.origin);
}

void PlayFieldView::Refit(bool smoothly) {
    if (!fitLayout_ || viewport()->width() <= 0 || viewport()->height() <= 0) return;
    const FieldFit::View now{Origin(), fit_};
    std::optional<QPointF> home;
    if (modelFirstColumn_ >= 0 && modelFirstRow_ >= 0) {
        home = FieldFit::ZoomedHome(QPointF(modelFirstColumn_, modelFirstRow_), scale_ / tableScale_);
    }
    const FieldFit::View target = FieldFit::Fitted(cells_.Layout(LastMoves()), QSizeF(viewport()->size()),
                                                   QSizeF(fullCellWidth_, fullCellHeight_), now, home);
    follow_->Stop();
    if (target == now) return;
    if (!smoothly || !smoothly_ || !isVisible()) {
        ShowView(target);
        return;
    }
    follow_->Go(now, target);
}

void PlayFieldView::FinishFollowing() { follow_->Finish(); }

bool PlayFieldView::Following() const { return follow_->Running(); }

void PlayFieldView::SetScale(double pixelsPerTwip, double zoom) {
    tableScale_ = pixelsPerTwip;
    zoom_ = zoom;
    ApplyScale();
    Refit(false);
}

void PlayFieldView::ApplyScale() {
    // The room is worked out from the view's own size, which is known at once, while its
    // viewport follows only once the view is laid out.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    scale_ = FieldFit::ZoomedScale(tableScale_, zoom_, QSizeF(contentsRect().size() - QSize(bar, bar)),
                                   QSizeF(widthTwips_, heightTwips_), kLeastInView);
    fullCellWidth_ = widthTwips_ * scale_;
    fullCellHeight_ = heightTwips_ * scale_;
    cellWidth_ = fullCellWidth_ * fit_;
    cellHeight_ = fullCellHeight_ * fit_;
    UpdateScrollRanges();
    viewport()->update();
}

void PlayFieldView::UpdateScrollRanges() { scroll_->SetPages(WholeColumns(), WholeRows()); }

int PlayFieldView::FirstVisibleColumn() const { return scroll_->FirstColumn(); }

int PlayFieldView::FirstVisibleRow() const { return scroll_->FirstRow(); }

void PlayFieldView::ScrollTo(int firstRow, int firstColumn) {
    scroll_->ScrollTo(firstRow, firstColumn);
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
        const double zoomed = scale_ / tableScale_;
        if (fitLayout_ && zoomed != 1.0) {
            SetOrigin(FieldFit::ZoomedHome(QPointF(firstColumn, firstRow), zoomed));
        } else {
            ScrollTo(firstRow, firstColumn);
        }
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

bool PlayFieldView::CellInView(Board::Cell cell, int margin) const {
    return FieldSight::InView(Grid(), viewport()->size(), cell, margin);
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
    if (fitLayout_) {
        // The fitted view keeps the laid tiles in view already, their margins where there is
        // room: it moves only for a cell it does not show.
        Refit(false);
        const bool shown = std::all_of(cells.begin(), cells.end(), [this](const Board::Cell& c) {
            return !Board::OnBoard(c.column, c.row) || CellInView(c);
        });
        if (shown) return;
    }
    const std::optional<QPointF> to = FieldSight::ToShow(Grid(), viewport()->size(), cells, !fitLayout_);
    if (!to) return;
    if (fitLayout_) {
        SetOrigin(*to);
        return;
    }
    horizontalScrollBar()->setValue(static_cast<int>(to->x()));
    verticalScrollBar()->setValue(static_cast<int>(to->y()));
    viewport()->update();
}

void PlayFieldView::PanTo(QPointF origin) {
    followLastMoves_ = false;
    SetOrigin(origin);
}

void PlayFieldView::SetDropCheck(DropCheck check) { pointer_->SetDropCheck(std::move(check)); }

void PlayFieldView::ClickCell(int column, int row) {
    if (!Board::OnBoard(column, row)) return;
    currentColumn_ = column;
    currentRow_ = row;
    // The keyboard cursor follows the clicks.
    keyCursor_ = Board::Cell{column, row};
    viewport()->update();
    emit cellClicked(column, row);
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
    const auto move = FieldKeys::For(event->key(), event->modifiers(), event->isAutoRepeat(), KeyCursor(),
                                     cells_.LastLaid(), WholeColumns(), WholeRows());
    if (!move) {
        event->ignore();
        return;
    }
    followLastMoves_ = false;
    // A page of the cursor's is a page of the view's too.
    QScrollBar* across = horizontalScrollBar();
    QScrollBar* down = verticalScrollBar();
    if (move->pageColumns != 0) across->setValue(across->value() + move->pageColumns * WholeColumns());
    if (move->pageRows != 0) down->setValue(down->value() + move->pageRows * WholeRows());
    if (move->click) {
        ClickCell(move->cursor.column, move->cursor.row);
    } else {
        SetKeyCursor(move->cursor);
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
    ShowScrollBars();
    viewport()->update();
}

void PlayFieldView::ShowScrollBars() {
    // A field fitted to the layout on a dressed table is panned by dragging: no bars.
    const Qt::ScrollBarPolicy bars =
        fitLayout_ && TableLook::Of(style_).tableDress ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn;
    if (horizontalScrollBarPolicy() == bars) return;
    setHorizontalScrollBarPolicy(bars);
    setVerticalScrollBarPolicy(bars);
}

int PlayFieldView::WholeColumns() const { return Grid().WholeColumns(viewport()->size()); }

int PlayFieldView::WholeRows() const { return Grid().WholeRows(viewport()->size()); }

void PlayFieldView::ScrollToShow(Board::Cell cell) {
    const QPointF to = FieldSight::ToShowCell(Grid(), viewport()->size(), cell, !fitLayout_);
    if (to == Origin()) return;
    if (fitLayout_) {
        SetOrigin(to);
        return;
    }
    horizontalScrollBar()->setValue(static_cast<int>(to.x()));
    verticalScrollBar()->setValue(static_cast<int>(to.y()));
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
