// The Statistics window after a series of real games whose results the test hears itself, per
// version and skill, and after the next run; New, undo and hints; Reset; a damaged file.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <QTest>
#include <map>

#include "Game.h"
#include "GameStatistics.h"
#include "KeptTable.h"
#include "LegalPlay.h"
#include "MasterPlayer.h"
#include "PlayAdvice.h"
#include "PlayerFolders.h"
#include "SpotSelection.h"
#include "keep/StatisticsWindow.h"
#include "table/TableWindow.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

// What the test itself hears of the games: each end with the options in force.
class Results : public GameListener {
public:
    // Keeps a reference, so the game must outlive this listener. The options are read from it at
    // each event, not once here.
    explicit Results(const Game& game) : game_(game) {}
    // The sum and best cover won games only, so an average divides the sum by won, not by played.
    // Matches are counted apart from games.
    struct Tally {
        int played = 0, won = 0, lost = 0, best = 0, sum = 0, matches = 0;
    };
    // A game won by neither seat adds to played alone. A win by 160 to 40 adds 120 to the sum and
    // raises best to 120 if it was lower.
    void OnGameEnded(const GameEnded& e) override {
        Tally& t = tallies[Key()];
        ++t.played;
        ++games;
        if (e.winner == Seat::Player) {
            ++t.won;
            t.sum += e.playerTotal - e.computerTotal;
            t.best = std::max(t.best, e.playerTotal - e.computerTotal);
        } else if (e.winner == Seat::Computer) {
            ++t.lost;
        }
    }
    void OnMatchEnded(const MatchEnded& e) override {
        if (e.winner == Seat::Player) ++tallies[Key()].matches;
    }
    // Uses the window's own row numbers as keys, so ExpectShown can look up a tally directly by
    // row.
    int Key() const {
        const Options& o = game_.State().options;
        return StatisticsWindow::RowOf(o.version, o.skill);
    }
    std::map<int, Tally> tallies;
    // Counts ended games over all keys; PlayGames watches it to know when to stop.
    int games = 0;

private:
    const Game& game_;
};

// The results must already be listening to this driver's view, since the count grows only through
// OnGameEnded while moves are made. The target is relative: with 2 games heard and 1 asked for,
// play stops at 3. The limit on moves turns a game that never ends into a failure instead of a
// hang.
void PlayGames(TableDriver& d, const Results& results, int games) {
    const int until = results.games + games;
    for (int i = 0; i < 20000 && results.games < until; ++i) d.MakeMove();
    ASSERT_EQ(results.games, until);
}

void PlayUntilAMoveCanBeTakenBack(TableDriver& d) {
    // Makes no move if one can already be taken back. The limit ends the loop if that never
    // happens, and the assertion then reports it.
    for (int i = 0; i < 200 && !d.Engine().CanUndo(); ++i) d.MakeMove();
    ASSERT_TRUE(d.Engine().CanUndo());
}

// Goes through the menu action as a player would, then asks the keeper for the window. ExpectShown
// checks the result for null.
StatisticsWindow* Open(KeptTable& run) {
    run.Driver().Table()->StatisticsAction()->trigger();
    return run.Keeper().StatisticsShown();
}

// Checks every row, not just those with games, so a game counted under the wrong version or skill
// fails too. An empty map therefore means that the whole table must show no games.
void ExpectShown(StatisticsWindow* w, const std::map<int, Results::Tally>& tallies) {
    ASSERT_NE(w, nullptr);
    for (int row = 0; row < StatisticsWindow::kRows; ++row) {
        const auto found = tallies.find(row);
        const Results::Tally t = found == tallies.end() ? Results::Tally{} : found->second;
        SCOPED_TRACE(row);
        EXPECT_EQ(w->Cell(row, QStringLiteral("Played")), QString::number(t.played));
        EXPECT_EQ(w->Cell(row, QStringLiteral("Won")), QString::number(t.won));
        EXPECT_EQ(w->Cell(row, QStringLiteral("Lost")), QString::number(t.lost));
        EXPECT_EQ(w->Cell(row, QStringLiteral("Matches won")), QString::number(t.matches));
        // Without a game there is no share to work out, and a dash stands in its place. Two games
        // won of three give 100.0 * 2 / 3, shown as 66.7.
        EXPECT_EQ(w->Cell(row, QStringLiteral("Won %")),
                  t.played ? QString::number(100.0 * t.won / t.played, 'f', 1) : QStringLiteral("-"));
        EXPECT_EQ(w->Cell(row, QStringLiteral("Best margin")),
                  t.won ? QString::number(t.best) : QStringLiteral("-"));
        // The conversion to double keeps the fraction: margins of 120 and 95 give 215 / 2 = 107.5,
        // where whole numbers would give 107.
        EXPECT_EQ(w->Cell(row, QStringLiteral("Average margin")),
                  t.won ? QString::number(double(t.sum) / t.won, 'f', 1) : QStringLiteral("-"));
    }
}

