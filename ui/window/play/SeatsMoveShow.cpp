#include "SeatsMoveShow.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <type_traits>
#include <variant>

#include "Game.h"
#include "TableMarks.h"
#include "WindowOptions.h"
#include "pieces/MoveAnimation.h"
#include "pieces/PlayFieldView.h"
#include "pieces/TileDrawing.h"
#include "pieces/TilePictures.h"
#include "shell/WindowLifecycle.h"
#include "table/SeatsTable.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "words/StatusNarrator.h"

namespace dominoes {

namespace {

// The place of an alternative among the steps of an outcome.
template <typename T, typename... Steps>
constexpr int IndexIn(const std::variant<Steps...>*) {
    int i = 0;
    int found = -1;
    ((std::is_same_v<T, Steps> ? (found = i, ++i) : ++i), ...);
    return found;
}
template <typename T>
constexpr int kStep = IndexIn<T>(static_cast<const Outcome::Step*>(nullptr));

constexpr int kLaid = kStep<TileLaid>;
constexpr int kDrew = kStep<Outcome::Drew>;
constexpr int kPassed = kStep<Outcome::Passed>;

// The steps the game's listeners hear, one call each, in order.
bool Heard(int step) {
    return step == kLaid || step == kDrew || step == kPassed || step == kStep<MatchEnded> ||
           step == kStep<GameEnded> || step == kStep<Outcome::DealReady> || step == kStep<Outcome::Restored>;
}

}  // namespace

SeatsMoveShow::SeatsMoveShow(const WindowLifecycle& windows, const WindowOptions& options, TilePictures& pictures,
                             TableMarks& marks, QObject* parent)
    : QObject(parent), windows_(windows), options_(options), pictures_(pictures), marks_(marks) {}

// The table and its marks may be gone already: a pause still running only ends.
SeatsMoveShow::~SeatsMoveShow() {
    if (loop_ != nullptr) loop_->quit();
}

void SeatsMoveShow::Attach(Game& game, StatusNarrator& narrator, std::function<void(const TableState&)> showTable) {
    narrator_ = &narrator;
    showTable_ = std::move(showTable);
    // Each move's table is what the show puts up.
    game.KeepFrames(true);
    game.WatchAnswers([this](const Outcome& outcome) { Watch(outcome); });
}

void SeatsMoveShow::SetPace(int seatMs, int drawMs) {
    seatPause_ = seatMs;
    drawPause_ = drawMs;
}

void SeatsMoveShow::BeginClick() {
    inClick_ = true;
    finished_ = false;
    beats_.clear();
}

void SeatsMoveShow::EndClick() {
    inClick_ = false;
    beats_.clear();
    shown_.reset();
}

void SeatsMoveShow::Finish() {
    finished_ = true;
    if (TableWindow* table = windows_.Table()) table->Surface()->Animation()->Finish();
    if (loop_ != nullptr) loop_->quit();
}

void SeatsMoveShow::Watch(const Outcome& outcome) {
    if (!inClick_) return;
    for (std::size_t i = 0; i < outcome.steps.size(); ++i) {
        const int step = static_cast<int>(outcome.steps[i].index());
        if (!Heard(step)) continue;
        Beat beat{step, nullptr, false};
        for (const Outcome::Frame& frame : outcome.frames) {
            if (frame.step == i) beat.after = frame.table;
        }
        // A box that comes next and tells the move: the reader hears the move with it. Routine
        // news of a quiet table are no box.
        if (i + 1 < outcome.steps.size()) {
            if (const auto* box = std::get_if<Outcome::Box>(&outcome.steps[i + 1])) {
                beat.boxNext = !(options_.Choices().quietTable && StatusNarrator::Routine(box->message));
            }
        }
        beats_.push_back(std::move(beat));
    }
}

std::optional<SeatsMoveShow::Beat> SeatsMoveShow::Next(int step) {
    if (beats_.empty()) return std::nullopt;
    Beat beat = std::move(beats_.front());
    beats_.pop_front();
    // The listeners hear the steps in the outcome's order: anything else is no beat of ours.
    if (beat.step != step) {
        beats_.clear();
        return std::nullopt;
    }
    return beat;
}

void SeatsMoveShow::OnTileLaid(const TileLaid& event) { Show(event.seat, kLaid, &event); }
void SeatsMoveShow::OnDraw(Seat seat, int /*count*/) { Show(seat, kDrew, nullptr); }
void SeatsMoveShow::OnPass(Seat seat) { Show(seat, kPassed, nullptr); }
void SeatsMoveShow::OnMatchEnded(const MatchEnded& /*event*/) { Next(kStep<MatchEnded>); }
void SeatsMoveShow::OnGameEnded(const GameEnded& /*event*/) { Next(kStep<GameEnded>); }
void SeatsMoveShow::OnNewDeal(DealReason /*reason*/) { Next(kStep<Outcome::DealReady>); }
void SeatsMoveShow::OnRestored() { Next(kStep<Outcome::Restored>); }

void SeatsMoveShow::Show(Seat seat, int step, const TileLaid* laid) {
    const std::optional<Beat> beat = Next(step);
    if (!beat || !beat->after || beat->after->Players == Seating::Two || seat == Seat::Player) return;
    TableWindow* table = windows_.Table();
    if (table == nullptr || !table->isVisible() || finished_ || narrator_ == nullptr) return;
    TableSurface* surface = table->Surface();
    // Where the tile lay in the seat's hand as the table shows it now, before its move.
    QRect from;
    bool onField = false;
    if (laid != nullptr) {
        from = surface->SeatsView()->SlotRect(seat, laid->slot);
        onField = surface->PlayField()->FaceAt(laid->cell.column, laid->cell.row).has_value();
    }
    shown_ = beat->after;
    showTable_(*shown_);
    surface->SeatsView()->MarkMover(seat);
    marks_.Refresh();
    // A tile a box has shown on the field already (the opening double) does not travel again.
    if (laid != nullptr && !onField) Travel(*laid, from);
    // The last move before the player's turn is not waited on: its tile travels while the
    // player may play already. Without animation the moves are shown at once, in order.
    const int pause = options_.Choices().animateMoves && MovesAhead() ? (step == kDrew ? drawPause_ : seatPause_) : 0;
    // The seat's draws are told with what it then did; a move a box tells next, with the box. A
    // reader reads a sentence once the window answers it again: a move no pause follows would be
    // overwritten unheard, so it is told with what is told next (the next move, a box, the line
    // of the player's turn).
    const bool tell = step != kDrew && !beat->boxNext && pause > 0;
    table->SetStatus(narrator_->Line(*shown_, false), tell ? narrator_->Untold(*shown_, false) : QString());
    emit moveShown(seat, step);
    Pause(pause);
}

bool SeatsMoveShow::MovesAhead() const {
    return std::any_of(beats_.begin(), beats_.end(),
                       [](const Beat& beat) { return beat.step == kLaid || beat.step == kDrew || beat.step == kPassed; });
}

void SeatsMoveShow::Travel(const TileLaid& laid, const QRect& from) {
    if (!options_.Choices().animateMoves || from.isNull()) return;
    TableSurface* surface = windows_.Table()->Surface();
    const TilePicture picture = TilePicture::Of(laid.laid);
    const QRect to = TileDrawing::FitIn(picture, surface->CellRect(laid.cell));
    const QPixmap pixmap = pictures_.Picture(picture, to.size(), surface->devicePixelRatioF());
    if (pixmap.isNull()) return;
    marks_.SetTravelling(laid.cell);
    marks_.Refresh();
    surface->Animation()->Start(pixmap, TileDrawing::FitIn(picture, from), to, [this] {
        marks_.SetTravelling(std::nullopt);
        marks_.Refresh();
    });
}

void SeatsMoveShow::Pause(int ms) {
    if (ms <= 0 || finished_) return;
    // The window goes on answering meanwhile; the player's first press of a key or a button
    // finishes the show (eventFilter).
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop_ = &loop;
    qApp->installEventFilter(this);
    loop.exec();
    qApp->removeEventFilter(this);
    loop_ = nullptr;
}

bool SeatsMoveShow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride: {
            auto* widget = qobject_cast<QWidget*>(watched);
            TableWindow* table = windows_.Table();
            if (widget != nullptr && table != nullptr && widget->window() == table) Finish();
            break;
        }
        default:
            break;
    }
    return false;
}

}  // namespace dominoes
