// The table of three and four seats played with the keyboard alone: the Players entry and New
// from the menus, a whole match of picks, plays, draws and passes by keys, and Tab reaching the
// seats' plates and the score board, which tell a screen reader each seat's count and the scores.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "Game.h"
#include "KeyDriver.h"
#include "Seats.h"
#include "TableDriver.h"
#include "TableState.h"
#include "pieces/ScoreBoard.h"
#include "pieces/SeatPlate.h"
#include "play/WindowView.h"
#include "table/SeatsTable.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "words/SeatWords.h"

namespace dominoes {
namespace {

using Area = KeyboardPlay::Area;

std::string Joined(const QStringList& list) { return list.join(QLatin1Char('\n')).toStdString(); }

// Counts every mouse button event the application sees.
class MouseCount : public QObject {
public:
    MouseCount() { qApp->installEventFilter(this); }
    ~MouseCount() override { qApp->removeEventFilter(this); }
    int events = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        events += type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                  type == QEvent::MouseButtonDblClick;
        return QObject::eventFilter(watched, event);
    }
};

struct KeyTableCase {
    const char* name;
    QString entry;
    Seating seating;
};

class SeatsKeyboardTest : public ::testing::TestWithParam<KeyTableCase> {};

TEST_P(SeatsKeyboardTest, AWholeMatchIsPlayedWithKeysAlone) {
    const KeyTableCase& c = GetParam();
    MouseCount mouse;
    TableDriver d(7);
    KeyDriver keys(d);
    ASSERT_TRUE(keys.ChooseMenu({"&Options", "Pla&yers", c.entry}));
    ASSERT_TRUE(keys.ChooseMenu({"&Game", "&New"}));
    ASSERT_EQ(d.State().Players, c.seating);
    const int tables = d.View().TableWindowsCreated();
    int moves = 0;
    int laid = 0;
    while (d.View().TableWindowsCreated() == tables && moves < 300) {
        const std::size_t before = d.State().board.LaidCells().size();
        const bool playerTurn = !d.Picking() && d.State().ToMove == Seat::Player;
        keys.MakeMove();
        ++moves;
        if (d.View().TableWindowsCreated() != tables) break;
        laid += playerTurn && d.State().board.LaidCells().size() > before;
        ASSERT_TRUE(d.Differences().isEmpty()) << "after move " << moves << ":\n" << Joined(d.Differences());
    }
    ASSERT_GT(d.View().TableWindowsCreated(), tables) << "the match did not end";
    EXPECT_GT(laid, 0) << "no tile was chosen and laid by keys";
    for (const ShownMessage& m : d.Messages()) EXPECT_TRUE(m.closedByKey) << m.title.toStdString();
    EXPECT_EQ(mouse.events, 0);
    EXPECT_EQ(keys.FocusArea(), Area::FaceDown);
}

INSTANTIATE_TEST_SUITE_P(Tables, SeatsKeyboardTest,
                         ::testing::Values(KeyTableCase{"Partners", "&Partners", Seating::Partners},
                                           KeyTableCase{"Three", "T&hree", Seating::Three}),
                         [](const ::testing::TestParamInfo<KeyTableCase>& param) { return std::string(param.param.name); });

// After the bone yard, Tab goes to the seats: your plate, and the arrow keys go on through the
// plates in turn order, then the score board; each is read with what it shows, and Tab goes on
// round to the field.
TEST(SeatsKeyboardAreasTest, TabReachesThePlatesAndTheScoreBoardWhichSayWhatTheyShow) {
    TableDriver d(7);
    KeyDriver keys(d);
    ASSERT_TRUE(keys.ChooseMenu({"&Options", "Pla&yers", "&Partners"}));
    ASSERT_TRUE(keys.ChooseMenu({"&Game", "&New"}));
    keys.PickHand();
    ASSERT_FALSE(d.Picking());
    ASSERT_TRUE(keys.TabTo(Area::BoneYard));
    const SeatsTable& seats = *d.Surface()->SeatsView();
    for (const Seat seat : d.State().SeatsInPlay()) {
        keys.Press(seat == Seat::Player ? Qt::Key_Tab : Qt::Key_Right);
        ASSERT_EQ(keys.Focus(), seats.Plate(seat)) << SeatWords::Name(seat).toStdString() << " not " << keys.Focus()->objectName().toStdString();
        QAccessibleInterface* told = QAccessible::queryAccessibleInterface(keys.Focus());
        ASSERT_NE(told, nullptr);
        const QString name = told->text(QAccessible::Name);
        EXPECT_TRUE(name.startsWith(SeatWords::Name(seat))) << name.toStdString();
        EXPECT_TRUE(name.contains(SeatWords::Tiles(d.State().TilesHeld(seat)))) << name.toStdString();
    }
    keys.Press(Qt::Key_Right);
    ASSERT_EQ(keys.Focus(), seats.Board());
    const QString scores = QAccessible::queryAccessibleInterface(keys.Focus())->text(QAccessible::Name);
    EXPECT_TRUE(scores.contains(SeatWords::SideName(Seating::Partners, 0))) << scores.toStdString();
    EXPECT_TRUE(scores.contains(SeatWords::SideName(Seating::Partners, 1))) << scores.toStdString();
    keys.Press(Qt::Key_Tab);
    EXPECT_EQ(keys.FocusArea(), Area::Field);
}

}  // namespace
}  // namespace dominoes
