/*
 * Checks what a finished match does to the scores, the messages, the game phase and the score
 * panel. A match ends either because one side has emptied its hand or because both are blocked,
 * and each test calls the matching step directly on an arranged table instead of playing up to it.
 * The step scores the held pips by version, tells the result and goes on to the next deal, so the
 * hands are gone afterwards and the totals are what remains to check. In Big Six the pips are
 * rounded to the nearest five and count points join in.
 */
#include "MatchEnd.h"
#include "TablePresenter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GreedyStrategy.h"
#include "TestTable.h"
#include "TextCatalogue.h"

namespace dominoes {
namespace {

using testing::RecordingView;
using testing::TestTable;

constexpr const char* kPlayerWins = "       You Win!";    // seven leading blanks
constexpr const char* kComputerWins = " Computer Wins!";  // one leading blank
const RecordingView::Message kBlocked{
    "Can't Play, Match Is Over",
    "The player with the least points wins the difference of the opponent's points!"};

// 66 65 64 63 62 61 55 54 53 52 44 43: 106 pips.
const std::vector<const char*> kHeavyHand = {"66.ico", "65.ico", "64.ico", "63.ico",
                                             "62.ico", "61.ico", "55.ico", "54.ico",
                                             "53.ico", "52.ico", "44.ico", "43.ico"};

// Hands are listed without gaps and go into the slots from 1 on; an empty list is the side that
// has gone out.
struct Arranged {
    Menu version;
    std::vector<const char*> player;
    std::vector<const char*> computer;
    int playerCount;
    int computerCount;
};

// A table at the end of a match; Big Six is played with nine tiles so that no total here
// reaches the limit and the next match follows.
void Arrange(TestTable& t, const Arranged& a) {
    t.ClearForPlay();
    t.SetVersion(a.version);
    t.SetDraw(Menu::mnu9Doms);
    int k = 1;
    for (const char* name : a.player) t.PutPlayer(k++, name);
    k = 1;
    for (const char* name : a.computer) t.PutComputer(k++, name);
    t.state().Player.CountPoints = a.playerCount;
    t.state().Computer.CountPoints = a.computerCount;
    // Unequal totals that are not zero show that gains are added to the right side and do not
    // replace what was there.
    t.state().Player.TotalScore = 20;
    t.state().Computer.TotalScore = 30;
    t.view().Clear();
}

TEST(MatchEndTest, EmptiedHandScoresTheLosersPipsByVersion) {
    struct Case {
        const char* name;
        bool playerOut;
        Arranged table;
        int playerGain;
        int computerGain;
    };
    // 6-5 and 2-0 make 13 pips. In Big Six the 4-3 and 1-1 make 9, rounded to 10, and the
    // computer's own 15 bring it to 25 while the player keeps its 10. Above 100 pips the winner
    // gets exactly 106 and loses its 10 count points, yet the loser's 5 are still added.
    const Case cases[] = {
        {"Classic, player out", true, {Menu::mnuClassic, {}, {"65.ico", "20.ico"}, 0, 0}, 13, 0},
        {"Classic ignores count points", true,
         {Menu::mnuClassic, {}, {"65.ico", "20.ico"}, 20, 30}, 13, 0},
        {"End to End, computer out", false, {Menu::mnuE2E, {"65.ico", "20.ico"}, {}, 0, 0}, 0, 13},
        {"Big Six, computer out: rounded plus counts", false,
         {Menu::mnuBigSix, {"43.ico", "11.ico"}, {}, 10, 15}, 10, 25},
        {"Big Six, one pip rounds to nothing", true, {Menu::mnuBigSix, {}, {"10.ico"}, 0, 0}, 0, 0},
        {"Big Six, above 100 pips: exact, no counts", true,
         {Menu::mnuBigSix, {}, kHeavyHand, 10, 5}, 106, 5},
        {"Classic, double blank left", true, {Menu::mnuClassic, {}, {"00.ico"}, 0, 0}, 0, 0},
        {"End to End, double blank left", false, {Menu::mnuE2E, {"00.ico"}, {}, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTable t;
        Arrange(t, c.table);
        t.state().GamePhase = Phase::PlayerOpensNext;  // set by the caller; kept through the next deal
        if (c.playerOut) {
            t.game().Steps().EndMatchOut(Seat::Player);
        } else {
            t.game().Steps().EndMatchOut(Seat::Computer);
        }
        // The whole list is compared, so the winner must be told exactly once. This holds even
        // where the gain is 0, as with a double blank left, unlike a blocked match without gain.
        EXPECT_EQ(t.view().messages,
                  (std::vector<RecordingView::Message>{
                      {"Match Is Over", c.playerOut ? kPlayerWins : kComputerWins}}));
        EXPECT_EQ(t.state().Player.TotalScore, 20 + c.playerGain);
        EXPECT_EQ(t.state().Computer.TotalScore, 30 + c.computerGain);
        EXPECT_EQ(t.state().GamePhase, Phase::PlayerOpensNext);
        EXPECT_EQ(t.view().tableLoads, 2);
    }
}

TEST(MatchEndTest, BlockedMatchGoesToTheSideWithFewerPips) {
    struct Case {
        const char* name;
        Arranged table;
        int playerGain;
        int computerGain;
        const char* winMessage;  // nullptr: nobody wins
        int phase;               // 1 on entry
    };
    // The side with fewer pips gains the difference: 12 against 5 gives 7. In Big Six 24 against
    // 10 differ by 14, rounded to 15, and the player's 10 count points make 25. Where nobody wins,
    // both sides' count points are dropped, as with 20 against 22 pips, whose difference rounds to
    // 0. Above 100 the exact 106 - 2 = 104 counts, without the winner's 10.
    const Case cases[] = {
        {"Classic, computer holds fewer", {Menu::mnuClassic, {"66.ico"}, {"50.ico"}, 0, 0}, 0, 7,
         kComputerWins, 1},
        {"Classic, player holds fewer, counts ignored",
         {Menu::mnuClassic, {"50.ico"}, {"66.ico"}, 20, 30}, 7, 0, kPlayerWins, 1},
        {"End to End, equal pips", {Menu::mnuE2E, {"43.ico"}, {"52.ico"}, 0, 0}, 0, 0, nullptr, 1},
        {"Big Six, difference of 2 rounds to nothing and counts are dropped",
         {Menu::mnuBigSix, {"66.ico", "44.ico"}, {"65.ico", "55.ico", "10.ico"}, 0, 15}, 0, 0,
         nullptr, 1},
        {"Big Six, player wins 15 + 10, computer keeps its 30",
         {Menu::mnuBigSix, {"64.ico"}, {"66.ico", "55.ico", "20.ico"}, 10, 30}, 25, 30,
         kPlayerWins, 2},
        {"Big Six, computer wins", {Menu::mnuBigSix, {"66.ico", "55.ico", "20.ico"}, {"64.ico"}, 0, 0},
         0, 15, kComputerWins, 3},
        {"Big Six, difference above 100 is exact",
         {Menu::mnuBigSix, {"20.ico"}, kHeavyHand, 10, 5}, 104, 5, kPlayerWins, 2},
        {"Big Six, equal pips", {Menu::mnuBigSix, {"43.ico"}, {"52.ico"}, 10, 15}, 0, 0, nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTable t;
        Arrange(t, c.table);
        t.state().GamePhase = Phase::Playing;
        t.game().Steps().EndBlockedMatch();
        // The notice of the block comes first and is shown in all cases; the winner's message
        // follows only if somebody wins.
        std::vector<RecordingView::Message> expected{kBlocked};
        if (c.winMessage != nullptr) expected.push_back({"Match Is Over", c.winMessage});
        EXPECT_EQ(t.view().messages, expected);
        EXPECT_EQ(t.state().Player.TotalScore, 20 + c.playerGain);
        EXPECT_EQ(t.state().Computer.TotalScore, 30 + c.computerGain);
        // A Big Six win moves the phase to 2 for the player or 3 for the computer. Classic wins
        // and matches without a winner leave it at 1.
        EXPECT_EQ(t.PhaseNumber(), c.phase);
        EXPECT_EQ(t.view().tableLoads, 2);
    }
}

// Remembers the four score values as they stood when the table window was closed for the
// next deal, that is, as the player last saw them.
class ClosingView : public RecordingView {
public:
    void ShowTable(const TableState& table) override { last = table; }
    void CloseTableWindow() override {
        // Works from the copy taken at the last ShowTable, because the state itself may already be
        // changing for the next deal. Each closing overwrites the scores, so those of the latest
        // one remain.
        const Controls c = TablePresenter::Present(last);
        scores = {TextCatalogue::Render(c.CaptionText(Caption::lblCMS)),
                  TextCatalogue::Render(c.CaptionText(Caption::lblYMS)),
                  TextCatalogue::Render(c.CaptionText(Caption::lblCTS)),
                  TextCatalogue::Render(c.CaptionText(Caption::lblYTS))};
        // The base class must still see the call, or its own record of the window would miss the
        // closing.
        RecordingView::CloseTableWindow();
    }
    TableState last;
    std::vector<std::string> scores;  // computer's match, yours, computer's total, yours
};

TEST(MatchEndTest, ScorePanelShowsTheMatchScoresAndTotalsAtTheEnd) {
    struct Case {
        const char* name;
        bool blocked;
        Menu version;
        const char* playerTile;
        const char* computerTile;
        int playerCount;
        int computerCount;
        std::vector<std::string> scores;
    };
    // The scores are in the order computer's match, player's match, computer's total, player's
    // total. In the last case the 4-3 left to the player is 7 pips, rounded to 5; with the
    // computer's 15 that makes 20 and a total of 50, while the player's 10 lift its total to 30.
    const Case cases[] = {
        {"blocked, nobody wins: the counts are dropped", true, Menu::mnuBigSix, "43.ico",
         "52.ico", 10, 15, {"0", "0", "30", "20"}},
        // Two pips round to nothing; the player's own 10 count points still win the match.
        {"blocked, player wins in Big Six on count points", true, Menu::mnuBigSix, "64.ico",
         "66.ico", 10, 30, {"30", "10", "60", "30"}},
        {"blocked, computer wins in Classic", true, Menu::mnuClassic, "66.ico", "50.ico", 0, 0,
         {"7", "0", "37", "20"}},
        {"computer out in Big Six", false, Menu::mnuBigSix, "43.ico", nullptr, 10, 15,
         {"20", "10", "50", "30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The view and the strategy are declared before the game, so they are destroyed after it.
        ClosingView view;
        GreedyStrategy master;
        Game game(view, RandomSource(1), master);
        game.KeepTables(true);
        game.Start();
        TableState& s = game.Arrange();
        // The state holds a Version where the cases name a menu entry; an entry other than these
        // two counts as Classic.
        s.options.version = c.version == Menu::mnuBigSix ? Version::BigSix
                            : c.version == Menu::mnuE2E  ? Version::EndToEnd
                                                         : Version::Classic;
        s.options.handSize = HandSize::Nine;
        // The expected scores reckon with one tile a side at most, so the hands must hold nothing
        // else here.
        s.Player.Hand[1] = T(c.playerTile);
        if (c.computerTile != nullptr) s.Computer.Hand[1] = T(c.computerTile);
        s.Player.CountPoints = c.playerCount;
        s.Computer.CountPoints = c.computerCount;
        s.Player.TotalScore = 20;
        s.Computer.TotalScore = 30;
        s.ScoresShown = true;  // put up at the opening
        if (c.blocked) {
            game.Steps().EndBlockedMatch();
        } else {
            game.Steps().EndMatchOut(Seat::Computer);
        }
        // Flush has to come before the scores are read, as they are filled in only when the view
        // is told to close the table window.
        game.Flush();
        EXPECT_EQ(view.scores, c.scores);
    }
}

TEST(MatchEndTest, RevealTurnsTheHeldTilesFaceUpAndLeavesTheEmptySlotsHidden) {
    TestTable t;
    t.ClearForPlay();
    TableState& s = t.state();
    t.PutComputer(2, "65.ico");
    t.PutComputer(5, "31.ico");
    t.PutComputer(9, "00.ico");
    // Both passes use the same table, so the first one proves that the tiles were still face down
    // before the reveal.
    for (bool revealed : {false, true}) {
        SCOPED_TRACE(revealed ? "after the reveal" : "before the reveal");
        if (revealed) MatchEnd(s).RevealComputerHand();
        const Controls look = TablePresenter::Present(s);
        for (int k = 1; k <= 28; ++k) {
            SCOPED_TRACE(k);
            const bool held = k == 2 || k == 5 || k == 9;
            const ShortText face = revealed ? text::HandEntry(s.Computer.Hand[k]) : ShortText("back.ico");
            // The expected face comes from the hand itself. Empty slots must have neither picture
            // nor visibility in both passes, so the reveal may not turn up a slot without a tile.
            EXPECT_EQ(look.ComputerPicture(k), held ? face : ShortText());
            EXPECT_EQ(look.Visible(ControlId::PicC(k)), held);
        }
    }
    // Revealing alone tells the player nothing; the messages belong to the steps that end the
    // match.
    EXPECT_TRUE(t.view().messages.empty());
}

}  // namespace
}  // namespace dominoes
