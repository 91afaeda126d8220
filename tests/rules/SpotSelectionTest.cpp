/*
 * Checks how a click on a board cell becomes the chosen spot for the player's next tile. A cell
 * next to a laid tile is accepted and moves the board's cursor; other cells are refused with a
 * message and send the cursor back to its rest position at (1, 1). AdjustSpot is also called
 * directly, to pin down which neighbour it finds first.
 */
#include "SpotSelection.h"

#include <gtest/gtest.h>

#include "TestTable.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using testing::RecordingView;
using testing::TestTable;

const RecordingView::Message kIllegal{"Illegal Move", "Try another location!"};

class SpotSelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        table.ClearForPlay();
        table.Lay("6682828");
    }
    TestTable table;
    // Must stay below the table: members are initialised in the order declared, and this reference
    // is taken from it.
    TableState& s = table.state();
};

// The choice is not reset between the cells, so each later click also shows that a new spot
// replaces the one before.
TEST_F(SpotSelectionTest, ACellBesideALaidTileIsChosenOnAnySide) {
    for (auto [c, r] : {std::pair{27, 28}, {29, 28}, {28, 27}, {28, 29}}) {
        table.view().Clear();
        ClickCell(table.game(), c, r);
        EXPECT_EQ(s.SpotChosen, 1) << c << "," << r;
        EXPECT_EQ(s.board.Column(), c);
        EXPECT_EQ(s.board.Row(), r);
        EXPECT_TRUE(table.view().messages.empty());
    }
}

TEST_F(SpotSelectionTest, RefusedCellsClearAnEarlierChoice) {
    struct Case {
        int column, row;
        const char* why;
    };
    // The two board corners also check cells that lack neighbours on two sides; columns and rows
    // run from 0 to 55.
    const Case cases[] = {{29, 29, "a corner only"}, {28, 28, "a laid tile"}, {5, 5, "far away"},
                          {0, 0, "the board's corner"}, {55, 55, "the far corner"}};
    for (const Case& c : cases) {
        ClickCell(table.game(), 27, 28);
        ASSERT_EQ(s.SpotChosen, 1);
        table.view().Clear();
        ClickCell(table.game(), c.column, c.row);
        EXPECT_EQ(s.SpotChosen, 0) << c.why;
        EXPECT_EQ(table.view().messages, std::vector{kIllegal}) << c.why;
        EXPECT_EQ(s.board.Column(), 1);
        EXPECT_EQ(s.board.Row(), 1);
    }
}

TEST_F(SpotSelectionTest, AnEmptyBoardRefusesEveryCell) {
    // The fixture's own table already has the double six on it, so a second, bare one is needed.
    TestTable empty;
    empty.ClearForPlay();
    ClickCell(empty.game(), 28, 28);
    EXPECT_EQ(empty.state().SpotChosen, 0);
    EXPECT_EQ(empty.view().messages, std::vector{kIllegal});
}

// The result is the laid neighbour's cell, not the empty cell that was asked about. Only the
// positions of the tiles matter here, so their ends need not match.
TEST_F(SpotSelectionTest, AdjustSpotFindsNeighboursLeftRightAboveBelow) {
    // A cell with laid tiles on several sides: the first in the order left, right, above, below.
    table.Lay("6472928");  // right of the double
    table.Lay("4383027");  // upright at (30, 27)
    table.Lay("1182930");  // below (29, 29)
    struct Case {
        int column, row;
        int toColumn, toRow;
    };
    const Case cases[] = {
        {29, 27, 30, 27},  // right (30, 27) before below (29, 28)
        {29, 29, 29, 28},  // above (29, 28) before below (29, 30)
        {30, 28, 29, 28},  // left first
        {28, 27, 28, 28},  // below only
        {28, 28, 28, 28},  // a laid tile: the cursor stays
        {40, 40, 1, 1},    // nothing beside it: rest position
    };
    for (const Case& c : cases) {
        const Board::Cell spot = SpotSelection::AdjustSpot(s.board, c.column, c.row);
        EXPECT_EQ(spot.column, c.toColumn) << c.column << "," << c.row;
        EXPECT_EQ(spot.row, c.toRow) << c.column << "," << c.row;
    }
}

// The six-one is turned so that its six meets the double, hence the picture 16h. Laying the tile
// uses up the choice.
TEST_F(SpotSelectionTest, TheSecondChoiceCounts) {
    table.GivePlayer({"61.ico", "22.ico"});
    table.GiveComputer({"00.ico"});
    ClickCell(table.game(), 27, 28);
    ClickCell(table.game(), 28, 29);
    ClickPlayerTile(table.game(), 1);
    // The tile goes to the first free side of the chosen tile, whatever the cell: left.
    EXPECT_EQ(table.Picture(27, 28), "16h.ico");
    EXPECT_EQ(s.SpotChosen, 0);
}

// Column 56 and column -1 lie just outside the board. Such clicks return false without a message,
// unlike refused cells on a shown board. With the board hidden even (27, 28), a good spot
// otherwise, is rejected.
TEST_F(SpotSelectionTest, HiddenBoardAndOffBoardClicksAreRejected) {
    EXPECT_FALSE(ClickCell(table.game(), 56, 3));
    EXPECT_FALSE(ClickCell(table.game(), -1, 3));
    s.FieldShown = false;
    EXPECT_FALSE(ClickCell(table.game(), 27, 28));
    EXPECT_EQ(s.SpotChosen, 0);
    EXPECT_TRUE(table.view().messages.empty());
}

}  // namespace
}  // namespace dominoes
