// The play field keeps the tiles just laid in sight: after every click, each tile it laid (the
// player's own as well as the computer's) is wholly in view with a margin of one cell, at any
// zoom where the field shows three cells each way; where both do not fit, the computer's does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>

#include "pieces/FieldMarks.h"
#include "pieces/PlayFieldView.h"
#include "TableDriver.h"
#include "table/TableWindow.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

TEST(PlayFieldViewTest, EveryTileLaidIsScrolledWhollyIntoViewWithAMargin) {
    for (const int zoom : {100, 300}) {
        SCOPED_TRACE(zoom);
        TableDriver d(29);
        d.View().Options().Change(&WindowChoices::zoom, zoom);
        d.Table()->showNormal();
        d.Table()->resize(1366, 768);
        QCoreApplication::processEvents();
        int checked = 0;
        for (int i = 0; i < 300; ++i) {
            const int tables = d.View().TableWindowsCreated();
            const std::vector<Board::Cell> before = d.State().board.LaidCells();
            d.MakeMove();
            QCoreApplication::processEvents();
            const std::vector<Board::Cell>& after = d.State().board.LaidCells();
            if (d.View().TableWindowsCreated() != tables || after.size() <= before.size()) continue;
            const std::vector<Board::Cell> laid(after.begin() + static_cast<long>(before.size()), after.end());
            PlayFieldView* field = d.Grid();
            ASSERT_TRUE(field->CellInView(laid.back(), 1))
                << "move " << i << ": the last tile laid at " << laid.back().column << "," << laid.back().row;
            bool allFit = true;
            for (const Board::Cell& cell : laid) allFit = allFit && field->CellInView(cell, 1);
            // Both tiles of a move with their margins, where the view has room for them.
            const int columns = static_cast<int>(field->viewport()->width() / field->CellWidth());
            const int rows = static_cast<int>(field->viewport()->height() / field->CellHeight());
            if (laid.size() == 2 && std::abs(laid[0].column - laid[1].column) + 3 <= columns &&
                std::abs(laid[0].row - laid[1].row) + 3 <= rows) {
                EXPECT_TRUE(allFit) << "move " << i << ": the player's tile, beside the computer's, is out of view";
            }
            ++checked;
        }
        EXPECT_GT(checked, 20);
    }
}

// The frame ink on and around a tile, in the field as drawn.
int FrameInk(PlayFieldView* field, Board::Cell cell) {
    const QImage image = field->grab().toImage();
    const QRect around = field->FramesAround(cell).adjusted(-2, -2, 2, 2).intersected(image.rect());
    int ink = 0;
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            if (image.pixelColor(x, y) == QColor(0x10, 0x10, 0x40)) ++ink;
        }
    }
    return ink;
}

// With the keyboard cursor on the computer's last tile, its thick frame is still drawn whole:
// the cursor goes round it, not over it.
TEST(PlayFieldViewTest, TheKeyboardCursorNeverCoversTheFrameOfTheLastMove) {
    TableDriver d(7);
    for (int i = 0; i < 40 && !d.Grid()->Marks().computerLast; ++i) d.MakeMove();
    ASSERT_TRUE(d.Grid()->Marks().computerLast.has_value());
    const Board::Cell last = *d.Grid()->Marks().computerLast;
    PlayFieldView* field = d.Grid();
    ASSERT_FALSE(field->FramesAround(last).isNull());
    d.Table()->activateWindow();
    QApplication::setActiveWindow(d.Table());
    field->clearFocus();
    QCoreApplication::processEvents();
    const int without = FrameInk(field, last);
    ASSERT_GT(without, 20);
    field->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(field->hasFocus());
    ASSERT_EQ(field->KeyCursor(), last) << "the cursor starts on the computer's last tile";
    EXPECT_EQ(FrameInk(field, last), without) << "the cursor covers part of the frame";
}

}  // namespace
}  // namespace dominoes
