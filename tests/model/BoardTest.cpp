#include "Board.h"

#include <gtest/gtest.h>

#include "Record.h"

namespace dominoes {
namespace {

TEST(BoardTest, LaysAndReadsPicturesThroughTheCursor) {
    Board board;
    board.MoveTo(28, 28);
    EXPECT_TRUE(board.CellIsEmpty());
    board.LayPicture("56h.ico");
    EXPECT_TRUE(board.CellIsOccupied());
    EXPECT_FALSE(board.CellIsEmpty());
    EXPECT_EQ(board.PictureAt(28, 28), ShortText("56h.ico"));
    EXPECT_EQ(board.LaidCells().size(), 1u);
    board.ResetCursor();
    EXPECT_EQ(board.Column(), 1);
    EXPECT_EQ(board.Row(), 1);
}

TEST(BoardTest, EveryPictureNameRoundTrips) {
    int codes = 0;
    for (int a = 0; a <= 6; ++a) {
        for (int b = 0; b <= 6; ++b) {
            for (const char* suffix : {".ico", "h.ico"}) {
                const ShortText name = ShortText(std::string{char('0' + a), char('0' + b)}) + suffix;
                const auto code = Board::PictureCode(name);
                ASSERT_NE(code, 0) << name.str();
                EXPECT_EQ(Board::PictureName(code), name);
                ++codes;
            }
        }
    }
    EXPECT_EQ(codes, 98);
    EXPECT_EQ(Board::PictureCode("back.ico"), 0);
    EXPECT_EQ(Board::PictureCode("65.bmp"), 0);
}

TEST(BoardTest, CellsOffTheBoardHoldNothingAndReceiveNothing) {
    Board board;
    for (auto [c, r] : {std::pair{-1, 28}, {56, 28}, {28, -1}, {28, 56}}) {
        board.MoveTo(c, r);
        EXPECT_FALSE(board.CellIsEmpty()) << c << "," << r;
        EXPECT_FALSE(board.CellIsOccupied());
        board.LayPicture("66.ico");
        EXPECT_TRUE(board.LaidCells().empty());
    }
}

TEST(BoardTest, ClearEmptiesEveryLaidCellAndRestsTheCursor) {
    Board board;
    board.MoveTo(0, 0);
    board.LayPicture("66.ico");
    board.MoveTo(55, 55);
    board.LayPicture("00h.ico");
    board.Clear();
    EXPECT_FALSE(board.IsOccupied(0, 0));
    EXPECT_FALSE(board.IsOccupied(55, 55));
    EXPECT_TRUE(board.LaidCells().empty());
    EXPECT_EQ(board.Column(), 1);
}

TEST(RecordTest, ColumnsAndRowsAlwaysTakeTwoDigits) {
    EXPECT_EQ(record::CellKey(28, 28), ShortText("2828"));
    EXPECT_EQ(record::CellKey(9, 28), ShortText("0928"));
    EXPECT_EQ(record::CellKey(0, 5), ShortText("0005"));
    const ShortText rec = record::Make("567", 9, 28);
    EXPECT_EQ(rec, ShortText("5670928"));
    EXPECT_EQ(record::Column(rec), 9);
    EXPECT_EQ(record::Row(rec), 28);
    EXPECT_EQ(record::KeyOf(rec), ShortText("0928"));
    EXPECT_EQ(record::Kind(rec), '7');
}

}  // namespace
}  // namespace dominoes
