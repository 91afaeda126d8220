// The status line as a player reads it: every event of a click told before any message box of
// that click shows (the computer's winning tile, who won the match and by how much), and after
// a restart the table described as it stands, with the frames on the last moves back.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>

#include "EngineText.h"
#include "FieldMarks.h"
#include "KeptTable.h"
#include "PlayFieldView.h"
#include "PlayHelp.h"
#include "PlayerFolders.h"
#include "TableWindow.h"
#include "Translations.h"
#include "WindowView.h"

namespace dominoes {
namespace {

QString Status(const TableDriver& d) { return d.Table()->StatusLabel()->text(); }

QString Words(const char* text) { return QCoreApplication::translate("StatusNarrator", text); }

// While each box of a match end is up, the status line already says how the match ended, by
// name and points, and asks nothing of the player; the line after the click keeps saying it.
TEST(StatusNarratorTest, EveryMatchEndIsToldWithItsWinnerAndPointsBeforeItsBoxes) {
    PlayerFolders folders;
    KeptTable run(11);
    TableDriver& d = run.Driver();
    int matchBoxes = 0;
    std::vector<QString> atBoxes;
    d.WhileBoxUp([&](const ShownMessage& box) {
        if (box.title != EngineText::Of(TextId::TitleMatchOver)) return;
        ++matchBoxes;
        const QString status = Status(d);
        atBoxes.push_back(status);
        const bool told = status.contains(QStringLiteral("You won the match and score ")) ||
                          status.contains(QStringLiteral("Computer won the match and scores "));
        EXPECT_TRUE(told) << status.toStdString();
        EXPECT_FALSE(status.contains(Words("Your turn."))) << status.toStdString();
    });
    for (int i = 0; i < 1500 && matchBoxes < 4; ++i) d.MakeMove();
    ASSERT_GE(matchBoxes, 4);
    EXPECT_TRUE(Status(d).contains(QStringLiteral(" the match and score")) ||
                Status(d).contains(QStringLiteral("Pick your dominoes face down.")))
        << Status(d).toStdString();
}

// The computer's tile that ends a match is named while the box is up, not only after OK.
TEST(StatusNarratorTest, TheComputersWinningTileIsNamedWhileTheBoxIsUp) {
    for (const std::uint32_t seed : {3u, 5u, 8u, 13u}) {
        SCOPED_TRACE(seed);
        TableDriver d(seed);
        bool seen = false;
        d.WhileBoxUp([&](const ShownMessage& box) {
            const QString status = Status(d);
            if (box.title != EngineText::Of(TextId::TitleMatchOver) ||
                !status.contains(QStringLiteral("Computer won the match"))) {
                return;
            }
            if (!status.contains(QStringLiteral("Computer laid ")) &&
                !status.contains(QStringLiteral("Computer drew "))) {
                return;  // a blocked match: the computer's last move was in an earlier click
            }
            seen = true;
            EXPECT_TRUE(status.indexOf(QStringLiteral("laid ")) <
                        status.indexOf(QStringLiteral("won the match")))
                << status.toStdString();
        });
        for (int i = 0; i < 1500 && !seen; ++i) d.MakeMove();
        if (seen) return;
    }
    FAIL() << "the computer never went out in these games";
}

// Taken up after a restart, the table is described as it stands (the computer's last tile and
// "Your turn.", never the picking prompt of a new deal), the frames on the last moves are where
// they were, and the first language switch says nothing of a move taken back.
TEST(StatusNarratorTest, AfterARestartTheTableIsDescribedAsItStandsWithItsFrames) {
    PlayerFolders folders;
    FieldMarks before;
    {
        KeptTable run(7);
        TableDriver& d = run.Driver();
        ASSERT_TRUE(d.PlayUntilTheComputerHasLaid());
        before = d.Grid()->Marks();
    }
    KeptTable again(8);
    TableDriver& d = again.Driver();
    ASSERT_EQ(again.Started(), GameKeeper::Start::Resumed);
    const Face last = *d.State().board.FaceAt(before.computerLast->column, before.computerLast->row);
    const QString tile = QStringLiteral("%1-%2").arg(last.Of().High()).arg(last.Of().Low());
    EXPECT_EQ(Status(d), Words("Computer laid %1.").arg(tile) + QLatin1Char(' ') + Words("Your turn."));
    EXPECT_EQ(d.Grid()->Marks().computerLast, before.computerLast);
    EXPECT_EQ(d.Grid()->Marks().playerLast, before.playerLast);

    d.Table()->LanguageAction(QStringLiteral("fr"))->trigger();
    EXPECT_FALSE(Status(d).contains(Words("Move taken back."))) << Status(d).toStdString();
    EXPECT_TRUE(Status(d).endsWith(Words("Your turn."))) << Status(d).toStdString();
    EXPECT_EQ(d.Grid()->Marks().computerLast, before.computerLast) << "a new table window keeps them";
    d.Table()->LanguageAction(QString())->trigger();
}

// Each pick names the tile it took, and each play of the player says where its tile went, by
// the cell names the play field reads out: a reader's user hears both.
TEST(StatusNarratorTest, APickNamesItsTileAndAPlaySaysWhereItsTileWent) {
    TableDriver d(7);
    const auto words = [](const Tile& t) { return QStringLiteral("%1-%2").arg(t.High()).arg(t.Low()); };
    d.PickOne();
    ASSERT_TRUE(d.State().Player.Hand[1].has_value());
    EXPECT_TRUE(Status(d).startsWith(QStringLiteral("You took %1.").arg(words(*d.State().Player.Hand[1]))))
        << Status(d).toStdString();
    d.PickHand();
    int plays = 0;
    for (int i = 0; i < 60 && plays < 3; ++i) {
        const std::vector<Board::Cell> before = d.State().board.LaidCells();
        const int tables = d.View().TableWindowsCreated();
        if (!d.PlayAnyTile()) {
            d.MakeMove();
            continue;
        }
        if (d.View().TableWindowsCreated() != tables) continue;
        const Board::Cell mine = d.State().board.LaidCells()[before.size()];
        const Face laid = *d.State().board.FaceAt(mine.column, mine.row);
        const QString expected = QStringLiteral("You laid %1 at column %2, row %3.")
                                     .arg(words(laid.Of()))
                                     .arg(mine.column)
                                     .arg(mine.row);
        EXPECT_TRUE(Status(d).startsWith(expected)) << Status(d).toStdString() << " / " << expected.toStdString();
        ++plays;
    }
    EXPECT_EQ(plays, 3);
}

}  // namespace
}  // namespace dominoes
