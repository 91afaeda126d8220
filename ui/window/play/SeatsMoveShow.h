#pragma once

#include <QObject>
#include <deque>
#include <functional>
#include <memory>

#include "GameEvents.h"
#include "Outcome.h"

class QEventLoop;

namespace dominoes {

class Game;
class StatusNarrator;
class TableMarks;
class TilePictures;
class WindowLifecycle;
class WindowOptions;
struct TableState;

// At a table of more than two seats, the other seats' moves of a click shown one seat at a time,
// in the order they were made, as the window tells the click's answer: for each move the table
// as it stood just after it (the seat's plate marked, its count, the bone yard), the tile
// travelling from the seat's hand to its cell (while moves are animated) and framed there, the
// status line saying the move (and a screen reader hearing it, but where a message box that
// follows tells it, or where no pause follows: then it is heard with what is told next), then a
// pause a player can follow. A seat's draws before its play are a short beat of their own. The
// engine has answered the whole click already; this only paces how its answer is shown, and the
// player's turn waits no longer than the moves before it: there is no pause after the last of
// them, and none at all while moves are not animated.
//
// A click or a key of the player during the show finishes it at once: the moves left are
// shown without a pause, and what the click or key does is then done as usual (the click
// controller holds any click that comes while an answer is being shown, and makes it after).
class SeatsMoveShow : public QObject, public GameListener {
    Q_OBJECT

public:
    // The pause after a move, and after a seat's draws, in milliseconds.
    static constexpr int kSeatPauseMs = 650;
    static constexpr int kDrawPauseMs = 160;

    SeatsMoveShow(const WindowLifecycle& windows, const WindowOptions& options, TilePictures& pictures,
                  TableMarks& marks, QObject* parent = nullptr);
    ~SeatsMoveShow() override;

    // The game whose answers are shown, the status line's words, and how the view shows a table
    // as it stood (the table window mirrors it).
    void Attach(Game& game, StatusNarrator& narrator, std::function<void(const TableState&)> showTable);
    // Around the answer of one click of the player: only its moves are shown.
    void BeginClick();
    void EndClick();
    // The rest of the click's moves shown at once.
    void Finish();
    // A move is being shown (its pause running).
    bool Showing() const { return loop_ != nullptr; }
    // The pauses, for tests that play whole games (0: none; the tables are shown all the same).
    void SetPace(int seatMs, int drawMs);

    void OnTileLaid(const TileLaid& event) override;
    void OnDraw(Seat seat, int count) override;
    void OnPass(Seat seat) override;
    void OnMatchEnded(const MatchEnded& event) override;
    void OnGameEnded(const GameEnded& event) override;
    void OnNewDeal(DealReason reason) override;
    void OnRestored() override;

signals:
    // A move of a seat was shown (kind: the step, as the outcome holds it).
    void moveShown(dominoes::Seat seat, int step);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One event of the click's outcome: the table just after it, and whether a message box that
    // the player will see comes next.
    struct Beat {
        int step = 0;  // the index of the event's alternative in Outcome::Step
        std::shared_ptr<const TableState> after;
        bool boxNext = false;
    };
    void Watch(const Outcome& outcome);
    // The beat of the event heard now, if it is the one expected.
    std::optional<Beat> Next(int step);
    void Show(Seat seat, int step, const TileLaid* laid);
    void Travel(const TileLaid& laid, const QRect& from);
    // Another seat's move is still to be shown in this click.
    bool MovesAhead() const;
    void Pause(int ms);

    const WindowLifecycle& windows_;
    const WindowOptions& options_;
    TilePictures& pictures_;
    TableMarks& marks_;
    StatusNarrator* narrator_ = nullptr;
    std::function<void(const TableState&)> showTable_;
    std::deque<Beat> beats_;
    bool inClick_ = false;
    bool finished_ = false;
    QEventLoop* loop_ = nullptr;
    int seatPause_ = kSeatPauseMs;
    int drawPause_ = kDrawPauseMs;
    // The table shown last, kept while the window shows it.
    std::shared_ptr<const TableState> shown_;
};

}  // namespace dominoes
