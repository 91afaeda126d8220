// Playing through the table window: the two-click play, refusals, drawing, passing and whole
// matches, each click checked against the model.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "Game.h"
#include "TileText.h"
#include "pieces/PictureBox.h"
#include "pieces/PlayFieldView.h"
#include "TableDriver.h"
#include "TableState.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

// Plays through the table window as a user would and checks after the clicks that window and game
// state agree. The fixture starts each test with a picked hand and a tile already on the board.
// Tests take counts, pictures or the number of messages before a click and compare them
// afterwards, because a refusal shows as a new message with hand and board unchanged. The last
// test drops the fixture and plays on across match ends, where the window is replaced.
constexpr std::uint32_t kSeed = 7;

std::string Joined(const QStringList& list) {
    return list.join(QLatin1Char('\n')).toStdString();
}

// Goes through all 28 slots instead of stopping at the first hidden one, since the shown tiles
// need not be side by side.
int ShownHand(const TableDriver& d) {
    int n = 0;
    for (int k = 1; k <= 28; ++k) n += d.Widget(ControlId::ImgP(k))->isHidden() ? 0 : 1;
    return n;
}

// Hidden slots are included, so the list has 28 entries and slot k is at index k - 1.
QStringList HandPictures(const TableDriver& d) {
    QStringList pictures;
    for (int k = 1; k <= 28; ++k) pictures << Named(d.Picture(ControlId::ImgP(k))->Picture());
    return pictures;
}

class PlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        d.PickHand();
        ASSERT_FALSE(d.Picking());
        // The tests below need a laid tile: front() on an empty list of cells would be undefined.
        ASSERT_FALSE(d.State().board.LaidCells().empty());
    }
    TableDriver d{kSeed};
};

TEST_F(PlayTest, ACellThenAHandTileLaysTheTileAndTheComputerAnswers) {
    const std::size_t laidBefore = d.State().board.LaidCells().size();
    const int handBefore = ShownHand(d);
    ASSERT_TRUE(d.PlayAnyTile());
    EXPECT_EQ(ShownHand(d), handBefore - 1);
    // The hand shrinks by exactly one, but the board may gain one tile or two, depending on
    // whether the computer could answer with a tile.
    EXPECT_GE(d.State().board.LaidCells().size(), laidBefore + 1);
    // Every laid tile is on the play field, the computer's answer included.
    for (const Board::Cell& cell : d.State().board.LaidCells()) {
        EXPECT_FALSE(Named(d.Grid()->FaceAt(cell.column, cell.row)).isEmpty());
    }
    EXPECT_TRUE(d.Differences().isEmpty()) << Joined(d.Differences());
}

TEST_F(PlayTest, ATakenCellIsRefusedWithAMessage) {
    // The first laid cell is certain to be occupied, whatever was played since.
    const Board::Cell centre = d.State().board.LaidCells().front();
    const std::size_t messages = d.Messages().size();
    d.ClickCell(centre.column, centre.row);
    // A fatal check, because the lines after it dereference the last message.
    ASSERT_EQ(d.Messages().size(), messages + 1);
    EXPECT_EQ(d.LastMessage()->title, QStringLiteral("Illegal Move"));
    EXPECT_EQ(d.LastMessage()->text, QStringLiteral("Try another location!"));
    EXPECT_TRUE(d.LastMessage()->noIcon && d.LastMessage()->okOnly);
    EXPECT_TRUE(d.Differences().isEmpty()) << Joined(d.Differences());
}

TEST_F(PlayTest, AHandTileBeforeACellOnlyReminds) {
    int k = 1;
    while (!d.Shown(ControlId::ImgP(k))) ++k;
    const QStringList hand = HandPictures(d);
    const std::size_t laid = d.State().board.LaidCells().size();
    d.Click(ControlId::ImgP(k));
    ASSERT_TRUE(d.LastMessage().has_value());
    EXPECT_EQ(d.LastMessage()->title, QStringLiteral("Reminder"));
    EXPECT_EQ(d.LastMessage()->text, QStringLiteral("Click on the area first, then the domino."));
    EXPECT_EQ(HandPictures(d), hand);
    EXPECT_EQ(d.State().board.LaidCells().size(), laid);
    EXPECT_TRUE(d.Differences().isEmpty()) << Joined(d.Differences());
}

