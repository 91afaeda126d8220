/*
 * Checks that sorting the computer's hand packs its tiles from slot 1 on, by higher pip and then
 * by lower pip, both descending. Tiles are put into chosen slots of the table state,
 * SortComputerHand rearranges that state in place, and the 28 slots are compared as texts. After
 * sorting, the display is checked as well: it is derived from the same state, so shown slots and
 * face-down pictures have to follow the tiles.
 */
#include "HandOrdering.h"
#include "TablePresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TestTable.h"

namespace dominoes {
namespace {

using testing::TestTable;

// The computer's 28 slots as texts, slot 1 first.
std::vector<std::string> Hand(const TableState& s) {
    // Slots count from 1, so element 0 of the result is slot 1; Slots() builds its list the same
    // way.
    std::vector<std::string> out;
    for (int k = 1; k <= 28; ++k) out.push_back(Name(s.Computer.Hand[k]));
    return out;
}

// The expected slots: the given tiles from slot 1 on, the rest empty.
std::vector<std::string> Slots(std::initializer_list<const char*> tiles) {
    std::vector<std::string> out;
    for (const char* t : tiles) out.emplace_back(t);
    // A single blank is the text of an empty slot. Padding to 28 makes the comparison cover the
    // slots behind the tiles too, so a tile left behind in its old slot is noticed.
    out.resize(28, " ");
    return out;
}

// A shown slot holds a tile with the face-down picture; an empty slot is hidden and has none.
void ExpectDisplayMatchesHand(const TableState& s) {
    for (int k = 1; k <= 28; ++k) {
        // Names the slot in a failure, since the checks below look alike for all 28.
        SCOPED_TRACE(k);
        if (s.Computer.Hand[k] == kBlank) {
            EXPECT_FALSE(TablePresenter::Present(s).Visible(ControlId::PicC(k)));
            EXPECT_TRUE(TablePresenter::Present(s).ComputerPicture(k).Empty());
        } else {
            EXPECT_TRUE(TablePresenter::Present(s).Visible(ControlId::PicC(k)));
            EXPECT_EQ(TablePresenter::Present(s).ComputerPicture(k), ShortText("back.ico"));
        }
    }
}

class HandOrderingTest : public ::testing::Test {
protected:
    void SetUp() override { table.ClearForPlay(); }
    void Sort() { HandOrdering::SortComputerHand(table.state()); }
    TableState& s() { return table.state(); }

    TestTable table;
};

// The order goes by the two digits, not by the pip total: 6-0 comes before 5-5 although it has 6
// pips against 10. In the first case the tiles from slots 9, 5 and 2 end in slots 1, 2 and 3.
TEST_F(HandOrderingTest, TilesMoveToTheFrontHighestNumberFirstAndTheDoubleBlankLast) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> hand;  // slot, tile
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"gaps closed, double blank after the others",
         {{5, "31.ico"}, {9, "66.ico"}, {2, "00.ico"}},
         Slots({"66.ico", "31.ico", "00.ico"})},
        {"six-blank before double five", {{1, "55.ico"}, {2, "60.ico"}},
         Slots({"60.ico", "55.ico"})},
        {"one-blank above double blank, below the rest",
         {{3, "00.ico"}, {4, "10.ico"}, {7, "11.ico"}, {20, "20.ico"}},
         Slots({"20.ico", "11.ico", "10.ico", "00.ico"})},
        {"without double blank", {{28, "41.ico"}, {1, "42.ico"}, {14, "62.ico"}},
         Slots({"62.ico", "42.ico", "41.ico"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one table, so the sorted tiles of the case before must go first.
        s().Computer.Hand.fill(std::nullopt);
        for (const auto& [slot, name] : c.hand) table.PutComputer(slot, name);
        Sort();
        EXPECT_EQ(Hand(s()), c.expected);
        ExpectDisplayMatchesHand(s());
    }
}

// The double blank ranks lowest among the tiles but still above an empty slot. The slots tried are
// both ends of the hand, their neighbours and the middle.
TEST_F(HandOrderingTest, DoubleBlankAloneEndsInSlotOneFromAnySlot) {
    for (int slot : {1, 2, 14, 27, 28}) {
        SCOPED_TRACE(slot);
        s().Computer.Hand.fill(std::nullopt);
        table.PutComputer(slot, "00.ico");
        Sort();
        EXPECT_EQ(Hand(s()), Slots({"00.ico"}));
        ExpectDisplayMatchesHand(s());
    }
}

TEST_F(HandOrderingTest, WholeSetSortsByHighPipThenLowPip) {
    // Slot k holds the k-th tile of the fixed tile order (all doubles first).
    for (int k = 1; k <= 28; ++k) table.PutComputer(k, Name(Tile::FromIndex(k - 1)).c_str());
    // The hand is full here, so tiles can only trade places; there is no empty slot to move into.
    Sort();
    EXPECT_EQ(Hand(s()),
              Slots({"66.ico", "65.ico", "64.ico", "63.ico", "62.ico", "61.ico", "60.ico",
                     "55.ico", "54.ico", "53.ico", "52.ico", "51.ico", "50.ico", "44.ico",
                     "43.ico", "42.ico", "41.ico", "40.ico", "33.ico", "32.ico", "31.ico",
                     "30.ico", "22.ico", "21.ico", "20.ico", "11.ico", "10.ico", "00.ico"}));
    ExpectDisplayMatchesHand(s());
}

TEST_F(HandOrderingTest, SortingTwiceGivesTheSameSlotsAsOnce) {
    table.PutComputer(3, "00.ico");
    table.PutComputer(8, "53.ico");
    table.PutComputer(11, "60.ico");
    table.PutComputer(19, "22.ico");
    Sort();
    // Copied before the second sort, because that one changes the same hand again.
    const std::vector<std::string> once = Hand(s());
    Sort();
    EXPECT_EQ(Hand(s()), once);
    EXPECT_EQ(once, Slots({"60.ico", "53.ico", "22.ico", "00.ico"}));
    ExpectDisplayMatchesHand(s());
}

TEST_F(HandOrderingTest, EmptyHandStaysEmptyAndHidden) {
    Sort();
    // An empty list pads to 28 blanks, so this asks for every slot to be empty.
    EXPECT_EQ(Hand(s()), Slots({}));
    ExpectDisplayMatchesHand(s());
}

}  // namespace
}  // namespace dominoes
