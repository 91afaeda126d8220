#include "Placement.h"

#include <gtest/gtest.h>

#include "TestTable.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using testing::TestTable;

// One placement against one end tile on an otherwise empty board (plus blockers).
struct Case {
    const char* name;
    Menu version;
    const char* end;                           // record of the end tile E
    std::vector<const char*> others;           // other laid tiles (blockers, the spinner)
    const char* tile;                          // T
    int column;                                // expected cell, or -1 for a refusal
    int row;
    const char* picture;
    const char* laid;                          // TileInPlay afterwards
    bool endFirst = false;                     // the end tile was laid before the others
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string CaseName(const ::testing::TestParamInfo<Case>& param) { return param.param.name; }

class PlacementTableTest : public ::testing::TestWithParam<Case> {};

TEST_P(PlacementTableTest, LaysOrRefuses) {
    const Case& c = GetParam();
    TestTable table;
    table.ClearForPlay();
    table.SetVersion(c.version);
    if (c.endFirst) table.Lay(c.end);
    for (const char* other : c.others) table.Lay(other);
    if (!c.endFirst) table.Lay(c.end);
    const TableState& s = table.state();
    const auto laying = Placement::Find(Placement::RulesFor(s.options.version), s.board,
                                        s.OpenEnds[1], R(c.end), T(c.tile));
    if (c.column < 0) {
        EXPECT_FALSE(laying.has_value());
        return;
    }
    ASSERT_TRUE(laying.has_value());
    EXPECT_EQ(laying->cell, (Board::Cell{c.column, c.row}));
    EXPECT_EQ(text::PictureName(laying->face), ShortText(c.picture));
    EXPECT_EQ(text::LaidPips(laying->face), ShortText(c.laid));
}

constexpr Menu C = Menu::mnuClassic;
constexpr Menu B = Menu::mnuBigSix;
constexpr Menu E = Menu::mnuE2E;

// For every end-tile kind and tile kind under the Classic rules: which side receives the tile,
// its picture and kind, and refusals.
INSTANTIATE_TEST_SUITE_P(
    Classic, PlacementTableTest,
    ::testing::Values(
        Case{"lying_end_takes_tile_left_open_pip_outward", C, "5372828", {}, "52.ico", 27, 28, "25h.ico", "257"},
        Case{"lying_end_takes_tile_right_on_second_pip", C, "5372828", {}, "31.ico", 29, 28, "31h.ico", "317"},
        Case{"lying_end_takes_double_standing_across_left", C, "5372828", {}, "55.ico", 27, 28, "55.ico", "558"},
        Case{"lying_end_takes_double_standing_across_right", C, "5372828", {}, "33.ico", 29, 28, "33.ico", "338"},
        Case{"lying_end_takes_nothing_above_or_below", C, "5372828", {"4072728", "3672928"}, "52.ico", -1, 0, "", ""},
        Case{"upright_end_takes_tile_above_on_first_pip", C, "5682828", {}, "52.ico", 28, 27, "25.ico", "258"},
        Case{"upright_end_takes_tile_below_on_second_pip", C, "5682828", {}, "62.ico", 28, 29, "62.ico", "628"},
        Case{"upright_end_takes_double_lying_across_above", C, "5682828", {}, "55.ico", 28, 27, "55h.ico", "557"},
        Case{"upright_end_takes_double_lying_across_below", C, "5682828", {}, "66.ico", 28, 29, "66h.ico", "667"},
        Case{"upright_non_double_takes_nothing_left", C, "5682828", {}, "41.ico", -1, 0, "", ""},
        Case{"upright_double_takes_tile_left_lying", C, "6682828", {}, "65.ico", 27, 28, "56h.ico", "567"},
        Case{"upright_double_takes_tile_right_lying", C, "6682828", {"5672728"}, "64.ico", 29, 28, "64h.ico", "647"},
        Case{"upright_double_then_above", C, "6682828", {"5672728", "6472928"}, "63.ico", 28, 27, "36.ico", "368"},
        Case{"upright_double_then_below", C, "6682828", {"5672728", "6472928", "3682827"}, "61.ico", 28, 29, "61.ico", "618"},
        Case{"lying_double_takes_tile_above_upright", C, "4472828", {"2472728", "4072928"}, "43.ico", 28, 27, "34.ico", "348"},
        Case{"lying_double_takes_tile_below_upright", C, "4472828", {"2472728", "4072928", "3482827"}, "41.ico", 28, 29, "41.ico", "418"},
        Case{"all_four_sides_taken", C, "6682828", {"5672728", "6472928", "3682827", "6182829"}, "62.ico", -1, 0, "", ""},
        Case{"middle_of_a_line_refuses", C, "5372828", {"2572728", "3172928"}, "53.ico", -1, 0, "", ""},
        Case{"no_pip_in_common", C, "5372828", {}, "42.ico", -1, 0, "", ""},
        Case{"tile_beside_another_line_is_not_checked", C, "5682828", {"1172927"}, "52.ico", 28, 27, "25.ico", "258"}),
    CaseName);

// Big Six: only the spinner branches four ways; other doubles continue their line.
INSTANTIATE_TEST_SUITE_P(
    BigSix, PlacementTableTest,
    ::testing::Values(
        Case{"spinner_takes_left", B, "6682828", {}, "65.ico", 27, 28, "56h.ico", "567"},
        Case{"spinner_takes_above", B, "6682828", {"5672728", "6472928"}, "63.ico", 28, 27, "36.ico", "368", true},
        Case{"spinner_takes_below", B, "6682828", {"5672728", "6472928", "3682827"}, "61.ico", 28, 29, "61.ico", "618", true},
        Case{"first_double_laid_after_a_non_double_opening_is_the_spinner", B, "3382928", {"5372828", "3173028"}, "31.ico", 29, 27, "13.ico", "138", true},
        Case{"the_same_double_in_a_later_entry_is_no_spinner", B, "3382928", {"5372828", "3173028"}, "31.ico", -1, 0, "", ""},
        Case{"second_double_across_the_line_takes_left", B, "5582628", {"6682828", "5672728"}, "52.ico", 25, 28, "25h.ico", "257"},
        Case{"second_double_across_the_line_takes_nothing_above_or_below", B, "5582628", {"6682828", "5672728", "2572528"}, "51.ico", -1, 0, "", ""},
        Case{"lying_double_takes_nothing_left_or_right", B, "3372826", {"6682828", "3682827"}, "32.ico", 28, 25, "23.ico", "238"},
        Case{"lying_double_takes_nothing_on_its_sides_when_above_taken", B, "3372826", {"6682828", "3682827", "2382825"}, "31.ico", -1, 0, "", ""},
        Case{"lying_non_double_takes_double_standing", B, "5372828", {}, "55.ico", 27, 28, "55.ico", "558"},
        Case{"upright_arm_takes_double_lying_across", B, "3682827", {"6682828"}, "33.ico", 28, 26, "33h.ico", "337"},
        Case{"upright_double_not_spinner_takes_nothing_above", B, "5582628", {"6682828", "5672728", "2572528"}, "53.ico", -1, 0, "", ""}),
    CaseName);

// End to End: one track, decided by the position of the probed cell alone.
INSTANTIATE_TEST_SUITE_P(
    EndToEnd, PlacementTableTest,
    ::testing::Values(
        Case{"first_tile_goes_left_of_the_opening", E, "4472828", {}, "42.ico", 27, 28, "24h.ico", "247"},
        Case{"second_goes_right", E, "4472828", {"2472728"}, "40.ico", 29, 28, "40h.ico", "407"},
        Case{"left_branch_turns_up_at_column_20", E, "3172128", {}, "31.ico", 20, 28, "13.ico", "138"},
        Case{"left_column_grows_up", E, "1382028", {}, "61.ico", 20, 27, "61.ico", "618"},
        Case{"upper_turn_lies_open_pip_right", E, "6182027", {}, "65.ico", 20, 26, "65h.ico", "657"},
        Case{"row_26_grows_right", E, "6572026", {}, "52.ico", 21, 26, "52h.ico", "527"},
        Case{"right_branch_turns_down_at_column_36", E, "2473528", {}, "43.ico", 36, 28, "43.ico", "438"},
        Case{"right_column_grows_down", E, "4383628", {}, "35.ico", 36, 29, "35.ico", "358"},
        Case{"lower_turn_lies_open_pip_left", E, "3583629", {}, "51.ico", 36, 30, "15h.ico", "157"},
        Case{"row_30_grows_left", E, "1573630", {}, "12.ico", 35, 30, "21h.ico", "217"},
        Case{"double_on_the_track", E, "2472728", {"4472828"}, "22.ico", 26, 28, "22h.ico", "227"},
        Case{"middle_of_the_track_refuses", E, "4472828", {"2472728", "4072928"}, "41.ico", -1, 0, "", ""}),
    CaseName);

// The worked Classic example, play by play, through the player's two clicks.
// How many sides of a laid tile could take a tile now: the open ends a player looks for. Each
// side counts as Find would lay there, so the counts follow the same rows.
struct EndsCase {
    const char* name;
    Menu version;
    const char* end;
    std::vector<const char*> others;
    int open;
};

void PrintTo(const EndsCase& c, std::ostream* os) { *os << c.name; }

class OpenSidesTest : public ::testing::TestWithParam<EndsCase> {};

TEST_P(OpenSidesTest, CountsTheSidesThatTakeATile) {
    const EndsCase& c = GetParam();
    TestTable table;
    table.ClearForPlay();
    table.SetVersion(c.version);
    for (const char* other : c.others) table.Lay(other);
    table.Lay(c.end);
    const TableState& s = table.state();
    EXPECT_EQ(Placement::OpenSides(Placement::RulesFor(s.options.version), s.board, s.OpenEnds[1], R(c.end)),
              c.open);
}

INSTANTIATE_TEST_SUITE_P(
    Classic, OpenSidesTest,
    ::testing::Values(
        EndsCase{"lying_tile_alone_is_open_left_and_right", Menu::mnuClassic, "5372828", {}, 2},
        EndsCase{"upright_tile_alone_is_open_above_and_below", Menu::mnuClassic, "5682828", {}, 2},
        EndsCase{"lying_tile_with_one_neighbour_is_open_on_the_other_side", Menu::mnuClassic, "5372828", {"2572728"}, 1},
        EndsCase{"middle_of_a_line_is_closed", Menu::mnuClassic, "5372828", {"2572728", "3172928"}, 0},
        EndsCase{"neighbours_close_a_side_whatever_their_pips", Menu::mnuClassic, "5372828", {"4072728", "3672928"}, 0},
        EndsCase{"double_alone_branches_four_ways", Menu::mnuClassic, "6682828", {}, 4},
        EndsCase{"double_with_all_four_sides_taken_is_closed", Menu::mnuClassic, "6682828",
                 {"5672728", "6472928", "3682827", "6182829"}, 0},
        EndsCase{"double_with_three_sides_taken_is_open_below", Menu::mnuClassic, "6682828",
                 {"5672728", "6472928", "3682827"}, 1}),
    [](const ::testing::TestParamInfo<EndsCase>& param) { return std::string(param.param.name); });

TEST(PlacementTest, ClassicWorkedExampleThroughThePlayersClicks) {
    TestTable table;
    table.ClearForPlay();
    table.Lay("6682828");
    table.GivePlayer({"65.ico", "64.ico", "63.ico", "55.ico", "00.ico"});
    table.GiveComputer({"00.ico"});  // never fits: the computer passes each time
    table.Play(27, 27, 1);  // a corner cell chooses nothing: "Reminder", the hand is kept
    table.Play(28, 27, 1);  // above the double: chooses the double, tile goes left
    EXPECT_EQ(table.Picture(27, 28), "56h.ico");
    table.Play(29, 29, 2);  // corner cell: refused by the spot choice
    table.Play(28, 29, 2);
    EXPECT_EQ(table.Picture(29, 28), "64h.ico");
    table.Play(28, 29, 3);
    EXPECT_EQ(table.Picture(28, 27), "36.ico");
    table.Play(26, 28, 4);  // beside the 5-6: the double stands across the line
    EXPECT_EQ(table.Picture(26, 28), "55.ico");
    const std::vector<std::string> expected = {"6682828", "5672728", "6472928", "3682827", "5582628"};
    EXPECT_EQ(table.Records(), expected);
}

TEST(PlacementTest, RulesAreReadFromTheCheckMarksAtEachPlay) {
    TestTable table;
    table.ClearForPlay();
    table.SetVersion(Menu::mnuE2E);
    table.Lay("4472828");
    table.GivePlayer({"42.ico", "43.ico", "66.ico"});
    // Under End to End a double lies along the track; under Classic it stands across the line
    // and a tile goes on its left.
    ClickMenu(table.game(), Menu::mnuClassic);
    table.Play(27, 28, 1);
    EXPECT_EQ(table.Picture(27, 28), "24h.ico");
    // A lying double takes nothing beside it in Big Six: the tile goes above it.
    ClickMenu(table.game(), Menu::mnuBigSix);
    table.Play(29, 28, 2);
    EXPECT_EQ(table.Picture(28, 27), "34.ico");
}

}  // namespace
}  // namespace dominoes
