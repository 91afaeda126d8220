// The other seats' moves of a click at a table of three or four, shown one seat at a time in
// turn order: each with its seat's plate marked and the status line naming it, a pause after
// each but the last while moves are animated, none at all while they are not, a key of the
// player during a pause showing the rest at once, and a screen reader hearing every move once.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <memory>

#include "Game.h"
#include "Seats.h"
#include "TableDriver.h"
#include "TableState.h"
#include "access/Announcer.h"
#include "play/WindowOptions.h"
#include "pieces/SeatPlate.h"
#include "play/SeatsMoveShow.h"
#include "play/WindowView.h"
#include "table/PlayersMenu.h"
#include "table/SeatsTable.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "words/SeatWords.h"

namespace dominoes {
namespace {

// One move as the show put it up.
struct ShownBeat {
    Seat seat;
    std::vector<Seat> marked;  // the plates carrying the mark
    QString status;
    // Set by a timer started as the beat was shown: the window went on answering after it
    // (a pause) before the click's answer was over.
    std::shared_ptr<bool> waited = std::make_shared<bool>(false);
};

class SeatsMoveShowTest : public ::testing::TestWithParam<Seating> {
protected:
    void SetUp() override {
        d.Table()->Players()->Action(GetParam())->trigger();
        d.Choose(Menu::mnuNew);
        QObject::connect(&d.View().SeatsShow(), &SeatsMoveShow::moveShown, &d.View().SeatsShow(),
                         [this](Seat seat, int /*step*/) {
                             ShownBeat beat{seat, {}, d.Table()->StatusLabel()->text()};
                             for (const Seat s : d.State().SeatsInPlay()) {
                                 if (d.Surface()->SeatsView()->Plate(s)->Turn()) beat.marked.push_back(s);
                             }
                             QTimer::singleShot(0, [waited = beat.waited] { *waited = true; });
                             beats.push_back(std::move(beat));
                             if (onBeat) onBeat();
                         });
    }

    void Animate(bool on, int seatMs, int drawMs) {
        d.View().Options().Change(&WindowChoices::animateMoves, on);
        d.View().SeatsShow().SetPace(seatMs, drawMs);
    }

    // Plays the match by clicks; calls `check` after every click that showed the other seats'
    // moves and no message box, with the beats it showed.
    int PlayMatch(const std::function<void()>& check) {
        const int tables = d.View().TableWindowsCreated();
        int checked = 0;
        for (int moves = 0; moves < 300 && d.View().TableWindowsCreated() == tables; ++moves) {
            beats.clear();
            if (beforeClick) beforeClick();
            const std::size_t boxes = d.Messages().size();
            d.MakeMove();
            if (d.View().TableWindowsCreated() != tables || d.Messages().size() != boxes || beats.empty()) continue;
            check();
            ++checked;
        }
        return checked;
    }

    // The seats of the beats with a seat's draws and its play as one move.
    std::vector<Seat> Movers() const {
        std::vector<Seat> movers;
        for (const ShownBeat& beat : beats) {
            if (movers.empty() || movers.back() != beat.seat) movers.push_back(beat.seat);
        }
        return movers;
    }

