// A double-click is one click on every control of the table window: Qt gives the second press
// of a double-click as a double-click event, which a widget takes for a new press by default.
// Each case is played twice from the same deal: once with a click, once with a double-click on
// the same spot; the two tables and the message boxes seen must be the same. Where a second
// click would have done something more, the case checks that too, so that it can catch the fault.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <ostream>

#include "Game.h"
#include "pieces/PlayFieldView.h"
#include "SpotSelection.h"
#include "TableDriver.h"
#include "TableState.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

constexpr std::uint32_t kSeed = 7;

// Where the mouse goes: a widget and a point in it.
struct Spot {
    QWidget* widget = nullptr;
    QPoint at;
};

Spot Middle(TableDriver& d, int controlId) {
    QWidget* widget = d.Widget(controlId);
    return {widget, widget->rect().center()};
}

Spot CellSpot(TableDriver& d, Board::Cell cell) {
    return {d.Grid()->viewport(), d.Grid()->CellRect(cell.column, cell.row).center()};
}

int FirstShown(const TableDriver& d, int (*control)(int)) {
    for (int k = 1; k <= 28; ++k) {
        if (d.Shown(control(k))) return k;
    }
    return 0;
}

void PickHand(TableDriver& d) {
    d.PickHand();
    ASSERT_FALSE(d.Picking());
}

struct DoubleClickCase {
    const char* name;
    // Brings the table to the moment of the click.
    std::function<void(TableDriver&)> setUp;
    // The spot clicked; a control that the click hides cannot be clicked a second time.
    std::function<Spot(TableDriver&)> spot;
    bool secondClickDoesMore;

    friend void PrintTo(const DoubleClickCase& c, std::ostream* out) { *out << c.name; }
};

// The message boxes seen so far, one "title|text" a line.
std::string Seen(const TableDriver& d) {
    std::string seen;
    for (const ShownMessage& m : d.Messages()) {
        seen += (m.title + QLatin1Char('|') + m.text).toStdString() + '\n';
    }
    return seen;
}

class DoubleClick : public testing::TestWithParam<DoubleClickCase> {};

TEST_P(DoubleClick, DoesWhatOneClickDoes) {
    TableDriver once(kSeed);
    TableDriver twice(kSeed);
    GetParam().setUp(once);
    GetParam().setUp(twice);
    ASSERT_TRUE(once.State() == twice.State());
    const Spot single = GetParam().spot(once);
    const Spot dual = GetParam().spot(twice);
    ASSERT_NE(single.widget, nullptr);
    ASSERT_NE(dual.widget, nullptr);
    const TableState before = once.State();
    const std::string messagesBefore = Seen(once);

    QTest::mouseClick(single.widget, Qt::LeftButton, Qt::NoModifier, single.at);
    TableDriver::DoubleClick(dual.widget, dual.at);

    ASSERT_FALSE(once.State() == before && Seen(once) == messagesBefore)
        << "the click itself did nothing";
    EXPECT_TRUE(once.State() == twice.State()) << "the double-click did more than one click";
    EXPECT_EQ(Seen(twice), Seen(once));
    EXPECT_TRUE(twice.Differences().isEmpty()) << twice.Differences().join('\n').toStdString();

    if (GetParam().secondClickDoesMore) {
        // The fault this guards against: a second click here would have counted.
        QTest::mouseClick(single.widget, Qt::LeftButton, Qt::NoModifier, single.at);
        EXPECT_FALSE(once.State() == twice.State() && Seen(once) == Seen(twice))
            << "a second click changes nothing here: the case shows no fault";
    }
}

INSTANTIATE_TEST_SUITE_P(
    TableWindow, DoubleClick,
    testing::Values(
        // Picking: one tile for the player, one for the computer.
        DoubleClickCase{"FaceDownTile", [](TableDriver&) {},
                        [](TableDriver& d) { return Middle(d, ControlId::PicD(1)); }, false},
        // One tile drawn, not two.
        DoubleClickCase{"BoneYard", PickHand,
                        [](TableDriver& d) {
                            return Middle(d, ControlId::Of(Control::picDrawPile));
                        },
                        true},
        // A hand tile before a cell: one reminder.
        DoubleClickCase{"PlayerTileReminds", PickHand,
                        [](TableDriver& d) {
                            return Middle(d, ControlId::ImgP(FirstShown(d, ControlId::ImgP)));
                        },
                        true},
        // A hand tile after its cell: laid once, and the computer answers once.
        DoubleClickCase{"PlayerTileLaid",
                        [](TableDriver& d) {
                            PickHand(d);
                            const auto plays = d.Engine().LegalPlaysOf(Seat::Player);
                            ASSERT_FALSE(plays.empty());
                            const auto cell =
                                SpotSelection::CellChoosing(d.State().board, plays.front().target);
                            ASSERT_TRUE(cell.has_value());
                            d.ClickCell(cell->column, cell->row);
                        },
                        [](TableDriver& d) {
                            const auto plays = d.Engine().LegalPlaysOf(Seat::Player);
                            return Middle(d, ControlId::ImgP(plays.empty() ? 1 : plays.front().slot));
                        },
                        false},
        // The computer's second slot: one box.
        DoubleClickCase{"ComputerTile", PickHand,
                        [](TableDriver& d) { return Middle(d, ControlId::PicC(2)); }, true},
        // A laid tile's cell: one "Illegal Move" box.
        DoubleClickCase{"TakenCell", PickHand,
                        [](TableDriver& d) {
                            return CellSpot(d, d.State().board.LaidCells().front());
                        },
                        true},
        // A free cell beside a laid tile: chosen once (choosing it again changes nothing).
        DoubleClickCase{"FreeCell", PickHand,
                        [](TableDriver& d) { return CellSpot(d, d.OpenCells().front()); }, false},
        // With the bone yard empty: one pass, one answer from the computer.
        DoubleClickCase{"PassButton",
                        [](TableDriver& d) {
                            PickHand(d);
                            for (int guard = 0;
                                 guard < 28 && d.Shown(ControlId::Of(Control::picDrawPile)); ++guard) {
                                d.Click(Control::picDrawPile);
                            }
                            ASSERT_TRUE(d.Shown(ControlId::Of(Control::cmdPass)));
                        },
                        [](TableDriver& d) { return Middle(d, ControlId::Of(Control::cmdPass)); },
                        true}),
    [](const testing::TestParamInfo<DoubleClickCase>& param) { return std::string(param.param.name); });

// The same through the window system, which makes the double-click out of two presses itself.
TEST(DoubleClickThroughTheWindow, PassesOnce) {
    TableDriver once(kSeed);
    TableDriver twice(kSeed);
    for (TableDriver* d : {&once, &twice}) {
        PickHand(*d);
        while (d->Shown(ControlId::Of(Control::picDrawPile))) d->Click(Control::picDrawPile);
        ASSERT_TRUE(d->Shown(ControlId::Of(Control::cmdPass)));
    }
    once.Click(Control::cmdPass);
    QWidget* pass = twice.Widget(ControlId::Of(Control::cmdPass));
    QWidget* window = pass->window();
    const QPoint at = pass->mapTo(window, pass->rect().center());
    ASSERT_EQ(window->childAt(at), pass) << "the pass button is out of sight";
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(once.State() == twice.State());
    EXPECT_EQ(Seen(twice), Seen(once));
}

}  // namespace
}  // namespace dominoes
