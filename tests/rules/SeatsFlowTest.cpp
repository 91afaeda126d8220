/*
 * Plays short scenes at tables of three and four seats and checks what the game reports. Each
 * scene sets the hands, then either passes for the player or calls an opening step directly; the
 * computer seats answer within that same call, until the turn is back with the player or the match
 * ends. Results are read from the events collected by the recording view (tiles laid, passes,
 * messages, match and game ends) and from the table state. Once a tile is down, each computer hand
 * holds one tile that fits or none, which fixes the expected order of play.
 */
#include "SeatsFlow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameClicks.h"
#include "TileTexts.h"
#include "TestTable.h"
#include "VersionParam.h"
#include "Versions.h"

namespace dominoes {
namespace {

using testing::RecordingView;
using testing::TestTable;

const RecordingView::Message kBlocked{
    "Can't Play, Match Is Over",
    "The player with the least points wins the difference of the opponent's points!"};

// Keeps the order in which the tiles were laid, so one comparison checks both who played and in
// what order.
std::vector<Seat> SeatsOf(const std::vector<TileLaid>& laid) {
    std::vector<Seat> seats;
    for (const TileLaid& event : laid) seats.push_back(event.seat);
    return seats;
}

std::vector<std::string> TilesOf(const std::vector<TileLaid>& laid) {
    std::vector<std::string> tiles;
    for (const TileLaid& event : laid) tiles.push_back(text::TileName(event.tile).str());
    return tiles;
}

// Looks through the whole list because a match end can come with several messages; title and text
// must both be equal.
bool Said(const RecordingView& view, const RecordingView::Message& message) {
    for (const RecordingView::Message& m : view.messages) {
        if (m == message) return true;
    }
    return false;
}

// Tables of three and four seats in every version, on small fixtures: the double six alone at
// the centre as the opening left it and the bone yard empty (the pass button up), so that each
// seat lays, or passes, as its hand allows; the computer seats play as Beginner.
class SeatsFlowTest : public ::testing::TestWithParam<VersionInfo> {
protected:
    // The view is cleared last, so the events a test counts come from its own clicks and not from
    // the setup. Hands are left to the caller, who must give them after this call.
    void Arrange(Seating seating) {
        t().SeatTable(seating);
        t().ClearForPlay();
        t().SetVersion(GetParam().menu);
        // The first two digits are the tile and the last four its column and row, here 28, 28; the
        // digit between them depends on whether the version lays doubles in line.
        t().Lay(GetParam().doublesInLine ? "6672828" : "6682828");
        t().view().Clear();
    }
    // A new table, for the next case.
    void Fresh() { table_ = std::make_unique<TestTable>(); }
    // These look the table up at each call, so they stay right after Fresh() has replaced it. A
    // reference kept from before Fresh() would dangle.
    TestTable& t() { return *table_; }
    TableState& s() { return t().state(); }
    RecordingView& view() { return t().view(); }
    // What a match won by an emptied hand scores for 12 pips in the opposing hands, no fives
    // counted: Big Six rounds it to five.
    int ScoreFor12() const { return GetParam().countsFives ? 10 : 12; }

private:
    // Built here so that tests with a single case can start without calling Fresh().
    std::unique_ptr<TestTable> table_ = std::make_unique<TestTable>();
};

// One pass by the player sets off the whole round. The one-one does not match the six, so the pass
// is allowed; Right lays six-four, Across six-three, and Left's four-three then fits an open end.
// With three seats Right's four is enough for Left.
TEST_P(SeatsFlowTest, TurnsPassToTheRightUntilTheyComeBackToThePlayer) {
    struct Case {
        Seating seating;
        std::vector<Seat> seats;
        std::vector<std::string> tiles;
    };
    const Case cases[] = {
        {Seating::Four, {Seat::Right, Seat::Across, Seat::Left}, {"64.ico", "63.ico", "43.ico"}},
        {Seating::Partners, {Seat::Right, Seat::Across, Seat::Left}, {"64.ico", "63.ico", "43.ico"}},
        {Seating::Three, {Seat::Right, Seat::Left}, {"64.ico", "43.ico"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.seating));
        Fresh();
        Arrange(c.seating);
        t().GiveSeat(Seat::You, {"11.ico"});
        // Each computer seat gets a second tile that does not fit. With the first alone its hand
        // would be emptied and the match would end before the turn came back to the player.
        t().GiveSeat(Seat::Right, {"64.ico", "22.ico"});
        if (c.seating != Seating::Three) t().GiveSeat(Seat::Across, {"63.ico", "55.ico"});
        t().GiveSeat(Seat::Left, {"43.ico", "00.ico"});
        ASSERT_TRUE(ClickPass(t().game()));
        EXPECT_EQ(view().passes, std::vector<Seat>{Seat::You});
        EXPECT_EQ(SeatsOf(view().laid), c.seats);
        EXPECT_EQ(TilesOf(view().laid), c.tiles);
        EXPECT_EQ(s().ToMove, Seat::You);
        // The player's pass stays up until the player lays; each seat that laid has none.
        EXPECT_TRUE(s().Player.Passed);
        for (Seat seat : c.seats) EXPECT_FALSE(s().Of(seat).Passed);
        EXPECT_TRUE(view().matchEnds.empty());
    }
}

// Calls the opening step directly on fixed hands. If You hold the highest double, all four seats
// lay before the turn returns; if Across holds it, only Left plays after it, since You are next in
// turn order.
TEST_P(SeatsFlowTest, TheHighestDoubleOfEveryHandOpensAndTheSeatAfterItPlaysNext) {
    struct Case {
        const char* name;
        std::vector<std::vector<const char*>> hands;  // You, Right, Across, Left
        std::string text;
        std::vector<Seat> seats;
        std::vector<std::string> tiles;
    };
    const Case cases[] = {
        {"Across holds the five-five",
         {{"52.ico", "41.ico"}, {"33.ico", "61.ico"}, {"55.ico", "63.ico"}, {"44.ico", "54.ico"}},
         "Across drew the highest double, now it's your turn.",
         {Seat::Across, Seat::Left},
         {"55.ico", "54.ico"}},
        {"You hold the six-six",
         {{"66.ico", "41.ico"}, {"64.ico", "11.ico"}, {"63.ico", "22.ico"}, {"43.ico", "00.ico"}},
         "You drew the highest double, the others played, it's your turn.",
         {Seat::You, Seat::Right, Seat::Across, Seat::Left},
         {"66.ico", "64.ico", "63.ico", "43.ico"}},
        {"the double blank when nobody holds another",
         {{"52.ico", "41.ico"}, {"51.ico", "32.ico"}, {"00.ico", "31.ico"},
          {"30.ico", "21.ico"}},
         "Across drew the highest double, now it's your turn.",
         {Seat::Across, Seat::Left},
         {"00.ico", "30.ico"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        t().SeatTable(Seating::Four);
        t().ClearForPlay();
        t().SetVersion(GetParam().menu);
        // Unlike Arrange(), the opening starts with the board hidden and no centre tile, since the
        // opening itself must lay the first one.
        s().FieldShown = false;
        const Seat seats[] = {Seat::You, Seat::Right, Seat::Across, Seat::Left};
        for (std::size_t i = 0; i < 4; ++i) {
            HandTiles& hand = s().Of(seats[i]).Hand;
            // Hand slots are counted from 1, so the first tile goes to slot 1.
            std::size_t slot = 1;
            for (const char* tile : c.hands[i]) hand[slot++] = T(tile);
        }
        view().Clear();
        t().steps().OpenWithHighestDouble();
        ASSERT_FALSE(view().messages.empty());
        // The announcement must be the first message, before anything the later plays may say.
        EXPECT_EQ(view().messages.front(), (RecordingView::Message{"Highest Double Goes First", c.text}));
        EXPECT_EQ(SeatsOf(view().laid), c.seats);
        EXPECT_EQ(TilesOf(view().laid), c.tiles);
        EXPECT_TRUE(view().laid.front().opening);
        EXPECT_EQ(s().ToMove, Seat::You);
        EXPECT_EQ(s().GamePhase, Phase::Playing);
    }
}

// None of the eight tiles is a double, so nobody can open. What follows depends on the totals:
// with 25 points on one side the scores are kept and the next match is dealt, with none a new game
// starts. In both cases the partners stay seated and picking begins again.
TEST_P(SeatsFlowTest, ATableWithoutADoubleIsDealtAgain) {
    for (const bool scored : {false, true}) {
        SCOPED_TRACE(scored ? "a side has scored: the next match" : "nothing scored: a new game");
        Fresh();
        t().SeatTable(Seating::Partners);
        t().ClearForPlay();
        t().SetVersion(GetParam().menu);
        s().FieldShown = false;
        t().GiveSeat(Seat::You, {"52.ico", "41.ico"});
        t().GiveSeat(Seat::Right, {"51.ico", "32.ico"});
        t().GiveSeat(Seat::Across, {"63.ico", "31.ico"});
        t().GiveSeat(Seat::Left, {"30.ico", "21.ico"});
        if (scored) s().Computer.TotalScore = 25;
        view().Clear();
        // The number of loads is compared with its value just before the opening, so only the new
        // deal is counted.
        const int loads = view().tableLoads;
        t().steps().OpenWithHighestDouble();
        EXPECT_EQ(view().messages.front(),
                  (RecordingView::Message{"Sorry!", "There were no double dominoes selected, draw again!"}));
        EXPECT_EQ(view().tableLoads, loads + 1);
        ASSERT_EQ(view().deals.size(), 1u);
        EXPECT_EQ(view().deals.front(), scored ? DealReason::NextMatch : DealReason::NewGame);
        EXPECT_EQ(s().Computer.TotalScore, scored ? 25 : 0);
        EXPECT_EQ(s().Players, Seating::Partners);
        EXPECT_TRUE(s().Picking);
        EXPECT_TRUE(view().laid.empty());
    }
}

// You and Right cannot match the six and pass, then Across goes out with six-four. Right's 5 and
// Left's 7 make 12, or 10 in Big Six. The six-four brings the ends to 12 + 4 = 16, no multiple of
// five, so no count points are added there.
TEST_P(SeatsFlowTest, APartnersEmptiedHandWinsForItsTeamThePipsOfBothOpponents) {
    Arrange(Seating::Partners);
    t().GiveSeat(Seat::You, {"11.ico"});            // 2 pips, the partner's: not counted
    t().GiveSeat(Seat::Right, {"21.ico", "20.ico"});  // 5
    t().GiveSeat(Seat::Across, {"64.ico"});
    t().GiveSeat(Seat::Left, {"30.ico", "31.ico"});   // 7
    ASSERT_TRUE(ClickPass(t().game()));
    EXPECT_EQ(view().passes, (std::vector<Seat>{Seat::You, Seat::Right}));
    ASSERT_EQ(view().matchEnds.size(), 1u);
    const MatchEnded& end = view().matchEnds.front();
    EXPECT_EQ(end.out, Seat::Across);
    // The seat that went out and the winner differ at this table: the winner is named by the
    // team's lead, not by the seat that laid the last tile.
    EXPECT_EQ(end.winner, Seat::Player);
    EXPECT_EQ(end.SideScore(0), ScoreFor12());
    EXPECT_EQ(end.SideScore(1), 0);
    // The pips of each hand are reported as held, so the partner's 2 appear here although they are
    // left out of the score.
    for (const auto& [seat, pips] : {std::pair{Seat::You, 2}, {Seat::Right, 5}, {Seat::Across, 0}, {Seat::Left, 7}}) {
        EXPECT_EQ(end.PipsOf(seat), pips) << Seats::Name(seat);
    }
    EXPECT_TRUE(Said(view(), {"Match Is Over", "Your team wins!"}));
    // The team's total is kept on its lead, the player's side.
    EXPECT_EQ(s().Player.TotalScore, ScoreFor12());
    EXPECT_EQ(s().Of(Seat::Across).TotalScore, 0);
    EXPECT_EQ(s().Computer.TotalScore, 0);
    // Where the winner of a match opens the next, the seat that went out does.
    if (GetParam().opening == VersionInfo::Opening::WinnerChooses) {
        // The phase follows the seat that will open, not the winning side: the player's team won,
        // but Across is played by the computer.
        EXPECT_EQ(s().GamePhase, Phase::ComputerOpensNext);
        EXPECT_EQ(s().NextOpener, Seat::Across);
    } else {
        EXPECT_EQ(s().GamePhase, Phase::Playing);
    }
}

// With no partners each seat is its own side, numbered by its place in turn order, so Left is side
// 3. It scores 2 + 5 + 7 = 14, which Big Six rounds to 15.
TEST_P(SeatsFlowTest, EachForHimselfTheSeatThatGoesOutScoresEveryOtherHand) {
    Arrange(Seating::Four);
    t().GiveSeat(Seat::You, {"11.ico"});              // 2
    t().GiveSeat(Seat::Right, {"21.ico", "20.ico"});  // 5
    t().GiveSeat(Seat::Across, {"30.ico", "31.ico"});  // 7
    t().GiveSeat(Seat::Left, {"64.ico"});
    ASSERT_TRUE(ClickPass(t().game()));
    ASSERT_EQ(view().matchEnds.size(), 1u);
    const MatchEnded& end = view().matchEnds.front();
    const int expected = GetParam().countsFives ? 15 : 14;
    EXPECT_EQ(end.out, Seat::Left);
    EXPECT_EQ(end.winner, Seat::Left);
    for (int side = 0; side < 4; ++side) EXPECT_EQ(end.SideScore(side), side == 3 ? expected : 0) << side;
    EXPECT_TRUE(Said(view(), {"Match Is Over", "Left wins!"}));
    EXPECT_EQ(s().Of(Seat::Left).TotalScore, expected);
    EXPECT_EQ(s().Player.TotalScore, 0);
}

// No hand holds a six, so one click on pass blocks the match. You and Across hold 2 + 2 = 4 pips.
// Against them Right has 3 and Left 4 or 1, so the other team has 7 or 4: a difference of 3,
// rounded to 5 in Big Six, or a tie.
TEST_P(SeatsFlowTest, ABlockedPartnersMatchGoesToTheTeamWithFewerPipsOrToNobody) {
    struct Case {
        const char* name;
        const char* left;
        int winnings;  // the player's team's; -1 for nobody
    };
    const Case cases[] = {
        {"4 pips against 7", "31.ico", GetParam().countsFives ? 5 : 3},
        {"4 pips each: no winner", "10.ico", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Arrange(Seating::Partners);
        t().GiveSeat(Seat::You, {"11.ico"});
        t().GiveSeat(Seat::Right, {"21.ico"});
        t().GiveSeat(Seat::Across, {"20.ico"});
        t().GiveSeat(Seat::Left, {c.left});
        ASSERT_TRUE(ClickPass(t().game()));
        // The match is blocked only once every seat has passed in a row.
        EXPECT_EQ(view().passes, (std::vector<Seat>{Seat::You, Seat::Right, Seat::Across, Seat::Left}));
        ASSERT_EQ(view().matchEnds.size(), 1u);
        EXPECT_EQ(view().matchEnds.front().how, MatchEnded::How::Blocked);
        EXPECT_TRUE(Said(view(), kBlocked));
        // On a tie the blocked message still appears, but no team is named, no total changes and
        // no opener is set for the next match.
        if (c.winnings < 0) {
            EXPECT_FALSE(view().matchEnds.front().winner.has_value());
            EXPECT_FALSE(Said(view(), {"Match Is Over", "Your team wins!"}));
            EXPECT_FALSE(Said(view(), {"Match Is Over", "The other team wins!"}));
            EXPECT_EQ(s().Player.TotalScore, 0);
            EXPECT_EQ(s().Computer.TotalScore, 0);
            EXPECT_EQ(s().GamePhase, Phase::Playing);
        } else {
            EXPECT_EQ(view().matchEnds.front().winner, Seat::Player);
            EXPECT_TRUE(Said(view(), {"Match Is Over", "Your team wins!"}));
            EXPECT_EQ(s().Player.TotalScore, c.winnings);
            EXPECT_EQ(s().Computer.TotalScore, 0);
            // Where the winner opens the next match, the team's seat with fewer pips does (You
            // and Across hold 2 each: the earlier in turn order).
            if (GetParam().opening == VersionInfo::Opening::WinnerChooses) {
                EXPECT_EQ(s().GamePhase, Phase::PlayerOpensNext);
            }
        }
    }
}

// Right's six-four leaves a six and a four open, which none of the remaining tiles fit. The play
// breaks the row begun by the player's first pass, so the three passes known after the first click
// do not end the match.
TEST_P(SeatsFlowTest, APlayBetweenThePassesKeepsTheMatchGoing) {
    Arrange(Seating::Four);
    t().GiveSeat(Seat::You, {"11.ico"});
    t().GiveSeat(Seat::Right, {"64.ico", "21.ico"});
    t().GiveSeat(Seat::Across, {"20.ico"});
    t().GiveSeat(Seat::Left, {"31.ico"});
    ASSERT_TRUE(ClickPass(t().game()));
    EXPECT_EQ(view().passes, (std::vector<Seat>{Seat::You, Seat::Across, Seat::Left}));
    EXPECT_TRUE(view().matchEnds.empty());
    EXPECT_EQ(s().ToMove, Seat::You);
    // Across, Left, You and then Right pass in a row: the match ends at Right's pass.
    ASSERT_TRUE(ClickPass(t().game()));
    // The view is not cleared between the two clicks, so the list holds the passes of both rounds.
    EXPECT_EQ(view().passes,
              (std::vector<Seat>{Seat::You, Seat::Across, Seat::Left, Seat::You, Seat::Right}));
    ASSERT_EQ(view().matchEnds.size(), 1u);
    EXPECT_EQ(view().matchEnds.front().how, MatchEnded::How::Blocked);
}

// Six-three beside the double six makes the ends 12 + 3 = 15, which scores. The points go to the
// side's lead, so at the partners table Across earns them for the player, while the end sum stays
// with the seat that laid the tile.
TEST_P(SeatsFlowTest, BigSixFivesGoToTheSideOfTheSeatThatLaidTheTile) {
    if (!GetParam().countsFives) GTEST_SKIP() << "no fives are counted in " << GetParam().key;
    struct Case {
        Seating seating;
        Seat layer;
        Seat credited;
    };
    const Case cases[] = {
        {Seating::Partners, Seat::Across, Seat::Player},
        {Seating::Four, Seat::Across, Seat::Across},
        {Seating::Three, Seat::Right, Seat::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.seating));
        Fresh();
        Arrange(c.seating);
        t().GiveSeat(Seat::You, {"11.ico"});
        for (const Seat seat : s().SeatsInPlay()) {
            if (seat == Seat::You) continue;
            if (seat == c.layer) {
                t().GiveSeat(seat, {"63.ico", "22.ico"});
            } else {
                // These hands hold neither a six nor a three, so nobody can lay after the
                // six-three and exactly one tile is recorded. Left therefore gets four-blank and
                // four-one here, not tiles with a three.
                t().GiveSeat(seat, seat == Seat::Left ? std::initializer_list<const char*>{"40.ico", "41.ico"}
                                                    : std::initializer_list<const char*>{"21.ico", "20.ico"});
            }
        }
        ASSERT_TRUE(ClickPass(t().game()));
        ASSERT_EQ(view().laid.size(), 1u);
        EXPECT_EQ(view().laid.front().seat, c.layer);
        EXPECT_EQ(view().laid.front().points, 15);
        EXPECT_EQ(s().Of(c.layer).EndSum, 15);
        for (const Seat seat : s().SeatsInPlay()) {
            EXPECT_EQ(s().Of(seat).CountPoints, seat == c.credited ? 15 : 0) << Seats::Name(seat);
        }
    }
}

// The lead starts at 95 and the match carries it over the limit. Partners add 12 (10 in Big Six)
// for 107 or 105; Left alone adds 14 (15 in Big Six) for 109 or 110.
TEST_P(SeatsFlowTest, TheGameEndsWhenASideTotalPassesTheLimit) {
    struct Case {
        Seating seating;
        Seat lead;     // whose total passes
        Seat goesOut;  // the seat that lays its last tile
        const char* text;
    };
    const Case cases[] = {
        {Seating::Partners, Seat::Player, Seat::Across, "Your team has %1 points."},
        {Seating::Four, Seat::Left, Seat::Left, "Left has %1 points."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Fresh();
        Arrange(c.seating);
        for (const Seat seat : s().SeatsInPlay()) {
            if (seat == c.goesOut) {
                t().GiveSeat(seat, {"64.ico"});
            } else if (seat == Seat::You) {
                t().GiveSeat(seat, {"11.ico"});
            } else {
                t().GiveSeat(seat, seat == Seat::Left || seat == Seat::Across
                                     ? std::initializer_list<const char*>{"30.ico", "31.ico"}
                                     : std::initializer_list<const char*>{"21.ico", "20.ico"});
            }
        }
        s().Of(c.lead).TotalScore = 95;
        s().Computer.TotalScore = c.lead == Seat::Computer ? 95 : 40;
        ASSERT_TRUE(ClickPass(t().game()));
        ASSERT_EQ(view().gameEnds.size(), 1u);
        const GameEnded& end = view().gameEnds.front();
        EXPECT_EQ(end.winner, c.lead);
        EXPECT_EQ(end.seating, c.seating);
        // The final total is read from the event, because the state already belongs to the new
        // game and its totals are back to 0.
        const int total = end.SideTotal(Seats::SideOf(c.seating, c.lead));
        EXPECT_GT(total, 99);
        std::string text = c.text;
        text.replace(text.find("%1"), 2, std::to_string(total));
        EXPECT_TRUE(Said(view(), {"Game Is Over", text}));
        // A new game at the same table, every total back to 0.
        EXPECT_EQ(s().Players, c.seating);
        for (const Seat seat : s().SeatsInPlay()) EXPECT_EQ(s().Of(seat).TotalScore, 0);
    }
}

// Across opens because it is the next opener, although Right holds the double six. Its highest
// tile is counted by pips: five-two with 7 goes before the double three with 6. Left follows with
// three-two on the open two.
TEST_P(SeatsFlowTest, TheWinnerOfABigSixMatchOpensTheNextWithItsHighestTile) {
    if (GetParam().opening != VersionInfo::Opening::WinnerChooses) GTEST_SKIP();
    t().SeatTable(Seating::Four);
    t().ClearForPlay();
    t().SetVersion(GetParam().menu);
    s().FieldShown = false;
    s().GamePhase = Phase::ComputerOpensNext;
    s().NextOpener = Seat::Across;
    t().GiveSeat(Seat::You, {"44.ico", "41.ico"});
    t().GiveSeat(Seat::Right, {"66.ico", "61.ico"});
    t().GiveSeat(Seat::Across, {"10.ico", "52.ico", "33.ico"});
    t().GiveSeat(Seat::Left, {"32.ico", "11.ico"});
    view().Clear();
    t().steps().OpenMatch();
    EXPECT_EQ(SeatsOf(view().laid), (std::vector<Seat>{Seat::Across, Seat::Left}));
    EXPECT_EQ(TilesOf(view().laid), (std::vector<std::string>{"52.ico", "32.ico"}));
    EXPECT_EQ(s().GamePhase, Phase::Playing);
    EXPECT_EQ(s().ToMove, Seat::You);
}

INSTANTIATE_TEST_SUITE_P(Versions, SeatsFlowTest, ::testing::ValuesIn(Versions::All().begin(), Versions::All().end()),
                         testing::VersionParamName());

}  // namespace
}  // namespace dominoes
