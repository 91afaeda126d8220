// What a screen reader is told without the focus moving: each status line comes as a
// notification that appears, the same line again included, and the announcer never takes the
// focus. What a reader hears of a click, in order (each announcement as it appears, each box
// as it opens): every event once, the text of a box never again beside it, and what the player
// can do now last. (That Orca itself says so is checked on the real program.)
#include "access/Announcer.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <functional>
#include <string>
#include <vector>

#include "Controls.h"
#include "Game.h"
#include "TableDriver.h"
#include "TableState.h"
#include "table/TableWindow.h"

namespace dominoes {
namespace {

TEST(AnnouncerTest, EachStatusLineIsANotificationThatAppearsOnce) {
    TableDriver d(7);
    TableWindow* table = d.Table();
    Announcer* announcer = table->StatusAnnouncer();
    ASSERT_NE(announcer, nullptr);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(announcer);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Notification);
    EXPECT_EQ(announcer->focusPolicy(), Qt::NoFocus);

    const int before = announcer->Told();
    const QString line = QStringLiteral("You drew 2-2. Your turn.");
    for (int times = 1; times <= 2; ++times) {
        table->SetStatus(line);  // the same line again is told again
        EXPECT_EQ(announcer->Told(), before + times);
        EXPECT_EQ(face->text(QAccessible::Name), line);
        EXPECT_TRUE(announcer->isVisible());
    }
    EXPECT_EQ(table->StatusLabel()->text(), line);
    table->SetStatus(QString());
    EXPECT_EQ(announcer->Told(), before + 2) << "nothing is announced for an empty line";
    EXPECT_NE(QApplication::focusWidget(), announcer);
}

// What a reader hears while the table is played: each announcement of any table window as it
// appears, and each message box as it opens ("alert Title. Text", as a reader reads it).
class Hearing : public QObject {
public:
    explicit Hearing(TableDriver& d) {
        qApp->installEventFilter(this);
        d.WhileBoxUp([this, &d](const ShownMessage& box) {
            heard << QStringLiteral("alert %1. %2").arg(box.title, box.text.trimmed());
            lineAtBox = d.Table()->StatusLabel()->text();
        });
    }
    ~Hearing() override { qApp->removeEventFilter(this); }
    QStringList heard;
    // What a seeing player reads on the status line while the last box is up.
    QString lineAtBox;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* announcer = qobject_cast<Announcer*>(watched)) {
                heard << QStringLiteral("notification ") + announcer->Sentence();
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

std::string Listed(const QStringList& heard) { return "\n  " + heard.join(QStringLiteral("\n  ")).toStdString(); }

// The sentences of what was heard, each once: no event is told twice in one click.
void ExpectNoSentenceTwice(const QStringList& heard) {
    QStringList sentences;
    static const QRegularExpression end(QStringLiteral("(?<=[.!?])\\s+"));
    for (QString utterance : heard) {
        utterance.remove(QRegularExpression(QStringLiteral("^(notification|alert) ")));
        for (const QString& sentence : utterance.split(end, Qt::SkipEmptyParts)) {
            EXPECT_FALSE(sentences.contains(sentence)) << sentence.toStdString() << " twice in" << Listed(heard);
            sentences << sentence;
        }
    }
}

// The player's turn after picking, the match opened.
void Ready(TableDriver& d) {
    d.PickHand();
    if (d.State().board.LaidCells().empty()) d.MakeMove();
}

void DrawUntilLeft(TableDriver& d, int left) {
    for (int guard = 0; guard < 28 && d.State().BoneYardCount() > left; ++guard) d.Click(Control::picDrawPile);
}

// Two tiles left in the bone yard and two plays made: the computer, stuck, draws them both.
void ComputerToDrawTheLastTwo(TableDriver& d) {
    Ready(d);
    DrawUntilLeft(d, 2);
    d.MakeMove();
    d.MakeMove();
}

// Plays on until `seat` holds one tile.
void UntilOneHeldBy(TableDriver& d, Seat seat) {
    Ready(d);
    for (int guard = 0; guard < 40 && !d.Picking() && d.State().TilesHeld(seat) > 1; ++guard) d.MakeMove();
}

struct HeardCase {
    const char* name;
    // Brings the table to the click, then makes it.
    std::function<void(TableDriver&)> before;
    std::function<void(TableDriver&)> click;
    // What is heard of the click, one pattern for each utterance in order.
    std::vector<const char*> heard;
    std::uint32_t seed = 7;
    // The status line a seeing player reads while the click's last box is up, and after the
    // click: a reader is told less only where a box tells the rest.
    const char* lineAtBox = nullptr;
    const char* lineAfter = nullptr;
};

bool Matches(const char* pattern, const QString& text) {
    return QRegularExpression(QStringLiteral("^%1$").arg(QString::fromUtf8(pattern))).match(text).hasMatch();
}

void PrintTo(const HeardCase& c, std::ostream* os) { *os << c.name; }

class ClickHeardTest : public ::testing::TestWithParam<HeardCase> {};

TEST_P(ClickHeardTest, EachEventOfTheClickIsHeardOnceInOrder) {
    const HeardCase& c = GetParam();
    TableDriver d(c.seed);
    c.before(d);
    Hearing hearing(d);
    c.click(d);
    const QStringList& heard = hearing.heard;
    ASSERT_EQ(heard.size(), static_cast<qsizetype>(c.heard.size())) << Listed(heard);
    for (std::size_t i = 0; i < c.heard.size(); ++i) {
        EXPECT_TRUE(Matches(c.heard[i], heard[static_cast<qsizetype>(i)]))
            << "utterance " << i << " is not /" << c.heard[i] << "/:" << Listed(heard);
    }
    ExpectNoSentenceTwice(heard);
    const QString line = d.Table()->StatusLabel()->text();
    EXPECT_EQ(line.isEmpty(), false);
    if (c.lineAtBox != nullptr) {
        EXPECT_TRUE(Matches(c.lineAtBox, hearing.lineAtBox)) << hearing.lineAtBox.toStdString();
    }
    if (c.lineAfter != nullptr) {
        EXPECT_TRUE(Matches(c.lineAfter, line)) << line.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ClickHeardTest,
    ::testing::Values(
        HeardCase{"PlayAndAnswer", Ready, [](TableDriver& d) { ASSERT_TRUE(d.PlayAnyTile()); },
                  {R"(notification Choose a domino of your hand for this end\.)",
                   R"(notification You laid \d-\d at column \d+, row \d+\. Computer (drew [^.]*)?laid \d-\d[^.]*\.( \d+ dominoes left in the bone yard\.)? Your turn\.)"}},
        HeardCase{"Draw", Ready, [](TableDriver& d) { d.Click(Control::picDrawPile); },
                  {R"(notification You drew \d-\d\. \d+ dominoes left in the bone yard\. Your turn\.)"}},
        HeardCase{"LastDrawAndItsBox", [](TableDriver& d) { Ready(d); DrawUntilLeft(d, 1); },
                  [](TableDriver& d) { d.Click(Control::picDrawPile); },
                  {R"(notification You drew \d-\d\.)",
                   R"(alert Draw Pile Is Empty\. All dominoes have been drawn!)",
                   R"(notification Your turn\.)"}},
        HeardCase{"Pass", [](TableDriver& d) { Ready(d); DrawUntilLeft(d, 0); },
                  [](TableDriver& d) { d.Click(Control::cmdPass); },
                  {R"(notification You passed\. Computer laid \d-\d[^.]*\.( [^.]*\.)* Your turn\.)"}},
        HeardCase{"RefusalTellsOnlyItsBox", Ready,
                  [](TableDriver& d) {
                      int slot = 1;
                      while (slot < 9 && !d.Shown(ControlId::ImgP(slot))) ++slot;
                      d.Click(ControlId::ImgP(slot));
                  },
                  {R"(alert Reminder\. Click on the area first, then the domino\.)", R"(notification Your turn\.)"}},
        HeardCase{"Undo", [](TableDriver& d) { Ready(d); d.Click(Control::picDrawPile); },
                  [](TableDriver& d) { d.Choose(Menu::mnuUndo); },
                  {R"(notification Move taken back\. \d+ dominoes left in the bone yard\. Your turn\.)"}},
        HeardCase{"Redo",
                  [](TableDriver& d) {
                      Ready(d);
                      ASSERT_TRUE(d.PlayAnyTile());
                      d.Choose(Menu::mnuUndo);
                  },
                  [](TableDriver& d) { d.Table()->RedoAction()->trigger(); },
                  {R"(notification Move made again\. You laid \d-\d at column \d+, row \d+\. Computer [^.]*\.( [^.]*\.)* Your turn\.)"}},
        // The draws are told before the box that says the last is drawn, the pass by its box.
        HeardCase{"ComputerDrawsTheLastAndPasses", ComputerToDrawTheLastTwo,
                  [](TableDriver& d) { ASSERT_TRUE(d.PlayAnyTile()); },
                  {R"(notification Choose a domino of your hand for this end\.)",
                   R"(notification You laid \d-\d at column \d+, row \d+\. Computer drew 2 dominoes\.)",
                   R"(alert Draw Pile Is Empty\. Computer Drew Last Domino!)",
                   R"(alert Can't Play\. Computer Must Pass!)",
                   R"(notification Your turn\.)"},
                  6,
                  R"(You laid \d-\d (to the (right|left) of|above|below) \d-\d\. Computer drew 2 dominoes and passed\.( Your turn\.)?)",
                  R"(You laid \d-\d (to the (right|left) of|above|below) \d-\d\. Computer drew 2 dominoes and passed\. Your turn\.)"},
        HeardCase{"ComputerDrawsTheLastAndLays", ComputerToDrawTheLastTwo,
                  [](TableDriver& d) { ASSERT_TRUE(d.PlayAnyTile()); },
                  {R"(notification Choose a domino of your hand for this end\.)",
                   R"(notification You laid \d-\d at column \d+, row \d+\. Computer drew 2 dominoes\.)",
                   R"(alert Draw Pile Is Empty\. Computer Drew Last Domino!)",
                   R"(notification Computer laid \d-\d\. Your turn\.)"},
                  4,
                  R"(You laid \d-\d (to the (right|left) of|above|below) \d-\d\. Computer drew 2 dominoes\.( Your turn\.)?)",
                  R"(You laid \d-\d (to the (right|left) of|above|below) \d-\d\. Computer drew 2 dominoes and laid \d-\d (to the (right|left) of|above|below) \d-\d\. Your turn\.)"},
        // The box names the winner: the reader hears the score with it, the line says both.
        HeardCase{"PlayerWinsTheMatch", [](TableDriver& d) { UntilOneHeldBy(d, Seat::Player); },
                  [](TableDriver& d) { ASSERT_TRUE(d.PlayAnyTile()); },
                  {R"(notification Choose a domino of your hand for this end\.)",
                   R"(notification You laid \d-\d at column \d+, row \d+\. You score \d+\. Computer held [^.]* \(\d+ pips?\)\.)",
                   R"(alert Match Is Over\. You Win!)",
                   R"(notification Pick your dominoes face down\.)"},
                  7,
                  R"(You laid \d-\d (to the (right|left) of|above|below) \d-\d\. You won the match and score \d+\. Computer held .*)"},
        HeardCase{"ComputerWinsTheMatch", [](TableDriver& d) { UntilOneHeldBy(d, Seat::Computer); },
                  [](TableDriver& d) { d.MakeMove(); },
                  {R"(notification (Choose a domino of your hand for this end|You drew \d-\d)\.)",
                   R"(notification .*Computer (drew [^.]*)?laid \d-\d\. Computer scores \d+\. You held [^.]* \(\d+ pips?\)\.)",
                   R"(alert Match Is Over\. Computer Wins!)",
                   R"(notification Pick your dominoes face down\.)"},
                  1,
                  R"(.*Computer (drew [^.]*)?laid \d-\d( (to the (right|left) of|above|below) \d-\d)?\. Computer won the match and scores \d+\. You held .*)"}),
    [](const ::testing::TestParamInfo<HeardCase>& param) { return std::string(param.param.name); });

// Whole matches to the end of a game: every click is heard with no sentence twice, a match's end
// before its boxes and the next deal's prompt after them, each once.
TEST(ClickHeardTest, MatchAndGameEndsAreHeardOnceBeforeTheNextDeal) {
    TableDriver d(7);
    Hearing hearing(d);
    int matchEnds = 0;
    bool gameEnded = false;
    for (int i = 0; i < 3000 && !gameEnded; ++i) {
        hearing.heard.clear();
        // One click at a time.
        if (d.Picking()) {
            d.PickOne();
        } else {
            d.MakeMove();
        }
        ExpectNoSentenceTwice(hearing.heard);
        if (::testing::Test::HasFailure()) return;
        const QString all = hearing.heard.join(QLatin1Char('\n'));
        const bool matchEnd = all.contains(QStringLiteral("alert Match Is Over.")) ||
                              all.contains(QStringLiteral("The match is blocked"));
        if (!matchEnd) continue;
        ++matchEnds;
        gameEnded = all.contains(QStringLiteral(" the game, ")) || all.contains(QStringLiteral("The game is a tie"));
        // The end first, then its boxes, then what to do at the next deal.
        qsizetype box = 0;
        while (box < hearing.heard.size() && !hearing.heard[box].startsWith(QStringLiteral("alert "))) ++box;
        ASSERT_TRUE(box >= 1 && box < hearing.heard.size()) << Listed(hearing.heard);
        static const QRegularExpression told(QStringLiteral("(You score|Computer scores|held|The match is blocked) "));
        EXPECT_TRUE(hearing.heard[box - 1].contains(told)) << Listed(hearing.heard);
        EXPECT_EQ(hearing.heard.back(), QStringLiteral("notification Pick your dominoes face down."))
            << Listed(hearing.heard);
        if (gameEnded) {
            EXPECT_TRUE(all.contains(QStringLiteral("alert Game Is Over."))) << Listed(hearing.heard);
        }
    }
    EXPECT_GE(matchEnds, 2);
    EXPECT_TRUE(gameEnded);
}

}  // namespace
}  // namespace dominoes
