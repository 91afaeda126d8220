// The table of three and four seats played by clicks: the Players entry taking effect at the
// next New, every seat's plate, count and hand, whose turn is marked and each side's scores shown
// as the engine has them after every click, to the end of a match and into the next.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

#include "Game.h"
#include "Seats.h"
#include "SeatsCheck.h"
#include "TableDriver.h"
#include "TableState.h"
#include "pieces/ScoreBoard.h"
#include "pieces/SeatPlate.h"
#include "play/WindowView.h"
#include "table/PlayersMenu.h"
#include "table/SeatsTable.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "words/SeatWords.h"

namespace dominoes {
namespace {

std::string Joined(const QStringList& list) { return list.join(QLatin1Char('\n')).toStdString(); }

void Seat(TableDriver& d, Seating seating) {
    d.Table()->Players()->Action(seating)->trigger();
    d.Choose(Menu::mnuNew);
}

struct SeatingCase {
    const char* name;
    Seating seating;
    Menu version;
    std::uint32_t seed;
};

class SeatsGameTest : public ::testing::TestWithParam<SeatingCase> {};

TEST_P(SeatsGameTest, EveryClickShowsTheSeatsTurnAndScoresAsTheEngineHasThem) {
    const SeatingCase& c = GetParam();
    TableDriver d(c.seed);
    d.Choose(c.version);
    Seat(d, c.seating);
    ASSERT_EQ(d.State().Players, c.seating);
    ASSERT_TRUE(d.Surface()->Seated());
    // The two-seat score panel and the computer's row of tiles are not part of this table.
    EXPECT_TRUE(d.Surface()->Label(Control::lblYourMS)->isHidden());
    EXPECT_TRUE(d.Widget(ControlId::PicC(1))->isHidden());

    const int tables = d.View().TableWindowsCreated();
    int moves = 0;
    int playerTurns = 0;
    while (d.View().TableWindowsCreated() == tables && moves < 300) {
        d.MakeMove();
        ++moves;
        if (d.View().TableWindowsCreated() != tables) break;
        ASSERT_TRUE(d.Differences().isEmpty()) << "after move " << moves << ":\n" << Joined(d.Differences());
        if (!d.Picking() && d.State().ToMove == Seat::Player && d.State().FieldShown) {
            ++playerTurns;
            // Only the player's plate carries the mark when the click has come round to it.
            const SeatsTable& seats = *d.Surface()->SeatsView();
            for (const dominoes::Seat seat : d.State().SeatsInPlay()) {
                EXPECT_EQ(seats.Plate(seat)->Turn(), seat == Seat::Player) << SeatWords::Name(seat).toStdString();
            }
        }
    }
    ASSERT_GT(d.View().TableWindowsCreated(), tables) << "the match did not end";
    EXPECT_GT(playerTurns, 0);
    bool ended = false;
    for (const ShownMessage& m : d.Messages()) ended = ended || m.title.endsWith(QStringLiteral("Is Over"));
    EXPECT_TRUE(ended) << "no box told the end of the match";
    // The next match is dealt at the same table, with the scores the engine kept.
    EXPECT_EQ(d.State().Players, c.seating);
    EXPECT_TRUE(d.Differences().isEmpty()) << Joined(d.Differences());
    int total = 0;
    for (int side = 0; side < Seats::Sides(c.seating); ++side) {
        total += d.State().SideOf(Seats::LeadOf(c.seating, side)).TotalScore;
    }
    const auto& rows = d.Surface()->SeatsView()->Board()->Rows();
    ASSERT_EQ(static_cast<int>(rows.size()), Seats::Sides(c.seating));
    int shown = 0;
    for (const ScoreBoard::Row& row : rows) shown += row.total.toInt();
    EXPECT_EQ(shown, total);
}

INSTANTIATE_TEST_SUITE_P(Tables, SeatsGameTest,
                         ::testing::Values(SeatingCase{"PartnersClassic", Seating::Partners, Menu::mnuClassic, 7},
                                           SeatingCase{"PartnersBigSix", Seating::Partners, Menu::mnuBigSix, 11},
                                           SeatingCase{"ThreeClassic", Seating::Three, Menu::mnuClassic, 5},
                                           SeatingCase{"ThreeBigSix", Seating::Three, Menu::mnuBigSix, 7},
                                           SeatingCase{"FourEndToEnd", Seating::Four, Menu::mnuE2E, 3}),
                         [](const ::testing::TestParamInfo<SeatingCase>& param) { return std::string(param.param.name); });

// The entry is checked at once but the table in play keeps its seats until New; back at Two the
// documented table is laid out again.
TEST(SeatsMenuTest, PlayersTakeTheirSeatsAtTheNextNewAndTwoBringsTheTwoSeatTableBack) {
    TableDriver d(7);
    d.Table()->Players()->Action(Seating::Three)->trigger();
    EXPECT_TRUE(d.Table()->Players()->Action(Seating::Three)->isChecked());
    EXPECT_EQ(d.State().Players, Seating::Two);
    EXPECT_FALSE(d.Surface()->Seated());
    EXPECT_TRUE(d.Differences().isEmpty()) << Joined(d.Differences());
    d.Choose(Menu::mnuNew);
    EXPECT_TRUE(d.Surface()->Seated());
    const SeatsTable& seats = *d.Surface()->SeatsView();
    EXPECT_TRUE(seats.Plate(Seat::Left)->isVisible());
    EXPECT_FALSE(seats.Plate(Seat::Across)->isVisible()) << "three seats have nobody across";
    EXPECT_TRUE(d.Differences().isEmpty()) << Joined(d.Differences());
    d.Table()->Players()->Action(Seating::Two)->trigger();
    d.Choose(Menu::mnuNew);
    EXPECT_FALSE(d.Surface()->Seated());
    EXPECT_FALSE(d.Surface()->SeatsView()->Plate(Seat::Left)->isVisible());
    EXPECT_FALSE(d.Widget(ControlId::PicD(1))->isHidden());
    EXPECT_TRUE(d.Differences().isEmpty()) << Joined(d.Differences());
}

}  // namespace
}  // namespace dominoes
