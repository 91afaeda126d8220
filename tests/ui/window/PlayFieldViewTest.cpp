// The play field keeps the tiles just laid in sight: after every click, each tile it laid (the
// player's own as well as the computer's) is wholly in view with a margin of one cell, at any
// zoom where the field shows three cells each way; where both do not fit, the computer's does.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "PlayFieldView.h"
#include "TableDriver.h"
#include "TableWindow.h"
#include "WindowView.h"

namespace dominoes {
namespace {

TEST(PlayFieldViewTest, EveryTileLaidIsScrolledWhollyIntoViewWithAMargin) {
    for (const int zoom : {100, 300}) {
        SCOPED_TRACE(zoom);
        TableDriver d(29);
        d.View().SetZoom(zoom);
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
            if (laid.size() == 2 && std::abs(laid[0].column - laid[1].column) < 3 &&
                std::abs(laid[0].row - laid[1].row) < 3) {
                EXPECT_TRUE(allFit) << "move " << i << ": the player's tile, beside the computer's, is out of view";
            }
            ++checked;
        }
        EXPECT_GT(checked, 20);
    }
}

}  // namespace
}  // namespace dominoes
