// The texts the game has always shown for its tables and notes.
#include "TileText.h"

#include <gtest/gtest.h>

namespace dominoes {
namespace {

TEST(TileTextTest, TilesFacesAndRecordsAreWrittenAsTheGameShowsThem) {
    // A tile's name puts the higher number first whichever way round it was made: Of(5, 6) gives
    // 65 here, and so does Of(6, 5) in the notes below.
    EXPECT_EQ(text::TileName(Tile::Of(5, 6)), ShortText("65.ico"));
    EXPECT_EQ(text::TileName(Tile::Of(0, 0)), ShortText("00.ico"));
    // A face keeps the order it is given, so 5, 6 stays 56; the h appears only when the third
    // field is true.
    EXPECT_EQ(text::PictureName(Face{5, 6, true}), ShortText("56h.ico"));
    EXPECT_EQ(text::PictureName(Face{5, 6, false}), ShortText("56.ico"));
    // The third digit carries the same flag as the h: 7 when true, 8 when false.
    EXPECT_EQ(text::LaidPips(Face{5, 6, true}), ShortText("567"));
    EXPECT_EQ(text::LaidPips(Face{3, 3, false}), ShortText("338"));
    // Columns and rows always take two digits.
    EXPECT_EQ(text::CellKey({28, 28}), ShortText("2828"));
    EXPECT_EQ(text::CellKey({9, 28}), ShortText("0928"));
    EXPECT_EQ(text::CellKey({0, 5}), ShortText("0005"));
    // A record is the laid pips and the cell key with nothing between them, 567 and 0928, so the
    // leading zero keeps the positions fixed.
    EXPECT_EQ(text::Record(LaidTile{Face{5, 6, true}, {9, 28}, std::nullopt}), ShortText("5670928"));
    EXPECT_EQ(text::HandEntry(std::nullopt), ShortText(" "));
    EXPECT_EQ(text::BoneYardEntry(std::nullopt), ShortText("NA"));
    EXPECT_EQ(text::LedgerEntry(std::nullopt), ShortText("NA"));
}

TEST(TileTextTest, TheNotesOfATurnKeepTheirForms) {
    EXPECT_EQ(text::Of(TileNote::Blank()), ShortText(" "));
    EXPECT_EQ(text::Of(TileNote::Held(Tile::Of(6, 5))), ShortText("65.ico"));
    EXPECT_EQ(text::Of(TileNote::Shown(Face{6, 5, true})), ShortText("65h.ico"));
    EXPECT_EQ(text::Of(TileNote::Laid(Face{5, 6, false})), ShortText("568"));
    EXPECT_EQ(text::Of(CellNote::At({27, 28})), ShortText("2728"));
    EXPECT_EQ(text::Of(CellNote::Of(LaidTile{Face{6, 6, false}, {28, 28}, std::nullopt})), ShortText("6682828"));
    EXPECT_EQ(text::Of(CellNote::Of(std::nullopt)), ShortText("NA"));
    // A blank draw note and one with none left must stay distinct: a space against NA.
    EXPECT_EQ(text::Of(DrawNote::Blank()), ShortText(" "));
    EXPECT_EQ(text::Of(DrawNote::Of(Tile::Of(2, 1))), ShortText("21.ico"));
    EXPECT_EQ(text::Of(DrawNote::NoneLeft()), ShortText("NA"));
}

}  // namespace
}  // namespace dominoes