TEST(StatisticsTest, TheWindowCountsEachVersionAndSkillAndKeepsThemForTheNextRun) {
    PlayerFolders folders;
    // Declared outside the block because the listener's tallies end with the first run, while the
    // second run is compared with them.
    std::map<int, Results::Tally> expected;
    {
        KeptTable run(21);
        TableDriver& d = run.Driver();
        Results results(d.Engine());
        d.View().AddListener(results);
        // Classic, Beginner: the first game with a move taken back, the second with a hint.
        PlayUntilAMoveCanBeTakenBack(d);
        d.Choose(Menu::mnuUndo);
        EXPECT_TRUE(run.Keeper().Stats().Numbers().RunningGameUsedUndo());
        PlayGames(d, results, 1);
        PlayUntilAMoveCanBeTakenBack(d);
        // The hint is noted directly with the statistics; how a hint shown at the table gets there
        // is tested separately below.
        run.Keeper().Stats().NoteHintUsed();
        PlayGames(d, results, 1);
        // A game left with New is not counted.
        for (int i = 0; i < 20; ++i) d.MakeMove();
        d.Choose(Menu::mnuNew);
        // End to End, Expert.
        d.Choose(Menu::mnuE2E);
        // Version and skill are both chosen before New, so the next game is played and counted
        // under both.
        d.Choose(Menu::mnuExpert);
        d.Choose(Menu::mnuNew);
        PlayGames(d, results, 1);
        expected = results.tallies;
        // Two keys for three games: both Classic, Beginner games share one, and the End to End,
        // Expert game has the other.
        ASSERT_EQ(expected.size(), 2u);

        StatisticsWindow* w = Open(run);
        ExpectShown(w, expected);
        EXPECT_EQ(w->Cell(0, QStringLiteral("With undo")), QStringLiteral("1"));
        EXPECT_EQ(w->Cell(0, QStringLiteral("With hints")), QStringLiteral("1"));
        // Rows run through the skills of one version before the next version starts. End to End is
        // at place 2 and Expert at place 1, counted from zero; the row is worked out here without
        // RowOf, and the Version and Skill cells below confirm it.
        const int endToEndExpert = 2 * GameStatistics::kSkills + 1;
        EXPECT_EQ(w->Cell(endToEndExpert, QStringLiteral("With undo")), QStringLiteral("0"));
        EXPECT_EQ(w->Cell(endToEndExpert, QStringLiteral("Version")), QStringLiteral("End to End"));
        EXPECT_EQ(w->Cell(endToEndExpert, QStringLiteral("Skill")), QStringLiteral("Expert"));
        d.View().AddListener(results);  // the listener list is the run's; nothing more is played
    }
    // Starts after the first run has ended and plays nothing, so its figures can come only from
    // what was kept.
    KeptTable next(22);
    ExpectShown(Open(next), expected);
}