    TableDriver d{7};
    std::vector<ShownBeat> beats;
    std::function<void()> onBeat;
    std::function<void()> beforeClick;
};

TEST_P(SeatsMoveShowTest, EachSeatIsShownInTurnMarkedAndNamedAndThePlayersTurnComesAtOnceWithoutAnimation) {
    // Pauses that a show with animation would make long: none is made.
    Animate(false, 60000, 60000);
    const int clicks = PlayMatch([&] {
        const std::vector<Seat> movers = Movers();
        Seat before = Seat::Player;
        for (const Seat seat : movers) {
            EXPECT_EQ(seat, Seats::Next(GetParam(), before)) << "out of turn";
            before = seat;
        }
        if (d.State().ToMove == Seat::Player && !d.State().ComputerHandShown) {
            EXPECT_EQ(Seats::Next(GetParam(), movers.back()), Seat::Player);
        }
        for (const ShownBeat& beat : beats) {
            EXPECT_NE(beat.seat, Seat::Player);
            EXPECT_EQ(beat.marked, std::vector<Seat>{beat.seat});
            EXPECT_TRUE(beat.status.contains(SeatWords::Subject(beat.seat))) << beat.status.toStdString();
            EXPECT_FALSE(*beat.waited) << "the show paused without animation";
        }
        // The line after the click tells each move once, in the order shown.
        const QString line = d.Table()->StatusLabel()->text();
        qsizetype at = 0;
        for (const Seat seat : movers) {
            const qsizetype found = line.indexOf(SeatWords::Subject(seat) + QLatin1Char(' '), at);
            EXPECT_GE(found, at) << line.toStdString();
            at = found + 1;
        }
    });
    EXPECT_GT(clicks, 0);
}

TEST_P(SeatsMoveShowTest, AnimatedMovesPauseAfterEachButTheLastBeforeThePlayersTurn) {
    Animate(true, 20, 10);
    const int clicks = PlayMatch([&] {
        for (std::size_t i = 0; i < beats.size(); ++i) {
            EXPECT_EQ(*beats[i].waited, i + 1 < beats.size()) << "beat " << i << " of " << beats.size();
        }
    });
    EXPECT_GT(clicks, 0);
}

TEST_P(SeatsMoveShowTest, AKeyDuringAPauseShowsTheRestAtOnce) {
    // A pause longer than the test may run: only the key ends it.
    Animate(true, 600000, 600000);
    int keys = 0;
    onBeat = [&] {
        if (beats.size() != 1) return;
        ++keys;
        QTimer::singleShot(0, [this] { QTest::keyClick(d.Table(), Qt::Key_Shift); });
    };
    PlayMatch([&] {
        for (std::size_t i = 1; i < beats.size(); ++i) EXPECT_FALSE(*beats[i].waited) << "beat " << i;
    });
    EXPECT_GT(keys, 0);
}

// What a screen reader hears of the announcements: it reads a notification's words once the
// window answers it, so one that another replaces before the window has gone back to its events
// is never heard; the one that replaced it is heard instead.
class Reader : public QObject {
public:
    Reader() { qApp->installEventFilter(this); }
    ~Reader() override { qApp->removeEventFilter(this); }
    QStringList heard;
    void Clear() {
        heard.clear();
        waiting_ = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* announcer = qobject_cast<Announcer*>(watched);
        if (event->type() != QEvent::Show || announcer == nullptr) return false;
        if (waiting_) {
            heard.back() = announcer->Sentence();
        } else {
            heard << announcer->Sentence();
            waiting_ = true;
            QTimer::singleShot(0, this, [this] { waiting_ = false; });
        }
        return false;
    }

private:
    bool waiting_ = false;
};

// The sentences of `texts` that tell another seat's move, in order.
QStringList SeatSentences(const QStringList& texts) {
    static const QRegularExpression end(QStringLiteral("(?<=[.!?])\\s+"));
    QStringList moves;
    for (const QString& text : texts) {
        for (const QString& sentence : text.split(end, Qt::SkipEmptyParts)) {
            for (const Seat seat : {Seat::Computer, Seat::Across, Seat::Left}) {
                if (sentence.startsWith(SeatWords::Subject(seat) + QLatin1Char(' '))) moves << sentence;
            }
        }
    }
    return moves;
}

TEST_P(SeatsMoveShowTest, AReaderHearsEverySeatsMoveOnceInOrderWithItsSeatAtEveryPace) {
    struct Pace {
        const char* name;
        bool animated;
        int seatMs;
        int drawMs;
    };
    // A match at each pace, one after the other at the same table.
    const Pace paces[] = {{"animated", true, 20, 10}, {"not animated", false, 20, 10}, {"no pauses", true, 0, 0}};
    for (const Pace& pace : paces) {
        Animate(pace.animated, pace.seatMs, pace.drawMs);
        Reader reader;
        beforeClick = [&] { reader.Clear(); };
        const int clicks = PlayMatch([&] {
            // Every move the line tells after the click, each heard once and in that order.
            const QStringList line = SeatSentences({d.Table()->StatusLabel()->text()});
            EXPECT_EQ(SeatSentences(reader.heard).join(QLatin1Char('\n')).toStdString(),
                      line.join(QLatin1Char('\n')).toStdString())
                << pace.name;
            EXPECT_EQ(line.size(), static_cast<qsizetype>(Movers().size())) << pace.name;
        });
        beforeClick = nullptr;
        EXPECT_GT(clicks, 0) << pace.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, SeatsMoveShowTest,
                         ::testing::Values(Seating::Partners, Seating::Three, Seating::Four),
                         [](const ::testing::TestParamInfo<Seating>& param) {
                             return std::string(Seats::Of(param.param).scriptName);
                         });

}  // namespace
}  // namespace dominoes
