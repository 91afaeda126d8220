// The table window at start-up and while the player picks a hand.
#include <gtest/gtest.h>

#include <QLabel>

#include "Game.h"
#include "TileText.h"
#include "shell/InterstitialWindow.h"
#include "pieces/PictureBox.h"
#include "pieces/PlayFieldView.h"
#include "TableDriver.h"
#include "TableState.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

// Drives the table window through the picking of a hand: the opening layout, each pick, the change
// to the play field, and a switch to seven tiles halfway. Each test builds its own TableDriver
// from the same seed, clicks through it and reads the widgets back. What the widgets show is held
// against the game state, both directly and through Differences(), whose list has to be empty.
constexpr std::uint32_t kSeed = 7;

QString Joined(const QStringList& list) {
    return list.join(QLatin1Char('\n'));
}

// Needs the 28 ids from firstId on to be consecutive. isHidden() is true only for a widget hidden
// itself, so one whose parent is not on screen still counts as shown.
int ShownWidgets(const TableDriver& d, int firstId) {
    int n = 0;
    for (int k = 0; k < 28; ++k) n += d.Widget(firstId + k)->isHidden() ? 0 : 1;
    return n;
}

TEST(PickingTest, TableOpensWithTwoRowsOfFourteenFaceDownTilesAndThePrompt) {
    TableDriver d(kSeed);
    ASSERT_NE(d.Table(), nullptr);
    EXPECT_TRUE(d.Table()->isVisible());
    EXPECT_FALSE(d.View().Interstitial()->isVisible());
    EXPECT_EQ(d.Table()->windowTitle(), QStringLiteral("Dominoes"));
    EXPECT_TRUE(d.Differences().isEmpty()) << Joined(d.Differences()).toStdString();

    EXPECT_EQ(ShownWidgets(d, ControlId::kFirstPicD), 28);
    EXPECT_EQ(ShownWidgets(d, ControlId::kFirstImgP), 0);
    EXPECT_EQ(ShownWidgets(d, ControlId::kFirstPicC), 0);
    const int top = d.Widget(ControlId::PicD(1))->y();
    const int left = d.Widget(ControlId::PicD(1))->x();
    // Fourteen tiles have thirteen gaps. The step stays fractional while widgets sit on whole
    // pixels, hence the tolerance of one pixel below: with tile 1 at x 10 and tile 14 at 530 the
    // step is 40, and tile 3 belongs at 90.
    const double step = (d.Widget(ControlId::PicD(14))->x() - left) / 13.0;
    EXPECT_GE(step, d.Widget(ControlId::PicD(1))->width() - 1);
    for (int k = 1; k <= 14; ++k) {
        QWidget* upper = d.Widget(ControlId::PicD(k));
        QWidget* lower = d.Widget(ControlId::PicD(k + 14));
        EXPECT_EQ(upper->y(), top) << k;
        // The rows may touch but not overlap: an upper tile at y 100 and 60 high ends at 159, so
        // the lower one may start at 160.
        EXPECT_GT(lower->y(), upper->y() + upper->height() - 1) << k;
        EXPECT_EQ(lower->x(), upper->x()) << k;
        EXPECT_NEAR(upper->x() - left, (k - 1) * step, 1.0) << k;
    }

    QLabel* prompt = d.Surface()->Label(Control::lblPick5);
    EXPECT_FALSE(prompt->isHidden());
    EXPECT_EQ(prompt->text(), QString::fromLatin1(kPrompt5.data()));
    EXPECT_FALSE(d.Surface()->Label(Control::lblC)->isHidden());
    EXPECT_FALSE(d.Surface()->Label(Control::lblP)->isHidden());
    for (Control hidden : {Control::grdPlayField, Control::picDrawPile, Control::lblDrawPile,
                           Control::lblLeft, Control::cmdPass, Control::lblMatch, Control::lblCMS,
                           Control::lblTotal, Control::lblYTS}) {
        EXPECT_TRUE(d.Widget(ControlId::Of(hidden))->isHidden())
            << ControlId::Name(ControlId::Of(hidden));
    }
}