// A table of more seats keeps tallies of its own: the window opens on the table in play, shows
// its games there and none of the two-player rows, and the chooser shows either.
TEST(StatisticsTest, TheWindowShowsTheTallyOfTheTableChosenFirstTheOneInPlay) {
    PlayerFolders folders;
    KeptTable run(23);
    TableDriver& d = run.Driver();
    Results results(d.Engine());
    d.View().AddListener(results);
    d.Engine().Click(Command::ChoosePlayers(Seating::Partners));
    d.Choose(Menu::mnuNew);
    // Stops here if the new seating did not take effect, since the checks below would then look at
    // the wrong table's tally.
    ASSERT_EQ(d.Engine().State().Players, Seating::Partners);
    PlayGames(d, results, 1);
    const int classicBeginner = StatisticsWindow::RowOf(Version::Classic, Skill::Beginner);
    const Results::Tally played = results.tallies[classicBeginner];
    StatisticsWindow* w = Open(run);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->TableShown(), Seating::Partners);
    EXPECT_EQ(w->Cell(classicBeginner, QStringLiteral("Played")), QStringLiteral("1"));
    EXPECT_EQ(w->Cell(classicBeginner, QStringLiteral("Won")), QString::number(played.won));
    // The entry is found by the seating stored with it, so the test does not depend on the order
    // or wording of the chooser.
    w->TableChoice()->setCurrentIndex(w->TableChoice()->findData(static_cast<int>(Seating::Two)));
    EXPECT_EQ(w->TableShown(), Seating::Two);
    // The game just played was at the partners' table, so every two-player row must still be
    // empty.
    ExpectShown(w, {});
    // The other direction: choosing the table in code must move the chooser as well.
    w->ShowTable(Seating::Partners);
    EXPECT_EQ(w->TableChoice()->currentData().toInt(), static_cast<int>(Seating::Partners));
    EXPECT_EQ(w->Cell(classicBeginner, QStringLiteral("Played")), QStringLiteral("1"));
    d.View().AddListener(results);
}

// Each play where the player had a choice is weighed against the Master's choice from the
// player's seat: the running game counts the plays made and those that were the Master's, a move
// taken back takes its play back, and the counts are there again in the next run.
TEST(StatisticsTest, ThePlayersPlaysAreWeighedAgainstTheMastersChoice) {
    PlayerFolders folders;
    GameStatistics::Plays expected;
    {
        KeptTable run(31);
        TableDriver& d = run.Driver();
        const ai::MasterPlayer master;
        // The plays are weighed off the window's thread: each counts once its weighing has come.
        const auto running = [&] {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !run.Keeper().Stats().Weighing(); }));
            return run.Keeper().Stats().Numbers().RunningGamePlays();
        };
        int weighed = 0;
        bool lastCanBeTakenBack = false;
        bool lastMatched = false;
        // Goes on past eight weighed plays until the latest one can be taken back, because the
        // undo after the loop needs such a play.
        for (int i = 0; i < 400 && (weighed < 8 || !lastCanBeTakenBack); ++i) {
            const std::vector<LegalPlay> plays = d.Engine().LegalPlaysOf(Seat::Player);
            // While picking, on an empty board or with fewer than two legal plays, nothing is to
            // be weighed, so the move must leave the counts as they were.
            if (d.Picking() || d.State().board.LaidCells().empty() || plays.size() < 2) {
                d.MakeMove();
                EXPECT_EQ(running(), expected) << "a move without a choice weighs nothing";
                continue;
            }
            // The advice is taken before the clicks, since the play changes the position it is
            // worked out from.
            const auto advice = ai::PlayAdvice::For(d.State(), Seat::Player, master);
            const auto best = std::max_element(advice.begin(), advice.end(),
                                               [](const auto& a, const auto& b) { return a.win < b.win; });
            // The Master's play and another in turn.
            const LegalPlay chosen = weighed % 2 == 0 ? best->play : (best == advice.begin() ? advice[1] : advice[0]).play;
            const auto cell = SpotSelection::CellChoosing(d.State().board, chosen.target);
            ASSERT_TRUE(cell.has_value());
            // A higher count after the play means a new table window was made, and the play is
            // then not used for the undo.
            const int tables = d.View().TableWindowsCreated();
            // A play takes two clicks: first a cell that selects the target, then the tile in its
            // slot.
            d.ClickCell(cell->column, cell->row);
            d.Click(ControlId::ImgP(chosen.slot));
            ++weighed;
            lastMatched = chosen == best->play;
            // The Master's play is chosen when the number already weighed is even, so eight plays
            // give 8 made and 4 matched.
            expected += GameStatistics::Plays{1, lastMatched ? 1u : 0u};
            EXPECT_EQ(running(), expected) << "play " << weighed;
            lastCanBeTakenBack = d.View().TableWindowsCreated() == tables && d.Engine().CanUndo();
        }
        ASSERT_GE(weighed, 8);
        EXPECT_GT(expected.matched, 0u);
        // Both kinds of play must have occurred; otherwise a counter that matched everything or
        // nothing could pass.
        EXPECT_LT(expected.matched, expected.made);
        ASSERT_TRUE(lastCanBeTakenBack);
        d.Choose(Menu::mnuUndo);
        expected.made -= 1;
        // Matched goes down only if the play taken back was the Master's: 9 made and 5 matched
        // become 8 and 4, but 10 and 5 become 9 and 5.
        expected.matched -= lastMatched ? 1 : 0;
        EXPECT_EQ(running(), expected) << "the play taken back no longer counts";
    }
    KeptTable next(32);
    EXPECT_EQ(next.Keeper().Stats().Numbers().RunningGamePlays(), expected) << "kept for the next run";
}

