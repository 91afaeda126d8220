// The table window keeps its place: over the rebuild at every new deal, and from one run to the
// next; and the play field stays on the tiles when the window is shrunk and grown again.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "KeptTable.h"
#include "pieces/PlayFieldView.h"
#include "PlayerFolders.h"
#include "keep/Settings.h"
#include "table/TableWindow.h"
#include "shell/WindowPlace.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

// Plays until the table window is replaced by the next deal.
void PlayToTheNextDeal(TableDriver& d) {
    const int tables = d.View().TableWindowsCreated();
    for (int i = 0; i < 400 && d.View().TableWindowsCreated() == tables; ++i) d.MakeMove();
    ASSERT_GT(d.View().TableWindowsCreated(), tables);
}

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

TEST(WindowPlaceTest, AMovedAndResizedTableWindowKeepsItsPlaceOverTheNextDealAndTheNextRun) {
    PlayerFolders folders;
    const QRect moved(Available().x() + 60, Available().y() + 40, Available().width() * 3 / 4,
                      Available().height() * 3 / 4);
    {
        KeptTable run(7);
        TableDriver& d = run.Driver();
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

// A place kept from a larger screen, written by hand, or lying partly off the screen is moved
// and shrunk to fit the screen the window opens on, its frame and title bar included: all of
// it is within reach. A place that fits is taken as it is.
TEST(WindowPlaceTest, AKeptPlaceThatDoesNotFitTheScreenIsMovedAndShrunkToFit) {
    const QRect a = Available();
    const struct {
        const char* name;
        QRect kept;
        QRect fitted;  // the inside of the window, before its frame is known
    } cases[] = {
        {"fits", QRect(a.x() + 10, a.y() + 30, 400, 300), QRect(a.x() + 10, a.y() + 30, 400, 300)},
        {"huge", QRect(0, 0, 32767, 32767), a},
        {"wider than the screen", QRect(a.x() + 50, a.y() + 20, a.width() + 300, 300),
         QRect(a.x(), a.y() + 20, a.width(), 300)},
        {"off the right and bottom", QRect(a.right() - 100, a.bottom() - 50, 400, 300),
         QRect(a.right() - 399, a.bottom() - 299, 400, 300)},
        {"above and left of the screen", QRect(a.x() - 200, a.y() - 100, 400, 300),
         QRect(a.x(), a.y(), 400, 300)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowPlace::FittedOnScreen(c.kept), c.fitted);
        PlayerFolders folders;
        Settings().SetTablePlace(WindowPlace{c.kept, false});
        KeptTable run(3);
        const TableWindow* table = run.Driver().Table();
        // The frame is brought on the screen once the window system has drawn it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return a.contains(table->frameGeometry()); }, 5000));
        EXPECT_FALSE(table->isMaximized());
        // As large as it was kept, where that fits with the frame; else as large as the screen.
        const QSize frame = table->frameGeometry().size() - table->size();
        EXPECT_EQ(table->width(), std::min(c.kept.width(), a.width() - frame.width()));
        EXPECT_EQ(table->height(), std::min(c.kept.height(), a.height() - frame.height()));
    }
    // Maximised, the window fills the screen, and its normal place is fitted too.
    PlayerFolders folders;
    Settings().SetTablePlace(WindowPlace{QRect(0, 0, 32767, 32767), true});
    KeptTable run(3);
    EXPECT_TRUE(run.Driver().Table()->isMaximized());
    EXPECT_LE(run.Driver().Table()->width(), a.width());
    EXPECT_LE(run.Driver().Table()->height(), a.height());
}

TEST(WindowPlaceTest, AMaximisedTableWindowStaysMaximisedAndTheFirstRunFillsTheScreen) {
    PlayerFolders folders;
    KeptTable run(7);
    TableDriver& d = run.Driver();
    EXPECT_TRUE(d.Table()->isMaximized()) << "the first run, with no place kept";
    d.Table()->showNormal();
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
    ASSERT_EQ(column, 19);
    ASSERT_EQ(row, 25);
    const QRect full = d.Table()->geometry();
    for (const QSize& size : {QSize(500, 400), QSize(full.width() * 2, full.height() * 2),
                              QSize(300, 200), full.size()}) {
        d.Table()->showNormal();
        d.Table()->resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(d.Grid()->FirstVisibleColumn(), column) << size.width() << "x" << size.height();
        EXPECT_EQ(d.Grid()->FirstVisibleRow(), row) << size.width() << "x" << size.height();
    }
}

}  // namespace
}  // namespace dominoes
