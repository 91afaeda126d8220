// The one grammar of the tile names: tiles, pictures, the face-down picture, records, cell keys.
#include "TileNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace dominoes {
namespace {

// A name and what each reading of the grammar makes of it.
struct NameCase {
    // An empty optional means the reader has to refuse the name, so each case states a result for
    // all three readers.
    const char* name;
    std::optional<Face> picture;  // ParsePictureName
    std::optional<Tile> tile;     // ParseTileName
    bool back = false;            // IsBackPictureName
};

// GoogleTest prints a parameter through this operator when a case fails; without it the output
// would be the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const NameCase& c) { return out << '"' << c.name << '"'; }

class PictureNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(PictureNames, ReadAsTheGameWritesThem) {
    const NameCase& c = GetParam();
    EXPECT_EQ(text::ParsePictureName(c.name), c.picture);
    EXPECT_EQ(text::ParseTileName(c.name), c.tile);
    EXPECT_EQ(text::IsBackPictureName(c.name), c.back);
}

// The digits in these names are the pips in the order drawn, and the last member is true for a
// lying tile, which a picture's name marks with an h.
constexpr Face kUpright65{6, 5, false};
constexpr Face kUpright56{5, 6, false};
constexpr Face kLying56{5, 6, true};

// A tile's name is its upright picture with the higher pip first: 56.ico and 65h.ico are pictures
// yet name no tile, while 00.ico shows that equal pips can.
INSTANTIATE_TEST_SUITE_P(
    TilePictures, PictureNames,
    ::testing::Values(NameCase{"65.ico", kUpright65, Tile::Of(6, 5)},
                      // Drawn with the low pip first: a picture, not the tile's name.
                      NameCase{"56.ico", kUpright56, std::nullopt},
                      NameCase{"56h.ico", kLying56, std::nullopt},
                      NameCase{"65h.ico", Face{6, 5, true}, std::nullopt},
                      NameCase{"00.ico", Face{0, 0, false}, Tile::Of(0, 0)},
                      NameCase{"66h.ico", Face{6, 6, true}, std::nullopt}));

// The face-down picture is one file whatever the case of its name.
INSTANTIATE_TEST_SUITE_P(
    FaceDown, PictureNames,
    ::testing::Values(NameCase{"back.ico", std::nullopt, std::nullopt, true},
                      NameCase{"BACK.ICO", std::nullopt, std::nullopt, true},
                      NameCase{"BACK.ico", std::nullopt, std::nullopt, true},
                      NameCase{"Back.Ico", std::nullopt, std::nullopt, true}));

// Tile pictures are named in lower case only; nothing else is a picture.
class NotPictureNames : public ::testing::TestWithParam<const char*> {};

TEST_P(NotPictureNames, NameNoPicture) {
    EXPECT_FALSE(text::ParsePictureName(GetParam()));
    EXPECT_FALSE(text::ParseTileName(GetParam()));
    EXPECT_FALSE(text::IsBackPictureName(GetParam()));
}

// Near misses: 67.ico has a pip past six, the slash in /1.ico is the character just before 0 in
// ASCII, 61.icon and the names with a blank at an end would pass a reader that ignored extra
// characters, and 6182828 has the shape of a record.
INSTANTIATE_TEST_SUITE_P(
    Texts, NotPictureNames,
    ::testing::Values("65.ICO", "65H.ICO", "65h.ICO", "65H.ico", "", " ", "NA", "6", "6.ico", "61",
                      "61h", "67.ico", "75.ico", "/1.ico", "611.ico", "61x.ico", "61.icon",
                      "61h.ico ", "65h.bmp", "6182828", "back", "backh.ico", "back.ico ",
                      " back.ico", "bac.ico"));

TEST(TileNamesTest, EveryFaceAndTileIsWrittenInLowerCaseAndReadBack) {
    std::set<std::string> names;
    for (std::uint8_t first = 0; first <= 6; ++first) {
        // Starts from 0 and not from first, because 5-6 and 6-5 are different faces though one
        // tile.
        for (std::uint8_t second = 0; second <= 6; ++second) {
            for (const bool lying : {false, true}) {
                const Face face{first, second, lying};
                const ShortText name = text::PictureName(face);
                EXPECT_EQ(text::ParsePictureName(name.view()), face) << name.view();
                EXPECT_FALSE(text::IsBackPictureName(name.view()));
                for (const char c : name.view()) EXPECT_FALSE(c >= 'A' && c <= 'Z') << name.view();
                names.insert(name.str());
            }
        }
    }
    // 7 first pips * 7 second pips * 2 ways to lie = 98; two faces written alike would count once
    // in the set and leave the total short.
    EXPECT_EQ(names.size(), 98u);
    for (const Tile tile : Tile::All()) {
        EXPECT_EQ(text::ParseTileName(text::TileName(tile).view()), tile) << text::TileName(tile).view();
    }
    EXPECT_TRUE(text::IsBackPictureName(text::kBackPicture.view()));
}

// A text and what it reads as: a face as laid, a cell key, a record; none for the others.
struct LaidCase {
    // In the cases below three characters are pips, four a cell key and seven a record, so no text
    // fills more than one optional.
    const char* text;
    std::optional<Face> pips;
    std::optional<Board::Cell> cell;
    std::optional<LaidTile> record;
};

std::ostream& operator<<(std::ostream& out, const LaidCase& c) { return out << '"' << c.text << '"'; }

class LaidTexts : public ::testing::TestWithParam<LaidCase> {};

TEST_P(LaidTexts, ReadBackOnlyInTheirOwnShapes) {
    const LaidCase& c = GetParam();
    EXPECT_EQ(text::ParseLaidPips(c.text), c.pips);
    EXPECT_EQ(text::ParseCellKey(c.text), c.cell);
    EXPECT_EQ(text::ParseRecord(c.text), c.record);
    // And each is written back as it was read.
    if (c.pips) {
        EXPECT_EQ(text::LaidPips(*c.pips), ShortText(c.text));
    }
    if (c.cell) {
        // Leading zeros have to come back: the cell 0, 5 is written 0005 and not 05.
        EXPECT_EQ(text::CellKey(*c.cell), ShortText(c.text));
    }
    if (c.record) {
        EXPECT_EQ(text::Record(*c.record), ShortText(c.text));
    }
}

// The third digit of the pips tells how the tile lies, 7 for lying and 8 for upright, and a record
// is the pips followed by the cell key: 5670928 splits into 567, the lying 5-6, and 0928, the cell
// 9, 28.
INSTANTIATE_TEST_SUITE_P(
    Shapes, LaidTexts,
    ::testing::Values(LaidCase{"567", kLying56, std::nullopt, std::nullopt},
                      LaidCase{"338", Face{3, 3, false}, std::nullopt, std::nullopt},
                      LaidCase{"2828", std::nullopt, Board::Cell{28, 28}, std::nullopt},
                      LaidCase{"0928", std::nullopt, Board::Cell{9, 28}, std::nullopt},
                      LaidCase{"0005", std::nullopt, Board::Cell{0, 5}, std::nullopt},
                      // Any two digits each: the grammar knows no board.
                      LaidCase{"5678", std::nullopt, Board::Cell{56, 78}, std::nullopt},
                      LaidCase{"5670928", std::nullopt, std::nullopt, LaidTile{kLying56, {9, 28}, std::nullopt}},
                      LaidCase{"6682828", std::nullopt, std::nullopt,
                               LaidTile{Face{6, 6, false}, {28, 28}, std::nullopt}}));

class NotLaidTexts : public ::testing::TestWithParam<const char*> {};

TEST_P(NotLaidTexts, ReadAsNothing) {
    EXPECT_FALSE(text::ParseLaidPips(GetParam()));
    EXPECT_FALSE(text::ParseCellKey(GetParam()));
    EXPECT_FALSE(text::ParseRecord(GetParam()));
}

// 569 ends in neither 7 nor 8, 767 has a pip of seven, 28288 falls between key and record in
// length, and 5690928 and 7670928 carry the same faults in front of a sound key.
INSTANTIATE_TEST_SUITE_P(
    Texts, NotLaidTexts,
    ::testing::Values("569", "57", "56789", "767", "282", "28a8", "28288", "567092", "5690928",
                      "56709x8", "7670928", "56709281", "NA", " ", ""));

TEST(TileNamesTest, ReadingBackTakesOnlyWhatTheGameWrites) {
    EXPECT_EQ(text::ParseTileName("65.ico"), Tile::Of(6, 5));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(text::ParsePictureName("56h.ico"), (Face{5, 6, true}));
    const auto laid = text::ParseRecord("5670928");
    // Stops here if nothing was read, because the lines below reach into the optional.
    ASSERT_TRUE(laid);
    EXPECT_EQ(laid->face, (Face{5, 6, true}));
    EXPECT_EQ(laid->cell, (Board::Cell{9, 28}));
    for (const char* odd : {"56.ico", "65h.bmp", "75.ico", "back.ico", "NA", " ", ""}) {
        EXPECT_FALSE(text::ParseTileName(odd)) << odd;
    }
    for (const char* odd : {"567092", "5690928", "56709x8", "7670928", "56709281"}) {
        EXPECT_FALSE(text::ParseRecord(odd)) << odd;
    }
}


}  // namespace
}  // namespace dominoes
