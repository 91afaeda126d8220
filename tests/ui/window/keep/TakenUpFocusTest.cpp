// A game kept at the end of a run and taken up at the next start puts the keyboard focus where
// the player works: on the hand or the play field, at a table of two seats as at three and four,
// and never on a seat's plate or the score board.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include "KeptTable.h"
#include "KeyDriver.h"
#include "PlayerFolders.h"
#include "TableState.h"
#include "access/KeyboardPlay.h"
#include "table/PlayersMenu.h"
#include "table/TableWindow.h"

namespace dominoes {
namespace {

struct FocusCase {
    const char* name;
    Seating seating;
    int moves;  // the clicks made before the run ends: the hand picked and some plays
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class TakenUpFocusTest : public ::testing::TestWithParam<FocusCase> {};

TEST_P(TakenUpFocusTest, TheFocusIsOnTheHandOrTheField) {
    const FocusCase& c = GetParam();
    PlayerFolders folders;
    {
        KeptTable first(7);
        TableDriver& d = first.Driver();
        d.Table()->Players()->Action(c.seating)->trigger();
        d.Choose(Menu::mnuNew);
        d.PickHand();
        for (int i = 0; i < c.moves && !d.Picking(); ++i) d.MakeMove();
        ASSERT_FALSE(d.Picking()) << "a match in play is kept";
    }
    KeptTable second(8);
    ASSERT_EQ(second.Started(), GameKeeper::Start::Resumed);
    TableDriver& d = second.Driver();
    ASSERT_EQ(d.State().Players, c.seating);
    d.Table()->activateWindow();
    QApplication::processEvents();
    KeyDriver keys(d);
    const auto area = keys.FocusArea();
    ASSERT_TRUE(area.has_value()) << "the focus is on no control of the table";
    EXPECT_TRUE(*area == KeyboardPlay::Area::Hand || *area == KeyboardPlay::Area::Field)
        << "the focus is in area " << static_cast<int>(*area);
}

INSTANTIATE_TEST_SUITE_P(Tables, TakenUpFocusTest,
                         ::testing::Values(FocusCase{"Two", Seating::Two, 2}, FocusCase{"Partners", Seating::Partners, 2},
                                           FocusCase{"Three", Seating::Three, 2}),
                         [](const ::testing::TestParamInfo<FocusCase>& param) { return param.param.name; });

}  // namespace
}  // namespace dominoes