TEST_F(PlayTest, ATileThatDoesNotFitStaysInTheHand) {
    bool refused = false;
    // Tiles are tried cell by cell; a tile that is laid changes the table, so the cells are
    // looked at again.
    for (int round = 0; round < 10 && !refused; ++round) {
        bool laid = false;
        // The open cells are fetched once for this loop and describe the board as it was then, so
        // a laid tile makes the rest of the list out of date.
        for (const Board::Cell& cell : d.OpenCells()) {
            for (int k = 1; k <= 28 && !laid && !refused; ++k) {
                if (!d.Shown(ControlId::ImgP(k))) continue;
                // The cell is chosen anew for each tile, because a hand tile counts only after a
                // cell has been clicked.
                d.ClickCell(cell.column, cell.row);
                const QStringList hand = HandPictures(d);
                const std::size_t cells = d.State().board.LaidCells().size();
                // Counted after the cell click, so a message caused by that click is not mistaken
                // for the refusal of the tile.
                const std::size_t messages = d.Messages().size();
                d.Click(ControlId::ImgP(k));
                // No new message is taken to mean the tile was laid, which calls for a new look at
                // the cells.
                if (d.Messages().size() == messages) {
                    laid = true;
                    break;
                }
                refused = true;
                EXPECT_EQ(d.LastMessage()->title, QStringLiteral("Domino Can't Be Played"));
                EXPECT_EQ(
                    d.LastMessage()->text,
                    QStringLiteral("Select a domino that can be played or go to the Draw Pile."));
                EXPECT_FALSE(d.Widget(ControlId::ImgP(k))->isHidden());
                EXPECT_EQ(HandPictures(d), hand);
                EXPECT_EQ(d.State().board.LaidCells().size(), cells);
                EXPECT_TRUE(d.Differences().isEmpty()) << Joined(d.Differences());
            }
            if (laid || refused) break;
        }
        // With nothing laid the board is unchanged, and another round would only repeat the same
        // attempts.
        if (!laid) break;
    }
    EXPECT_TRUE(refused) << "no refused tile found for this deal";
}

TEST_F(PlayTest, DrawingPutsTheTileInTheFirstFreeSlotAndCountsDown) {
    QLabel* left = d.Surface()->Label(Control::lblLeft);
    const QString countBefore = left->text();
    const int handBefore = ShownHand(d);
    d.Click(Control::picDrawPile);
    EXPECT_EQ(ShownHand(d), handBefore + 1);
    int k = 1;
    // The bound is tested first, which keeps the index within the 28 entries. If the drawn tile is
    // not found, k ends at 29.
    while (k <= 28 && HandPictures(d)[k - 1] != QString::fromLatin1(text::Of(*d.State().DrawnTile).view()))
        ++k;
    // Has to be fatal, as there is no hand slot 29 to ask for in the next check.
    ASSERT_LE(k, 28) << "the drawn tile is not shown in the hand";
    EXPECT_FALSE(d.Widget(ControlId::ImgP(k))->isHidden());
    EXPECT_NE(left->text(), countBefore);
    EXPECT_TRUE(d.Differences().isEmpty()) << Joined(d.Differences());
}

TEST_F(PlayTest, DrawingTheLastTileBringsOutThePassButton) {
    // The guard ends the loop even if the pile never disappears. The check after it then reports
    // the failure instead of the test hanging.
    for (int guard = 0; guard < 28 && d.Shown(ControlId::Of(Control::picDrawPile)); ++guard) {
        d.Click(Control::picDrawPile);
        EXPECT_TRUE(d.Differences().isEmpty()) << Joined(d.Differences());
    }
    EXPECT_TRUE(d.Widget(ControlId::Of(Control::picDrawPile))->isHidden());
    EXPECT_TRUE(d.Widget(ControlId::Of(Control::lblLeft))->isHidden());
    auto* pass = qobject_cast<QPushButton*>(d.Widget(ControlId::Of(Control::cmdPass)));
    // qobject_cast gives null if the widget is not a push button, so this comes before the first
    // use.
    ASSERT_NE(pass, nullptr);
    EXPECT_FALSE(pass->isHidden());
    // Qt reads the ampersand as the mark of the shortcut letter, so the button shows "Pass" with P
    // as its key.
    EXPECT_EQ(pass->text(), QStringLiteral("&Pass"));
    ASSERT_TRUE(d.LastMessage().has_value());
    EXPECT_EQ(d.LastMessage()->title, QStringLiteral("Draw Pile Is Empty"));

    const std::size_t laid = d.State().board.LaidCells().size();
    d.Click(Control::cmdPass);
    // The computer moved: it laid a tile or passed in turn.
    EXPECT_TRUE(d.State().board.LaidCells().size() > laid || d.State().Computer.Passed);
    EXPECT_TRUE(d.Differences().isEmpty()) << Joined(d.Differences());
}

// Whole matches: every match end rebuilds the table window inside the click that ended it.
TEST(PlayMatchesTest, MatchesPlayedThroughTheWindowStayInStepWithTheModel) {
    TableDriver d(kSeed);
    int moves = 0;
    // The limit of 600 moves stops a game that gets nowhere, and the window count checked after
    // the loop tells that case from a finished run.
    while (d.View().TableWindowsCreated() < 3 && moves < 600) {
        d.MakeMove();
        ++moves;
        // Fatal, so the run ends at the first move where window and state part, with its number in
        // the message.
        ASSERT_TRUE(d.Differences().isEmpty()) << "after move " << moves << ":\n"
                                               << Joined(d.Differences());
        ASSERT_TRUE(d.Table()->isVisible());
    }
    EXPECT_GE(d.View().TableWindowsCreated(), 3);
    bool matchOver = false;
    for (const ShownMessage& m : d.Messages()) {
        // One such message anywhere in the run is enough, while the three checks below apply to
        // each message shown.
        matchOver = matchOver || m.title == QStringLiteral("Match Is Over");
        EXPECT_TRUE(m.noIcon) << m.title.toStdString();
        EXPECT_TRUE(m.okOnly) << m.title.toStdString();
        EXPECT_TRUE(m.tableUpToDate) << m.title.toStdString();
    }
    EXPECT_TRUE(matchOver);
}

}  // namespace
}  // namespace dominoes
