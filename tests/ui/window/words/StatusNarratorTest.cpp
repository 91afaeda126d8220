// The status line as a player reads it: every event of a click told before any message box of
// that click shows (the computer's winning tile, who won the match and by how much), and after
// a restart the table described as it stands, with the frames on the last moves back.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QLocale>

#include "words/EngineText.h"
#include "pieces/FieldMarks.h"
#include "KeptTable.h"
#include "pieces/PictureBox.h"
#include "pieces/PlayFieldView.h"
#include "play/PlayHelp.h"
#include "PlayerFolders.h"
#include "table/TableWindow.h"
#include "words/Translations.h"
#include "play/WindowView.h"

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

// The tiles a row of hand pictures shows, as the status line names them ("6-4, 2-2 and 1-0"),
// and their pips.
std::pair<QString, int> HeldBy(const TableDriver& d, int (*id)(int)) {
    QStringList tiles;
    int pips = 0;
    for (int k = 1; k <= 28; ++k) {
        const auto* box = qobject_cast<const PictureBox*>(d.Widget(id(k)));
        if (box == nullptr || box->isHidden()) continue;
        const QString name = Named(box->Picture());
        EXPECT_NE(name, QStringLiteral("back.ico")) << "slot " << k << " still face down";
        if (name.size() < 2) continue;
        tiles << QStringLiteral("%1-%2").arg(name[0]).arg(name[1]);
        pips += name[0].digitValue() + name[1].digitValue();
    }
    return {QLocale(QLocale::English).createSeparatedList(tiles), pips};
}

// Behind every box of a match end the computer's remaining tiles lie face up, and the status line
// says what each side still held, with its pips; the side that went out is not named.
TEST(StatusNarratorTest, AtAMatchEndTheLineSaysWhatEachSideHeldAndTheComputersTilesLieFaceUp) {
    int ends = 0;
    int blocked = 0;
    // Nine tiles each leave few in the bone yard, so matches come to be blocked as well.
    for (std::uint32_t seed = 1; seed <= 40 && (ends < 6 || blocked < 2); ++seed) {
        SCOPED_TRACE(seed);
        TableDriver d(seed);
        d.Choose(Menu::mnu9Doms);
        d.WhileBoxUp([&](const ShownMessage& box) {
            const bool blockedBox = box.title == EngineText::Of(TextId::TitleBlockedMatchOver);
            if (box.title != EngineText::Of(TextId::TitleMatchOver) && !blockedBox) return;
            ++ends;
            blocked += blockedBox;
            // The table behind a blocked match's box, both hands in sight, for the eye.
            if (blockedBox && blocked == 1) {
                d.Table()->showNormal();
                d.Table()->resize(1366, 768);
                QTest::qWait(50);
                QDir().mkpath(QStringLiteral("test-output"));
                EXPECT_TRUE(d.Table()->grab().save(QStringLiteral("test-output/table_match_end_1366x768.png")));
            }
            const QString status = Status(d);
            EXPECT_FALSE(status.contains(Words("Your turn."))) << status.toStdString();
            const auto [computer, computerPips] = HeldBy(d, ControlId::PicC);
            const auto [player, playerPips] = HeldBy(d, ControlId::ImgP);
            if (computer.isEmpty()) {
                EXPECT_FALSE(status.contains(QStringLiteral("Computer held"))) << status.toStdString();
            } else {
                EXPECT_TRUE(status.contains(QStringLiteral("Computer held %1 (%2 pip").arg(computer).arg(computerPips)))
                    << status.toStdString();
            }
            if (player.isEmpty()) {
                EXPECT_FALSE(status.contains(QStringLiteral("You held"))) << status.toStdString();
            } else {
                EXPECT_TRUE(status.contains(QStringLiteral("You held %1 (%2 pip").arg(player).arg(playerPips)))
                    << status.toStdString();
            }
        });
        for (int i = 0; i < 300; ++i) d.MakeMove();
        EXPECT_FALSE(Status(d).contains(QStringLiteral(" held "))) << "once the next match is dealt";
    }
    EXPECT_GE(ends, 6);
    EXPECT_GE(blocked, 2) << "too few blocked matches in these games";
}

