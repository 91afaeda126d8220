// The table window keeps its place: over the rebuild at every new deal, and from one run to the
// next; and the play field stays on the tiles when the window is shrunk and grown again.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "KeptTable.h"
#include "PlayFieldView.h"
#include "PlayerFolders.h"
#include "Settings.h"
#include "TableWindow.h"
#include "WindowView.h"

namespace dominoes {
namespace {

// Plays until the table window is replaced by the next deal.
void PlayToTheNextDeal(TableDriver& d) {
    // The number of windows created is the sign of a new deal, and 400 moves is the limit. A
    // failed ASSERT in a helper leaves only the helper; the calling test goes on.
    const int tables = d.View().TableWindowsCreated();
    for (int i = 0; i < 400 && d.View().TableWindowsCreated() == tables; ++i) d.MakeMove();
    ASSERT_GT(d.View().TableWindowsCreated(), tables);
}

TEST(WindowPlaceTest, AMovedAndResizedTableWindowKeepsItsPlaceOverTheNextDealAndTheNextRun) {
    PlayerFolders folders;
    const QRect moved(60, 40, 900, 620);
    {
        // The block ends the first run, so the place read below is what remains after its table is
        // gone.
        KeptTable run(7);
        TableDriver& d = run.Driver();
        // A first run opens maximised, so the window is made normal before it is given a geometry.
        d.Table()->showNormal();
        d.Table()->setGeometry(moved);
        ASSERT_EQ(d.Table()->geometry(), moved);
        PlayToTheNextDeal(d);
        EXPECT_EQ(d.Table()->geometry(), moved);
        EXPECT_FALSE(d.Table()->isMaximized());
        d.Choose(Menu::mnuNew);
        EXPECT_EQ(d.Table()->geometry(), moved);
    }
    ASSERT_TRUE(Settings().TablePlace().has_value());
    EXPECT_EQ(Settings().TablePlace()->normal, moved);
    KeptTable again(8);
    EXPECT_EQ(again.Driver().Table()->geometry(), moved);
    EXPECT_FALSE(again.Driver().Table()->isMaximized());
}

TEST(WindowPlaceTest, AMaximisedTableWindowStaysMaximisedAndTheFirstRunFillsTheScreen) {
    PlayerFolders folders;
    KeptTable run(7);
    TableDriver& d = run.Driver();
    EXPECT_TRUE(d.Table()->isMaximized()) << "the first run, with no place kept";
    d.Table()->showNormal();
    // The window now has a normal geometry as well as being maximised, and the new deal has to
    // bring back the maximised state.
    d.Table()->setGeometry(QRect(30, 30, 700, 500));
    d.Table()->showMaximized();
    d.Choose(Menu::mnuNew);
    EXPECT_TRUE(d.Table()->isMaximized());
}

TEST(WindowPlaceTest, ThePlayFieldStaysOnTheTilesWhenTheWindowShrinksAndGrowsAgain) {
    PlayerFolders folders;
    KeptTable run(7);
    TableDriver& d = run.Driver();
    d.PickHand();
    ASSERT_FALSE(d.Grid()->isHidden());
    const int column = d.Grid()->FirstVisibleColumn();
    const int row = d.Grid()->FirstVisibleRow();
    // Pins the starting corner for this seed; otherwise the loop could pass by keeping a wrong
    // corner.
    ASSERT_EQ(column, 19);
    ASSERT_EQ(row, 25);
    const QRect full = d.Table()->geometry();
    // Shrinks, grows to twice the full size, shrinks further and returns to full size, so an error
    // that builds up over several changes shows as well.
    for (const QSize& size : {QSize(500, 400), QSize(full.width() * 2, full.height() * 2),
                              QSize(300, 200), full.size()}) {
        d.Table()->showNormal();
        d.Table()->resize(size);
        // Lets pending resize and layout events run before the corner is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(d.Grid()->FirstVisibleColumn(), column) << size.width() << "x" << size.height();
        EXPECT_EQ(d.Grid()->FirstVisibleRow(), row) << size.width() << "x" << size.height();
    }
}

}  // namespace
}  // namespace dominoes
