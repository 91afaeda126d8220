// What the table window shows, worked out from where the deal stands.
#include "TablePresenter.h"

#include <gtest/gtest.h>

#include <functional>

#include "TestTable.h"
#include "TextCatalogue.h"
#include "TileText.h"
#include "GameClicks.h"

namespace dominoes {
namespace {

using testing::TestTable;

// Puts a table into a chosen state and checks the controls that TablePresenter::Present works out
// from it: what is visible, the captions and the tile pictures. Apart from the picking test, which
// clicks a real tile, the tests clear the table with ClearForPlay and set the state fields by
// hand. Present is called after the changes, and its result is what gets examined.
std::string Caption(const Controls& c, dominoes::Caption caption) {
    return TextCatalogue::Render(c.CaptionText(caption));
}

TEST(TablePresenterTest, WhilePickingOnlyTheTilesNotYetTakenLieFaceDown) {
    TestTable t(4);
    ClickFaceDownTile(t.game(), 3);  // the computer takes one more at random
    const TableState& s = t.state();
    const Controls look = TablePresenter::Present(s);
    int faceDown = 0;
    for (int k = 1; k <= 28; ++k) {
        SCOPED_TRACE(k);
        // Places count from 1 to 28, and an empty one means its tile was taken. The expected
        // visibility comes from the state because the computer's pick is random.
        const bool inBoneYard = s.BoneYard[static_cast<std::size_t>(k)].has_value();
        EXPECT_EQ(look.Visible(ControlId::PicD(k)), inBoneYard);
        faceDown += inBoneYard ? 1 : 0;
    }
    // One pick by the player and one by the computer leave 28 - 2 = 26.
    EXPECT_EQ(faceDown, 26);
    EXPECT_FALSE(look.Visible(ControlId::PicD(3)));
    for (Control hidden : {Control::picDrawPile, Control::lblDrawPile, Control::cmdPass,
                           Control::grdPlayField, Control::lblLeft, Control::lblMatch}) {
        EXPECT_FALSE(look.Visible(hidden)) << ControlId::Name(ControlId::Of(hidden));
    }
    for (Control shown : {Control::lblC, Control::lblP, Control::lblPick5}) {
        EXPECT_TRUE(look.Visible(shown)) << ControlId::Name(ControlId::Of(shown));
    }
    EXPECT_EQ(Caption(look, Caption::lblPick5), "Select 5 Dominoes by Clicking the Mouse on a Domino");
    // The player's pick shows face up in the first slot, the computer's face down.
    EXPECT_EQ(look.PlayerPicture(1), TilePicture::Of(s.FaceDownTiles[3]));
    EXPECT_EQ(look.ComputerPicture(1), TilePicture::Back());
    // The play field is still hidden, so there is no cell to scroll to.
    EXPECT_FALSE(look.FirstVisible());
}

TEST(TablePresenterTest, TheBoneYardAndThePassButtonShareTheirPlaceAfterPicking) {
    const struct Case {
        // Picking overrides the count: with ten tiles left neither control shows. Afterwards any
        // tile left shows the draw pile with its label, and none left shows the pass button
        // instead.
        const char* name;
        bool picking;
        int tilesLeft;
        bool boneYard;
        bool pass;
    } cases[] = {
        {"picking", true, 10, false, false},
        {"tiles left", false, 3, true, false},
        {"the last tile drawn", false, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTable t;
        t.ClearForPlay();
        TableState& s = t.state();
        // Fills places 1 to tilesLeft from the face-down tiles at the same places; a count of 0
        // leaves the bone yard as ClearForPlay made it.
        for (int j = 1; j <= c.tilesLeft; ++j) s.BoneYard[static_cast<std::size_t>(j)] = s.FaceDownTiles[static_cast<std::size_t>(j)];
        s.Picking = c.picking;
        const Controls look = TablePresenter::Present(s);
        EXPECT_EQ(look.Visible(Control::picDrawPile), c.boneYard);
        EXPECT_EQ(look.Visible(Control::lblDrawPile), c.boneYard);
        EXPECT_EQ(look.Visible(Control::cmdPass), c.pass);
    }
}

TEST(TablePresenterTest, TheBoneYardCountReadsAsItWasLastPutUp) {
    const struct Case {
        // The number comes from the bone yard, and the form decides only the spacing around it, so
        // seven tiles can read three ways. Unwritten gives an empty caption even with ten tiles
        // there.
        CountForm form;
        int tilesLeft;
        const char* caption;
    } cases[] = {
        {CountForm::Unwritten, 10, ""},
        {CountForm::Plain, 12, "12 Left"},
        {CountForm::Plain, 7, "7 Left"},  // as the opening puts it up
        {CountForm::AfterPlayerDraw, 7, " 7  Left"},
        {CountForm::AfterComputerDraw, 7, "7  Left"},
        {CountForm::AfterComputerDraw, 0, "0  Left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        TestTable t;
        t.ClearForPlay();
        TableState& s = t.state();
        for (int j = 1; j <= c.tilesLeft; ++j) s.BoneYard[static_cast<std::size_t>(j)] = s.FaceDownTiles[static_cast<std::size_t>(j)];
        s.CountSpacing = c.form;
        EXPECT_EQ(Caption(TablePresenter::Present(s), Caption::lblLeft), c.caption);
    }
}

TEST(TablePresenterTest, TheScorePanelShowsTheCountPointsThenTheMatchResult) {
    const struct Case {
        const char* name;
        std::function<void(TableState&)> arrange;
        bool shown;
        std::vector<std::string> captions;  // lblCMS, lblYMS, lblCTS, lblYTS
    } cases[] = {
        {"before the opening", [](TableState&) {}, false, {"", "", "", ""}},
        {"during the match", [](TableState& s) { s.ScoresShown = true; }, true, {"15", "10", "30", "45"}},
        {"at the match's end",
         [](TableState& s) {
             s.ScoresShown = true;
             s.MatchScored = true;
         },
         true, {"20", "0", "30", "45"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestTable t;
        t.ClearForPlay();
        TableState& s = t.state();
        // The values differ so that a mixed-up caption is noticed. During the match the first two
        // captions are the count points, 15 and 10; once MatchScored is set they become the match
        // scores, 20 and 0. The totals 30 and 45 stay the same. The player's match score is not
        // set here, hence the 0.
        s.Computer.CountPoints = 15;
        s.Player.CountPoints = 10;
        s.Computer.MatchScore = 20;
        s.Computer.TotalScore = 30;
        s.Player.TotalScore = 45;
        c.arrange(s);
        const Controls look = TablePresenter::Present(s);
        // The labels follow ScoresShown alone: MatchScored changes the figures but not what is
        // visible.
        for (Control label : {Control::lblMatch, Control::lblCMS, Control::lblTotal, Control::lblYTS}) {
            EXPECT_EQ(look.Visible(label), c.shown) << ControlId::Name(ControlId::Of(label));
        }
        EXPECT_EQ((std::vector<std::string>{Caption(look, Caption::lblCMS), Caption(look, Caption::lblYMS),
                                            Caption(look, Caption::lblCTS), Caption(look, Caption::lblYTS)}),
                  c.captions);
    }
}

TEST(TablePresenterTest, TheFieldIsScrolledToTheCentreOnceSetUp) {
    TestTable t;
    t.ClearForPlay();
    t.state().FieldShown = false;
    EXPECT_FALSE(TablePresenter::Present(t.state()).Visible(Control::grdPlayField));
    // A hidden field has no first visible cell, so the scroll position appears only together with
    // the field.
    EXPECT_FALSE(TablePresenter::Present(t.state()).FirstVisible());
    t.state().FieldShown = true;
    const Controls look = TablePresenter::Present(t.state());
    EXPECT_TRUE(look.Visible(Control::grdPlayField));
    // This must stop the test on failure, because the next line dereferences the optional.
    ASSERT_TRUE(look.FirstVisible());
    EXPECT_EQ(*look.FirstVisible(), (Board::Cell{TablePresenter::kFirstColumn, TablePresenter::kFirstRow}));
    // The centre cell is in the first rows and columns shown.
    EXPECT_LT(TablePresenter::kFirstRow, Board::kCentre);
    EXPECT_LT(TablePresenter::kFirstColumn, Board::kCentre);
}

}  // namespace
}  // namespace dominoes
