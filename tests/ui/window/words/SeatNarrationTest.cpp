// What the status line says of the other seats at a table of three or four: every seat's move
// told once, in the order the seats made them, each sentence naming its seat, as the move show
// asks for the words after each move it shows.
#include <gtest/gtest.h>

#include <QStringList>

#include "SeatTexts.h"
#include "TableState.h"
#include "words/StatusNarrator.h"

namespace dominoes {
namespace {

// One event of a click as the narrator hears it. A draw is heard but not told on its own: the
// show tells a seat's draws with what it then does.
struct Heard {
    enum class Kind { Draw, Lay, Pass, PassBox };
    Kind kind;
    Seat seat;
    Tile tile{};
    int points = 0;
};

Heard Draw(Seat seat) { return {Heard::Kind::Draw, seat}; }
Heard Lay(Seat seat, int a, int b, int points = 0) { return {Heard::Kind::Lay, seat, Tile::Of(a, b), points}; }
Heard Pass(Seat seat) { return {Heard::Kind::Pass, seat}; }
// A pass that a message box tells ("Left Must Pass!").
Heard PassBox(Seat seat) { return {Heard::Kind::PassBox, seat}; }

struct NarrationCase {
    const char* name;
    Seating seating;
    std::vector<Heard> heard;
    QStringList told;  // what a screen reader hears, in order, the player's turn last
    QString line;      // the status line once the click is over
};

class SeatNarrationTest : public ::testing::TestWithParam<NarrationCase> {};

TEST_P(SeatNarrationTest, EveryMoveIsToldOnceInOrderWithItsSeat) {
    const NarrationCase& c = GetParam();
    TableState table;
    table.Players = c.seating;
    StatusNarrator narrator;
    narrator.BeginClick(nullptr);
    QStringList told;
    const auto tell = [&](bool clickOver) {
        const QString fresh = narrator.Untold(table, clickOver);
        if (!fresh.isEmpty()) told << fresh;
    };
    int column = 10;
    for (const Heard& h : c.heard) {
        switch (h.kind) {
            case Heard::Kind::Draw:
                narrator.OnDraw(h.seat, 1);
                continue;
            case Heard::Kind::Lay: {
                const Face face{static_cast<std::uint8_t>(h.tile.High()), static_cast<std::uint8_t>(h.tile.Low()), true};
                narrator.OnTileLaid(TileLaid{h.seat, 1, h.tile, face, Board::Cell{column++, 5}, h.points, false});
                break;
            }
            case Heard::Kind::Pass:
                narrator.OnPass(h.seat);
                break;
            case Heard::Kind::PassBox:
                narrator.OnPass(h.seat);
                narrator.OnMessage(Message{TextId::TitleCannotPlay, Text{SeatTexts::MustPass(h.seat)}});
                break;
        }
        tell(false);
    }
    tell(true);
    EXPECT_EQ(told, c.told) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(narrator.Line(table), c.line) << narrator.Line(table).toStdString();
}

const NarrationCase kCases[] = {
    {"ThePartnersOfAnOpeningRoundEachLay",
     Seating::Partners,
     {Lay(Seat::Computer, 5, 2), Lay(Seat::Across, 5, 0), Lay(Seat::Left, 6, 5)},
     {"Right laid 5-2.", "Across laid 5-0.", "Left laid 6-5.", "Your turn."},
     "Right laid 5-2. Across laid 5-0. Left laid 6-5. Your turn."},
    {"DrawsAreToldWithTheTileTheyBroughtAndABoxTellsThePass",
     Seating::Four,
     {Draw(Seat::Computer), Draw(Seat::Computer), Lay(Seat::Computer, 3, 3), PassBox(Seat::Across), Lay(Seat::Left, 4, 1)},
     {"Right drew 2 dominoes and laid 3-3.", "Left laid 4-1.", "Your turn."},
     "Right drew 2 dominoes and laid 3-3. Across passed. Left laid 4-1. Your turn."},
    {"AtThreeADrawThenAToldPassLeavesTheDrawForTheReader",
     Seating::Three,
     {Draw(Seat::Computer), PassBox(Seat::Computer), Lay(Seat::Left, 5, 5, 10)},
     {"Right drew a domino.", "Left laid 5-5 and scores 10.", "Your turn."},
     "Right drew a domino and passed. Left laid 5-5 and scores 10. Your turn."},
    {"TheSameWordsTwiceAreTwoMovesEachToldOnce",
     Seating::Three,
     {Pass(Seat::Computer), Pass(Seat::Left), Pass(Seat::Computer)},
     {"Right passed.", "Left passed.", "Right passed.", "Your turn."},
     "Right passed. Left passed. Right passed. Your turn."},
};

INSTANTIATE_TEST_SUITE_P(Clicks, SeatNarrationTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NarrationCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace dominoes
