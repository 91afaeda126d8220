// Adaptive Skill in the window: checked from the Options menu and kept with the options; after
// two matches won in a row the status line says the computer moves up and the check mark moves,
// the statistics count both matches under the skill they were played at and move the rating
// against it, and the Statistics window shows the rating.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

#include "Game.h"
#include "GameStatistics.h"
#include "KeptTable.h"
#include "PlayerFolders.h"
#include "TileTexts.h"
#include "keep/StatisticsWindow.h"
#include "play/WindowView.h"
#include "table/TableWindow.h"

namespace dominoes {
namespace {

// A match the player wins with one play, laid by hand on the table as it stands: the double six
// in the centre, the player's 6-5 beside it, the computer's 1-0 and 2-0.
void WinAMatch(TableDriver& d) {
    TableState& s = d.Engine().Arrange();
    for (auto& entry : s.BoneYard) entry.reset();
    s.Picking = false;
    s.Prompt.reset();
    s.FieldShown = true;
    s.GamePhase = Phase::Playing;
    s.Player.Hand.fill(std::nullopt);
    s.Computer.Hand.fill(std::nullopt);
    s.Player.Hand[1] = T("65.ico");
    s.Computer.Hand[1] = T("10.ico");
    s.Computer.Hand[2] = T("20.ico");
    const LaidTile laid = R("6682828");
    s.OpenEnds[1] = laid;
    s.board.MoveTo(laid.cell.column, laid.cell.row);
    s.board.Lay(laid.face);
    s.board.ResetCursor();
    s.History = MoveHistory::StartingAt(1);
    d.View().Refresh();
    d.ClickCell(27, 28);
    d.Click(ControlId::ImgP(1));
}

TEST(AdaptiveSkillKeptTest, TwoWinsMoveTheComputerUpAndCountUnderTheSkillPlayed) {
    PlayerFolders folders;
    {
        KeptTable run(41);
        TableDriver& d = run.Driver();
        d.Choose(Menu::mnuAdaptive);
        EXPECT_TRUE(d.Table()->MenuAction(Menu::mnuAdaptive)->isChecked());
        EXPECT_EQ(d.Table()->TableLabel()->text(), QStringLiteral("Classic · Beginner, adaptive · 5 dominoes"));
        WinAMatch(d);
        EXPECT_TRUE(d.Table()->MenuAction(Menu::mnuBeginner)->isChecked()) << "one win moves nothing";
        WinAMatch(d);
        EXPECT_TRUE(d.Table()->MenuAction(Menu::mnuExpert)->isChecked());
        EXPECT_TRUE(d.Table()->StatusLabel()->text().contains(
            QStringLiteral("Two matches won in a row: the computer moves up to Expert.")))
            << d.Table()->StatusLabel()->text().toStdString();

        const GameStatistics& numbers = run.Keeper().Stats().Numbers();
        EXPECT_EQ(numbers.Of(Version::Classic, Skill::Beginner).matchesWon, 2u) << "both played against Beginner";
        EXPECT_EQ(numbers.Of(Version::Classic, Skill::Expert).matchesWon, 0u);
        const GameStatistics::Rating expected =
            GameStatistics::Rated(GameStatistics::Rated({}, Skill::Beginner, 1.0), Skill::Beginner, 1.0);
        EXPECT_EQ(numbers.RatingOf(Version::Classic), expected);

        d.Table()->StatisticsAction()->trigger();
        StatisticsWindow* w = run.Keeper().StatisticsShown();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->Ratings()->text().contains(
            QStringLiteral("Classic %1 (2 matches)").arg(std::lround(expected.Value()))))
            << w->Ratings()->text().toStdString();
        EXPECT_EQ(w->Cell(StatisticsWindow::RowOf(Version::Classic, Skill::Beginner), QStringLiteral("Matches won")),
                  QStringLiteral("2"));
        w->close();
    }
    // The mark and the skill it moved to come back with the options.
    KeptTable next(42, false);
    EXPECT_TRUE(next.Driver().State().options.adaptive);
    EXPECT_EQ(next.Driver().State().options.skill, Skill::Expert);
}

}  // namespace
}  // namespace dominoes
