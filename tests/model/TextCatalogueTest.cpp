/*
 * Walks the ids from 0 up to kCount to check their names and wording, then renders chosen texts
 * with a number and compares the whole string, spaces included.
 */
#include "TextCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace dominoes {
namespace {

TEST(TextCatalogueTest, EveryIdHasItsOwnEntry) {
    std::set<std::string> names;
    for (int i = 0; i < static_cast<int>(TextId::kCount); ++i) {
        const auto id = static_cast<TextId>(i);
        const std::string name(TextCatalogue::Name(id));
        EXPECT_FALSE(name.empty()) << i;
        // The second member of insert's result is false when the name is already in the set, so a
        // name shared by two ids fails at the later one.
        EXPECT_TRUE(names.insert(name).second) << "two ids are named " << name;
        if (id != TextId::None) {
            EXPECT_FALSE(TextCatalogue::English(id).empty()) << name;
        }
    }
    EXPECT_TRUE(TextCatalogue::English(TextId::None).empty());
}

TEST(TextCatalogueTest, NumbersGoWhereTheTextMarksThem) {
    struct Case {
        Text text;
        const char* words;
    };
    // A wording without a place for the number ignores it: Blank with 3 still gives one space, and
    // None with 4 gives nothing.
    const Case cases[] = {
        {{TextId::LeftCount, 18}, "18 Left"},
        {{TextId::LeftFewAfterPlayerDraw, 7}, " 7  Left"},
        {{TextId::LeftFewAfterComputerDraw, 0}, "0  Left"},
        {{TextId::Number, 105}, "105"},
        {{TextId::ComputerHasPoints, 101}, "Computer has 101 points."},
        {{TextId::TieAtPoints, 100}, "It's a Tie, you both have 100 points."},
        {{TextId::Blank, 3}, " "},
        {{TextId::PlayerWins, 9}, "       You Win!"},
        {{TextId::None, 4}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextCatalogue::Render(c.text), c.words) << TextCatalogue::Name(c.text.id);
    }
}

}  // namespace
}  // namespace dominoes