TEST(PickingTest, EachPickShowsThePlayersTileFaceUpAndTheComputersFaceDown) {
    TableDriver d(kSeed);
    // Stops at four because the fifth pick ends the picking and hides the remaining face-down
    // tiles.
    for (int pick = 1; pick <= 4; ++pick) {
        int k = 1;
        while (!d.Shown(ControlId::PicD(k))) ++k;
        // Read before the click, while the tile still lies face down at index k, the same number
        // as its widget.
        const QString tile = QString::fromLatin1(text::TileName(d.State().FaceDownTiles[k]).view());
        const int faceDownBefore = ShownWidgets(d, ControlId::kFirstPicD);

        d.Click(ControlId::PicD(k));

        EXPECT_TRUE(d.Widget(ControlId::PicD(k))->isHidden()) << pick;
        // One tile goes to the player and one to the computer, so the count runs 28, 26, 24, 22,
        // 20.
        EXPECT_EQ(ShownWidgets(d, ControlId::kFirstPicD), faceDownBefore - 2) << pick;
        EXPECT_FALSE(d.Widget(ControlId::ImgP(pick))->isHidden()) << pick;
        EXPECT_EQ(Named(d.Picture(ControlId::ImgP(pick))->Picture()), tile) << pick;
        EXPECT_FALSE(d.Widget(ControlId::PicC(pick))->isHidden()) << pick;
        EXPECT_EQ(Named(d.Picture(ControlId::PicC(pick))->Picture()).toLower(),
                  QStringLiteral("back.ico"));
        EXPECT_TRUE(d.Differences().isEmpty()) << Joined(d.Differences()).toStdString();
    }
    EXPECT_TRUE(d.Messages().empty());
}

TEST(PickingTest, TheLastPickOpensTheMatchOnTheScrolledPlayField) {
    TableDriver d(kSeed);
    // PickHand() returns the number of picks it made itself, not the size of the hand.
    EXPECT_EQ(d.PickHand(), 5);
    ASSERT_FALSE(d.Messages().empty());
    EXPECT_EQ(ShownWidgets(d, ControlId::kFirstPicD), 0);

    PlayFieldView* grid = d.Grid();
    EXPECT_FALSE(grid->isHidden());
    EXPECT_EQ(grid->FirstVisibleRow(), 25);
    EXPECT_EQ(grid->FirstVisibleColumn(), 19);
    // Cell (28, 28) is three rows and nine columns in from the first visible cell, and it has to
    // hold a tile and lie wholly within the viewport.
    EXPECT_FALSE(Named(grid->FaceAt(28, 28)).isEmpty());
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->CellRect(28, 28)));
    // A cell is as wide as a face-down tile: both are 480 twips.
    EXPECT_NEAR(grid->CellWidth(), d.Widget(ControlId::PicD(1))->width(), 1.0);
    // The ratio is about 0.9896, and the tolerance is tight enough that a square cell, at 1.0,
    // fails.
    EXPECT_NEAR(grid->CellHeight() / grid->CellWidth(), 475.0 / 480.0, 0.01);
    EXPECT_FALSE(d.Widget(ControlId::Of(Control::picDrawPile))->isHidden());
    EXPECT_TRUE(d.Differences().isEmpty()) << Joined(d.Differences()).toStdString();
    for (const ShownMessage& m : d.Messages()) {
        EXPECT_TRUE(m.noIcon && m.okOnly && m.tableUpToDate) << m.title.toStdString();
    }
}

TEST(PickingTest, ChoosingSevenWhilePickingRewritesThePromptAndPicksOnToSeven) {
    TableDriver d(kSeed);
    d.PickOne();
    d.PickOne();
    d.Choose(Menu::mnu7Doms);
    EXPECT_EQ(d.Surface()->Label(Control::lblPick5)->text(), QString::fromLatin1(kPrompt7.data()));
    EXPECT_TRUE(d.Messages().empty());
    // The two picks made before the change still count: 2 + 5 = 7.
    EXPECT_EQ(d.PickHand(), 5);
    EXPECT_EQ(ShownWidgets(d, ControlId::kFirstPicD), 0);
    EXPECT_TRUE(d.Differences().isEmpty()) << Joined(d.Differences()).toStdString();
}

}  // namespace
}  // namespace dominoes
