/*
 * Checks the text that StateLine::Write makes of a table's state. Both tests build a TestTable,
 * write its state once and look for fragments of the result, so the order of the fields is left
 * open, while the spelling inside a fragment must match to the character.
 */
#include "StateLine.h"

#include <gtest/gtest.h>

#include "TestTable.h"

namespace dominoes {
namespace {

TEST(StateLineTest, UnsetValuesAreNullAndSetOnesAreNumbersOrTexts) {
    testing::TestTable table(7);
    const std::string line = StateLine::Write(table.state());
    EXPECT_NE(line.find("\"GamePhase\":null"), std::string::npos);
    EXPECT_NE(line.find("\"TargetEnd\":null"), std::string::npos);
    EXPECT_NE(line.find("\"SpotChosen\":0"), std::string::npos);
    EXPECT_NE(line.find("\"TileInPlay\":\" \""), std::string::npos);
    EXPECT_NE(line.find("\"Checked\":[\"mnuClassic\",\"mnuBeginner\",\"mnu5Doms\"]"),
              std::string::npos);
    EXPECT_NE(line.find("\"Board\":[]"), std::string::npos);
    EXPECT_NE(line.find("\"Cursor\":[1,1]"), std::string::npos);
    EXPECT_NE(line.find("\"Pictures\":{}"), std::string::npos);
    EXPECT_NE(line.find("\"lblLeft\":\"\""), std::string::npos);
    EXPECT_EQ(line.front(), '{');
    EXPECT_EQ(line.back(), '}');
}

// The tiles are laid in the order (28,28), (27,28), (28,27) and come out by column, then row. In
// "5672728" 56 is the face, 7 means lying, and 27 and 28 are column and row.
TEST(StateLineTest, BoardIsSortedByColumnThenRow) {
    testing::TestTable table(7);
    table.Lay("6682828");
    table.Lay("5672728");
    table.Lay("3682827");
    const std::string line = StateLine::Write(table.state());
    EXPECT_NE(line.find("\"Board\":[[27,28,\"56h.ico\"],[28,27,\"36.ico\"],[28,28,\"66.ico\"]]"),
              std::string::npos)
        << line;
}

}  // namespace
}  // namespace dominoes
