// Every way the player clicks the table window reaches the game once, as the command it stands
// for: each control of the table from the mouse, the keyboard and a screen reader, and the
// game's menu commands. Two tables are dealt alike; one is clicked through its widgets, the
// other's game is handed the command itself, and the two games must stay the same. A click
// lost on the way, one that arrives twice, or one that turns into another command shows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QWindow>
#include <functional>

#include "Command.h"
#include "Game.h"
#include "pieces/PictureBox.h"
#include "TableDriver.h"
#include "TableState.h"
#include "table/TableWindow.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

constexpr std::uint32_t kSeed = 7;
// The computer's fourth tile hides a box of its own.
constexpr int kBoxSlot = 4;

int FirstShown(const TableDriver& d, int (*id)(int)) {
    for (int k = 1; k <= 28; ++k) {
        if (d.Shown(id(k))) return k;
    }
    return 0;
}

void Picked(TableDriver& d) {
    d.PickHand();
    ASSERT_FALSE(d.Picking());
    // A tile on the table, so that there are cells to choose.
    if (d.State().board.LaidCells().empty()) d.MakeMove();
    ASSERT_FALSE(d.State().board.LaidCells().empty());
    ASSERT_TRUE(d.Shown(ControlId::PicC(kBoxSlot)));
}

void BoneYardEmpty(TableDriver& d) {
    Picked(d);
    for (int guard = 0; guard < 28 && d.Shown(ControlId::Of(Control::picDrawPile)); ++guard) {
        d.Click(Control::picDrawPile);
    }
    ASSERT_TRUE(d.Shown(ControlId::Of(Control::cmdPass)));
}

void MovePlayed(TableDriver& d) {
    Picked(d);
    ASSERT_TRUE(d.PlayAnyTile());
    ASSERT_TRUE(d.Engine().CanUndo());
}

void MoveTakenBack(TableDriver& d) {
    MovePlayed(d);
    d.Choose(Menu::mnuUndo);
    ASSERT_TRUE(d.Engine().CanRedo());
}

// A key as the window system gives it to the table window.
void Press(TableDriver& d, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The window's shortcuts work in the active window: the other table was dealt last.
    d.Table()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d.Table()));
    QTest::keyClick(d.Table()->windowHandle(), key, modifiers);
}

// A screen reader's press, which runs from the event loop as a mouse click does.
void ReaderPress(QWidget* control) {
    QAccessible::queryAccessibleInterface(control)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
}

struct RouteCase {
    const char* name;
    // Brings both tables to where the control is shown.
    std::function<void(TableDriver&)> prepare;
    // The click through the window, and the command it stands for (read before the click).
    std::function<void(TableDriver&)> click;
    std::function<Command(const TableDriver&)> command;
};

void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << c.name;
}

class ClickRouteTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(ClickRouteTest, TheClickReachesTheGameOnceAsItsCommand) {
    TableDriver window(kSeed);
    TableDriver engine(kSeed);
    if (GetParam().prepare) {
        GetParam().prepare(window);
        GetParam().prepare(engine);
    }
    ASSERT_TRUE(window.Engine().Snapshot() == engine.Engine().Snapshot());
    const Command command = GetParam().command(window);
    int answered = 0;
    window.View().SetClickHook([&answered] { ++answered; });
    GetParam().click(window);
    EXPECT_EQ(answered, 1) << "clicks answered";
    engine.Engine().Click(command);
    EXPECT_TRUE(window.Engine().Snapshot() == engine.Engine().Snapshot());
    ASSERT_EQ(window.Messages().size(), engine.Messages().size());
    for (std::size_t i = 0; i < window.Messages().size(); ++i) {
        EXPECT_EQ(window.Messages()[i].title, engine.Messages()[i].title);
        EXPECT_EQ(window.Messages()[i].text, engine.Messages()[i].text);
    }
    EXPECT_TRUE(window.Differences().isEmpty()) << window.Differences().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ClickRouteTest,
    ::testing::Values(
        RouteCase{
            "FaceDownTile",
            {},
            [](TableDriver& d) { d.Click(ControlId::PicD(FirstShown(d, ControlId::PicD))); },
            [](const TableDriver& d) { return Command::FaceDown(FirstShown(d, ControlId::PicD)); }},
        RouteCase{
            "FaceDownTileByScreenReader",
            {},
            [](TableDriver& d) {
                ReaderPress(d.Widget(ControlId::PicD(FirstShown(d, ControlId::PicD))));
            },
            [](const TableDriver& d) { return Command::FaceDown(FirstShown(d, ControlId::PicD)); }},
        RouteCase{
            "HandTile", Picked,
            [](TableDriver& d) { d.Click(ControlId::ImgP(FirstShown(d, ControlId::ImgP))); },
            [](const TableDriver& d) { return Command::Hand(FirstShown(d, ControlId::ImgP)); }},
        RouteCase{
            "HandTileByItsNumberKey", Picked,
            [](TableDriver& d) {
                Press(d, static_cast<Qt::Key>(Qt::Key_0 + FirstShown(d, ControlId::ImgP)));
            },
            [](const TableDriver& d) { return Command::Hand(FirstShown(d, ControlId::ImgP)); }},
        RouteCase{"ComputerTile", Picked,
                  [](TableDriver& d) { d.Click(ControlId::PicC(kBoxSlot)); },
                  [](const TableDriver&) { return Command::Computer(kBoxSlot); }},
        RouteCase{"Cell", Picked,
                  [](TableDriver& d) {
                      const Board::Cell cell = d.OpenCells().front();
                      d.ClickCell(cell.column, cell.row);
                  },
                  [](const TableDriver& d) {
                      const Board::Cell cell = d.OpenCells().front();
                      return Command::At(cell.column, cell.row);
                  }},
        RouteCase{"BoneYard", Picked, [](TableDriver& d) { d.Click(Control::picDrawPile); },
                  [](const TableDriver&) { return Command::Draw(); }},
        RouteCase{"DrawMenuKey", Picked, [](TableDriver& d) { Press(d, Qt::Key_D); },
                  [](const TableDriver&) { return Command::Draw(); }},
        RouteCase{"PassButton", BoneYardEmpty, [](TableDriver& d) { d.Click(Control::cmdPass); },
                  [](const TableDriver&) { return Command::PassTurn(); }},
        RouteCase{"PassMenuKey", BoneYardEmpty, [](TableDriver& d) { Press(d, Qt::Key_P); },
                  [](const TableDriver&) { return Command::PassTurn(); }},
        RouteCase{"MenuEntry",
                  {},
                  [](TableDriver& d) { d.Choose(Menu::mnu9Doms); },
                  [](const TableDriver&) { return Command::Choose(Menu::mnu9Doms); }},
        RouteCase{"UndoKey", MovePlayed,
                  [](TableDriver& d) { Press(d, Qt::Key_Z, Qt::ControlModifier); },
                  [](const TableDriver&) { return Command::Choose(Menu::mnuUndo); }},
        RouteCase{"Redo", MoveTakenBack, [](TableDriver& d) { d.Table()->RedoAction()->trigger(); },
                  [](const TableDriver&) { return Command::RedoMove(); }},
        RouteCase{"RedoKey", MoveTakenBack,
                  [](TableDriver& d) { Press(d, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
                  [](const TableDriver&) { return Command::RedoMove(); }}),
    [](const ::testing::TestParamInfo<RouteCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace dominoes
