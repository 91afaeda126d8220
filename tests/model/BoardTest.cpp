/*
 * Checks the board through its cursor and by direct coordinates: laying and reading faces, their
 * one-byte codes, the edges and clearing. Lay works on the cell the cursor is at, so each test
 * calls MoveTo before it.
 */
#include "Board.h"

#include <gtest/gtest.h>

namespace dominoes {
namespace {

TEST(BoardTest, LaysAndReadsFacesThroughTheCursor) {
    Board board;
    board.MoveTo(28, 28);
    EXPECT_TRUE(board.CellIsEmpty());
    board.Lay(Face{5, 6, true});
    EXPECT_TRUE(board.CellIsOccupied());
    EXPECT_FALSE(board.CellIsEmpty());
    EXPECT_EQ(board.FaceAt(28, 28), (Face{5, 6, true}));
    EXPECT_FALSE(board.FaceAt(27, 28));
    EXPECT_EQ(board.LaidCells().size(), 1u);
    board.ResetCursor();
    EXPECT_EQ(board.Column(), 1);
    EXPECT_EQ(board.Row(), 1);
}

TEST(BoardTest, EveryFaceRoundTripsThroughItsCode) {
    int codes = 0;
    for (std::uint8_t a = 0; a <= 6; ++a) {
        for (std::uint8_t b = 0; b <= 6; ++b) {
            for (bool lying : {false, true}) {
                const Face face{a, b, lying};
                const std::uint8_t code = Board::Code(face);
                ASSERT_NE(code, 0);
                EXPECT_EQ(Board::FaceOf(code), face);
                ++codes;
            }
        }
    }
    // 7 values by 7 values by 2 directions make 98. As each face comes back from its code, no two
    // share one, and 0 is left to mean no face.
    EXPECT_EQ(codes, 98);
    EXPECT_FALSE(Board::FaceOf(0));
    EXPECT_FALSE(Board::FaceOf(99));
}

TEST(BoardTest, CellsOffTheBoardHoldNothingAndReceiveNothing) {
    Board board;
    // Each pair is one step outside 0 to 55 in a single coordinate, so every edge is tried alone.
    for (auto [c, r] : {std::pair{-1, 28}, {56, 28}, {28, -1}, {28, 56}}) {
        board.MoveTo(c, r);
        // Off the board a cell is neither empty nor occupied, so one answer can't be had by
        // negating the other.
        EXPECT_FALSE(board.CellIsEmpty()) << c << "," << r;
        EXPECT_FALSE(board.CellIsOccupied());
        board.Lay(Face{6, 6, false});
        EXPECT_TRUE(board.LaidCells().empty());
        EXPECT_FALSE(board.FaceAt(c, r));
    }
}

TEST(BoardTest, ClearEmptiesEveryLaidCellAndRestsTheCursor) {
    Board board;
    board.MoveTo(0, 0);
    board.Lay(Face{6, 6, false});
    board.MoveTo(55, 55);
    board.Lay(Face{0, 0, true});
    board.Clear();
    EXPECT_FALSE(board.IsOccupied(0, 0));
    EXPECT_FALSE(board.IsOccupied(55, 55));
    EXPECT_TRUE(board.LaidCells().empty());
    EXPECT_EQ(board.Column(), 1);
}

}  // namespace
}  // namespace dominoes