// A play is weighed off the window's thread; taken back before its weighing comes, it never
// counts.
TEST(StatisticsTest, APlayTakenBackBeforeItsWeighingComesNeverCounts) {
    PlayerFolders folders;
    KeptTable run(31);
    TableDriver& d = run.Driver();
    Statistics& stats = run.Keeper().Stats();
    d.PickHand();
    for (int i = 0; i < 200; ++i) {
        const std::vector<LegalPlay> plays = d.Engine().LegalPlaysOf(Seat::Player);
        // Stops at a position where the next play will be weighed: at least two legal plays and
        // tiles already laid.
        if (plays.size() >= 2 && !d.State().board.LaidCells().empty()) break;
        d.MakeMove();
    }
    ASSERT_GE(d.Engine().LegalPlaysOf(Seat::Player).size(), 2u);
    // Weighings of earlier plays must be in before the counts are noted, or one arriving later
    // would look like the play taken back.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stats.Weighing(); }));
    const GameStatistics::Plays before = stats.Numbers().RunningGamePlays();
    const int tables = d.View().TableWindowsCreated();
    // Any legal play will do, since the test asks whether it is counted at all, not whether it
    // matches the Master's.
    const LegalPlay play = d.Engine().LegalPlaysOf(Seat::Player).front();
    const auto cell = SpotSelection::CellChoosing(d.State().board, play.target);
    ASSERT_TRUE(cell.has_value());
    d.ClickCell(cell->column, cell->row);
    d.Click(ControlId::ImgP(play.slot));
    ASSERT_EQ(d.View().TableWindowsCreated(), tables) << "the play must stay in its match";
    // Without a weighing still under way here, the undo would test only the ordinary case of a
    // play already counted.
    ASSERT_TRUE(stats.Weighing());
    d.Choose(Menu::mnuUndo);
    // Waits for the weighing to finish before comparing, so that a late result would have had its
    // chance to be counted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stats.Weighing(); }));
    EXPECT_EQ(stats.Numbers().RunningGamePlays(), before);
}

// The coach's hint, shown once the plays are weighed, marks the running game as one with hints;
// the chances on the tiles do not.
TEST(StatisticsTest, TheCoachsHintMarksTheGameAndTheChancesDoNot) {
    PlayerFolders folders;
    KeptTable run(21);
    TableDriver& d = run.Driver();
    d.PickHand();
    while (d.Engine().LegalPlaysOf(Seat::Player).empty() && !d.Picking()) d.MakeMove();
    d.Table()->ShowChancesAction()->trigger();
    // The chances must be known before the flag is checked; earlier, it could be unset merely
    // because nothing had been worked out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.View().Advisor()->Known() != nullptr; }));
    EXPECT_FALSE(run.Keeper().Stats().Numbers().RunningGameUsedHint());
    ASSERT_TRUE(d.AskHint());
    ASSERT_TRUE(d.View().PlayHelper()->Hint().has_value());
    EXPECT_TRUE(run.Keeper().Stats().Numbers().RunningGameUsedHint());
}

