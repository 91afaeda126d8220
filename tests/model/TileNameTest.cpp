/*
 * Checks how pips, number and double are read from picture names and longer records, how upright
 * and lying names are built, and that the 28 names of the set are distinct and in the expected
 * places.
 */
#include "TileName.h"

#include <gtest/gtest.h>

#include <set>

namespace dominoes {
namespace {

struct Reading {
    const char* name;
    int number;
    bool isDouble;
};

TEST(TileNameTest, ReadsNumberAndDoubleFromAnyEntry) {
    const Reading cases[] = {
        {"65.ico", 65, false}, {"10.ico", 10, false}, {"00.ico", 0, true}, {"66.ico", 66, true},
        {"65h.ico", 65, false}, {"NA", 0, false},
    };
    for (const Reading& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tile::Number(ShortText(c.name)), c.number);
        EXPECT_EQ(tile::IsDouble(ShortText(c.name)), c.isDouble);
    }
}

TEST(TileNameTest, BlankEntryReadsAsZero) { EXPECT_EQ(tile::Number(kBlank), 0); }

TEST(TileNameTest, PipsOfNameAndRecord) {
    EXPECT_EQ(tile::FirstPip("65.ico"), 6);
    EXPECT_EQ(tile::SecondPip("65.ico"), 5);
    EXPECT_EQ(tile::Pips("43.ico"), 7);
    // Just the first two characters count as pips, so this record gives 5 + 6 = 11 and its other
    // digits add nothing.
    EXPECT_EQ(tile::Pips("5672728"), 11);
    EXPECT_TRUE(tile::HoldsTile("5672728"));
    EXPECT_FALSE(tile::HoldsTile(kNA));
    EXPECT_FALSE(tile::HoldsTile(kBlank));
}

TEST(TileNameTest, HorizontalNameUsesTheFirstTwoCharacters) {
    EXPECT_EQ(tile::HorizontalName("568"), ShortText("56h.ico"));
    EXPECT_EQ(tile::HorizontalName("65.ico"), ShortText("65h.ico"));
    EXPECT_EQ(tile::UprightName(3, 6), ShortText("36.ico"));
}

TEST(TileNameTest, TheSetHoldsEveryTileOnceHighPipFirst) {
    std::set<std::string> names;
    // Entries are counted from 1 here, unlike the indexes of Tile::FromIndex, which start at 0.
    for (int i = 1; i <= 28; ++i) {
        const ShortText& name = tile::kTileNames[i];
        EXPECT_GE(tile::FirstPip(name), tile::SecondPip(name)) << name.str();
        names.insert(name.str());
    }
    // With the high pip first in each name, a tile cannot appear once as 65 and again as 56, so 28
    // different names are 28 different tiles.
    EXPECT_EQ(names.size(), 28u);
    EXPECT_EQ(tile::kTileNames[1], ShortText("66.ico"));
    EXPECT_EQ(tile::kTileNames[7], ShortText("00.ico"));
    EXPECT_EQ(tile::kTileNames[28], ShortText("10.ico"));
}

}  // namespace
}  // namespace dominoes