// Taken up after a restart, the table is described as it stands (the computer's last tile and
// "Your turn.", never the picking prompt of a new deal), the frames on the last moves are where
// A tile laid, as the status line names it: its pips high first, and the side of the tile it
// went against, that one by its pips as it lies ("6-4 to the right of 4-1").
QString Placed(const TableState& state, Board::Cell cell) {
    const Face face = *state.board.FaceAt(cell.column, cell.row);
    const QString tile = QStringLiteral("%1-%2").arg(face.Of().High()).arg(face.Of().Low());
    const LaidTile* laid = Ledger::At(state.OpenEnds, cell.column, cell.row);
    if (laid == nullptr || !laid->against) return tile;
    const Board::Cell at = *laid->against;
    const Face under = *state.board.FaceAt(at.column, at.row);
    const QString side = cell.column > at.column   ? QStringLiteral("to the right of")
                         : cell.column < at.column ? QStringLiteral("to the left of")
                         : cell.row < at.row       ? QStringLiteral("above")
                                                   : QStringLiteral("below");
    return QStringLiteral("%1 %2 %3-%4").arg(tile, side).arg(under.first).arg(under.second);
}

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
    EXPECT_EQ(Status(d), Words("Computer laid %1.").arg(Placed(d.State(), *before.computerLast)) + QLatin1Char(' ') +
                             Words("Your turn."));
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
        // Told beside the tile it went against.
        (void)laid;
        const QString expected = QStringLiteral("You laid %1.").arg(Placed(d.State(), mine));
        EXPECT_TRUE(Status(d).startsWith(expected)) << Status(d).toStdString() << " / " << expected.toStdString();
        ++plays;
    }
    EXPECT_EQ(plays, 3);
}

// In Big Six the player's points are told as the computer's are: a play that counts says so
// with its points, and the tile the player opens a match with is named, with its points if any.
TEST(StatusNarratorTest, ThePlayersCountAndOpeningAreToldAsTheComputersAre) {
    TableDriver d(11);
    d.Choose(Menu::mnuBigSix);
    int counted = 0;
    int openings = 0;
    for (int i = 0; i < 600 && (counted < 2 || openings < 1); ++i) {
        if (d.Picking()) {
            d.PickHand();
            continue;
        }
        const TableState before = d.State();
        const int tables = d.View().TableWindowsCreated();
        if (before.GamePhase == Phase::PlayerOpensNext) {
            int slot = 1;
            while (!d.Shown(ControlId::ImgP(slot))) ++slot;
            const Tile tile = *before.Player.Hand[static_cast<std::size_t>(slot)];
            d.Click(ControlId::ImgP(slot));
            const int points = d.State().Player.CountPoints - before.Player.CountPoints;
            const QString expected =
                points > 0 ? QStringLiteral("You opened with %1-%2 and score %3.").arg(tile.High()).arg(tile.Low()).arg(points)
                           : QStringLiteral("You opened with %1-%2.").arg(tile.High()).arg(tile.Low());
            EXPECT_TRUE(Status(d).startsWith(expected)) << Status(d).toStdString() << " / " << expected.toStdString();
            ++openings;
            continue;
        }
        if (!d.PlayAnyTile()) {
            d.MakeMove();
            continue;
        }
        if (d.View().TableWindowsCreated() != tables) continue;
        const Board::Cell mine = d.State().board.LaidCells()[before.board.LaidCells().size()];
        const int points = d.State().Player.CountPoints - before.Player.CountPoints;
        if (points <= 0) continue;
        const QString expected = QStringLiteral("You laid %1 and score %2.").arg(Placed(d.State(), mine)).arg(points);
        EXPECT_TRUE(Status(d).startsWith(expected)) << Status(d).toStdString() << " / " << expected.toStdString();
        ++counted;
    }
    EXPECT_GE(counted, 2);
    EXPECT_GE(openings, 1);
}

}  // namespace
}  // namespace dominoes