TEST(StatisticsTest, ResetAsksFirstAndThenSetsEveryCountToZero) {
    PlayerFolders folders;
    KeptTable run(21);
    Results results(run.Driver().Engine());
    run.Driver().View().AddListener(results);
    PlayGames(run.Driver(), results, 1);
    StatisticsWindow* w = Open(run);
    ASSERT_NE(w, nullptr);
    int asked = 0;
    // Answers no to the first question and yes to the second, and counts how often it was asked.
    w->SetConfirm([&](QWidget*) { return ++asked == 2; });
    w->ResetButton()->click();
    EXPECT_EQ(w->Cell(0, QStringLiteral("Played")), QStringLiteral("1")) << "answered no";
    w->ResetButton()->click();
    // One question for each click, so neither reset went ahead unasked.
    EXPECT_EQ(asked, 2);
    ExpectShown(w, {});
    // A new run shows that the zeros were kept, not just displayed in the open window.
    KeptTable next(22);
    ExpectShown(Open(next), {});
}

TEST(StatisticsTest, TheMenuEntryFollowsRedoWithAnAccessKey) {
    PlayerFolders folders;
    KeptTable run(3);
    QMenu* game = run.Driver().Table()->menuBar()->findChild<QMenu*>(QStringLiteral("mnuGame"));
    ASSERT_NE(game, nullptr);
    const QList<QAction*> entries = game->actions();
    const auto redo = entries.indexOf(run.Driver().Table()->RedoAction());
    // A missing Redo gives -1, and the next check would then look at the first entry of the menu.
    ASSERT_GE(redo, 0);
    // For a place past the end, value() returns a null pointer, so the check fails without reading
    // outside the list.
    EXPECT_EQ(entries.value(redo + 1), run.Driver().Table()->StatisticsAction());
    EXPECT_EQ(run.Driver().Table()->StatisticsAction()->text(), QStringLiteral("&Statistics..."));
}

TEST(StatisticsTest, ADamagedFileIsSetAsideWithAMessageAndTheCountsStartAgain) {
    PlayerFolders folders;
    // The length is given because the data holds a zero byte: 12 letters, 2 bytes and 7 letters
    // make 21. Without it, the array would end after 13 bytes.
    const QByteArray damaged("DOMINOESSTAT\x01\x00garbage", 21);
    // Must be written before the run starts, as the statistics are read at the start.
    folders.WriteData(PlayerFiles::kStatistics, damaged);
    KeptTable run(3);
    const auto message = run.Driver().LastMessage();
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->text, QString::fromLatin1(SessionKeeper::kStatisticsNotRead));
    // The damaged bytes must survive unchanged under the new name.
    EXPECT_EQ(folders.ReadData(PlayerFiles::kStatistics + QStringLiteral(".bad")), damaged);
    ExpectShown(Open(run), {});
}

// The shares and margins are written as the language in force writes numbers: "66,7" in
// German, "66.7" in English.
TEST(StatisticsTest, NumbersAreWrittenAsTheLanguageWritesThem) {
    PlayerFolders folders;
    GameStatistics kept;
    // Two wins and one loss give the share 66.7, which needs a decimal sign and so shows the
    // difference between the languages.
    kept.GameEnded(Version::Classic, Skill::Beginner, GameEnded{Seat::Player, 160, 40});
    kept.GameEnded(Version::Classic, Skill::Beginner, GameEnded{Seat::Player, 155, 60});
    kept.GameEnded(Version::Classic, Skill::Beginner, GameEnded{Seat::Computer, 20, 151});
    const std::vector<std::uint8_t> bytes = kept.Encode();
    folders.WriteData(PlayerFiles::kStatistics,
                      QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    KeptTable run(3);
    // The heading is translated at the time of the call, because Cell looks for the column by the
    // heading shown; the German check below translates it again for that reason.
    const QString won = QCoreApplication::translate("StatisticsWindow", "Won %");
    EXPECT_EQ(Open(run)->Cell(0, won), QStringLiteral("66.7"));
    run.Driver().Table()->LanguageAction(QStringLiteral("de"))->trigger();
    EXPECT_EQ(Open(run)->Cell(0, QCoreApplication::translate("StatisticsWindow", "Won %")), QStringLiteral("66,7"));
    run.Driver().Table()->LanguageAction(QString())->trigger();
}

}  // namespace
}  // namespace dominoes
