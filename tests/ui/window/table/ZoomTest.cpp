// Tile size and contrast: the zoom steps on top of the size that fits the window, the play
// field that grows and scrolls inside a table that stays on screen, without controls running
// into each other, and high-contrast tiles and marks; both options stay with every new table
// window.
#include <gtest/gtest.h>

#include <map>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>

#include "pieces/FieldMarks.h"
#include "Game.h"
#include "keep/GameKeeper.h"
#include "KeptTable.h"
#include "KeyDriver.h"
#include "Overlaps.h"
#include "pieces/PictureBox.h"
#include "pieces/PlayFieldView.h"
#include "PlayerFolders.h"
#include "TableDriver.h"
#include "TableState.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "pieces/TilePictures.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

constexpr std::uint32_t kSeed = 7;

QScrollArea* Scroller(const TableDriver& d) {
    return qobject_cast<QScrollArea*>(d.Table()->centralWidget());
}

void OnFullHdScreen(TableDriver& d) {
    d.Table()->resize(1920, 1080);
    QCoreApplication::processEvents();
}

// The field's cells take the whole zoom, unless that would leave fewer than three whole rows or
// columns in view: then they are as large as three allow.
void ExpectZoomedCells(PlayFieldView* field, double fitted, int percent) {
    const double zoomed = 480 * fitted * percent / 100.0;
    // The room inside the frame and the scroll bars (the viewport's size, also while the field
    // is hidden and its viewport not yet laid out).
    const int bar = field->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, field);
    const QSize room = field->contentsRect().size() - QSize(bar, bar);
    const bool threeFit = room.height() / (zoomed * 475 / 480) >= 3 && room.width() / zoomed >= 3;
    if (threeFit) {
        EXPECT_NEAR(field->CellWidth(), zoomed, 1e-6) << percent;
    } else {
        EXPECT_LT(field->CellWidth(), zoomed) << percent;
        EXPECT_GT(field->CellWidth(), zoomed * 0.7) << percent;
        EXPECT_EQ(static_cast<int>(room.height() / field->CellHeight()), 2 + 1) << percent;
    }
    EXPECT_GE(room.width() / field->CellWidth(), 3.0);
    EXPECT_GE(room.height() / field->CellHeight(), 3.0);
}

struct ZoomCase {
    QSize window;
    int percent;
};

class ZoomLayoutTest : public ::testing::TestWithParam<ZoomCase> {};

// Whether a widget lies wholly in the part of the table the window shows.
bool InSight(QScrollArea* scroller, QWidget* widget) {
    const QRect seen(widget->mapTo(scroller->viewport(), QPoint(0, 0)), widget->size());
    return scroller->viewport()->rect().contains(seen);
}

TEST_P(ZoomLayoutTest, NothingOverlapsAndOnlyThePlayFieldScrolls) {
    const auto [window, percent] = GetParam();
    TableDriver d(kSeed);
    // The documented zoom, with the field not fitted to the layout.
    d.View().Options().Change(&WindowChoices::fitLayout, false);
    d.Table()->resize(window);
    QCoreApplication::processEvents();
    const double fitted = d.Surface()->Scale().PixelsPerTwip();
    d.View().Options().Change(&WindowChoices::zoom, percent);
    QCoreApplication::processEvents();
    // A zoom out shrinks the whole table; a zoom in enlarges the play field's cells alone.
    EXPECT_NEAR(d.Surface()->Scale().PixelsPerTwip(), fitted * std::min(percent, 100) / 100.0, 1e-9);
    EXPECT_TRUE(Overlaps(d).isEmpty()) << "picking: " << Overlaps(d).join(", ").toStdString();

    d.PickHand();
    for (int draws = 0; draws < 8; ++draws) d.Click(Control::picDrawPile);
    ASSERT_TRUE(d.PlayAnyTile());
    EXPECT_TRUE(Overlaps(d).isEmpty()) << "mid-match: " << Overlaps(d).join(", ").toStdString();
    ExpectZoomedCells(d.Grid(), fitted, percent);

    // The table itself never scrolls: the hand, the field, the scores and the bone yard are on
    // screen together.
    QScrollArea* scroller = Scroller(d);
    EXPECT_EQ(scroller->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(scroller->verticalScrollBar()->maximum(), 0);
    PlayFieldView* field = d.Grid();
    EXPECT_TRUE(InSight(scroller, field));
    for (const int id : {ControlId::Of(Control::picDrawPile), ControlId::Of(Control::lblYTS),
                         ControlId::Of(Control::lblCTS)}) {
        EXPECT_TRUE(InSight(scroller, d.Widget(id))) << ControlId::Name(id);
    }
    for (int k = 1; k <= 28; ++k) {
        if (d.Shown(ControlId::ImgP(k))) {
            EXPECT_TRUE(InSight(scroller, d.Widget(ControlId::ImgP(k)))) << "hand tile " << k;
        }
    }
    // The play field's cursor, walked far to the right and down, stays in sight inside the
    // field, which scrolls to it.
    KeyDriver keys(d);
    ASSERT_TRUE(keys.TabTo(KeyboardPlay::Area::Field));
    for (int step = 0; step < 12; ++step) {
        keys.Press(Qt::Key_Right);
        keys.Press(Qt::Key_Down);
    }
    EXPECT_TRUE(field->CellInView(field->KeyCursor())) << percent;
    // The wheel scrolls the field, not the table.
    const int firstRow = field->FirstVisibleRow();
    QWheelEvent wheel(QPointF(20, 20), field->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(field->viewport(), &wheel);
    EXPECT_LT(field->FirstVisibleRow(), firstRow);
    EXPECT_EQ(scroller->verticalScrollBar()->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    WindowAndPercent, ZoomLayoutTest,
    ::testing::Values(ZoomCase{QSize(1366, 768), 75}, ZoomCase{QSize(1366, 768), 100},
                      ZoomCase{QSize(1366, 768), 300}, ZoomCase{QSize(1920, 1080), 75},
                      ZoomCase{QSize(1920, 1080), 300}),
    [](const ::testing::TestParamInfo<ZoomCase>& param) {
        return std::to_string(param.param.window.width()) + "x" +
               std::to_string(param.param.window.height()) + "at" +
               std::to_string(param.param.percent);
    });

// The last place of the hand shown.
int Reach(const TableDriver& d) {
    int reach = 0;
    for (int k = 1; k <= 28; ++k) {
        if (d.Shown(ControlId::ImgP(k))) reach = k;
    }
    return reach;
}

// A zoom in grows the hand as well as the cells, in every style, as far as its row and the band
// below the field allow, without running into anything; a hand that takes a second row keeps
// its size.
TEST(ZoomOptionTest, AZoomInGrowsTheHandAsFarAsItsRowAllows) {
    for (const QSize window : {QSize(1366, 768), QSize(1920, 1080)}) {
        for (const TableStyle style : {TableStyle::Classic, TableStyle::Felt}) {
            SCOPED_TRACE(::testing::Message() << window.width() << " " << static_cast<int>(style));
            TableDriver d(kSeed);
            d.View().Options().Change(&WindowChoices::style, style);
            d.Table()->resize(window);
            QCoreApplication::processEvents();
            d.PickHand();
            const int plain = d.Widget(ControlId::ImgP(1))->height();
            d.View().Options().Change(&WindowChoices::zoom, 200);
            QCoreApplication::processEvents();
            const int grown = d.Widget(ControlId::ImgP(1))->height();
            EXPECT_GE(grown, plain * 3 / 2);
            EXPECT_LE(grown, plain * 2 + 1);
            EXPECT_TRUE(Overlaps(d).isEmpty()) << Overlaps(d).join(", ").toStdString();
            QScrollArea* scroller = Scroller(d);
            for (int k = 1; k <= Reach(d); ++k) {
                if (d.Shown(ControlId::ImgP(k))) {
                    EXPECT_TRUE(InSight(scroller, d.Widget(ControlId::ImgP(k)))) << "hand tile " << k;
                }
            }
            EXPECT_TRUE(InSight(scroller, d.Widget(ControlId::Of(Control::lblP))));
            // Drawn past twelve places, the hand takes its second row at its own size.
            for (int draws = 0; draws < 28 && Reach(d) <= 12 && d.Shown(ControlId::Of(Control::picDrawPile));
                 ++draws) {
                d.Click(Control::picDrawPile);
            }
            if (Reach(d) > 12) {
                EXPECT_EQ(d.Widget(ControlId::ImgP(1))->height(), plain);
                EXPECT_TRUE(Overlaps(d).isEmpty()) << Overlaps(d).join(", ").toStdString();
            }
        }
    }
}

// The bone yard and the scores grow with a zoom in too, as far as their column allows (the
// scores end above the foot of the table), without touching the play field, the computer's
// tiles or one another; at 100 % they are back where the documented table has them.
TEST(ZoomOptionTest, AZoomInGrowsTheBoneYardAndTheScoresInTheirColumn) {
    const std::initializer_list<Control> side = {Control::picDrawPile, Control::lblDrawPile, Control::lblLeft,
                                                 Control::lblMatch,    Control::lblCompMS,   Control::lblCMS,
                                                 Control::lblTotal,    Control::lblYourTS,   Control::lblYTS};
    for (const QSize window : {QSize(1366, 768), QSize(1920, 1080)}) {
        for (const TableStyle style : {TableStyle::Classic, TableStyle::Felt}) {
            SCOPED_TRACE(::testing::Message() << window.width() << " " << static_cast<int>(style));
            TableDriver d(kSeed);
            d.View().Options().Change(&WindowChoices::style, style);
            d.Table()->resize(window);
            QCoreApplication::processEvents();
            d.PickHand();
            std::map<Control, QRect> plain;
            for (const Control c : side) plain[c] = d.Widget(ControlId::Of(c))->geometry();
            const int plainFont = d.Widget(ControlId::Of(Control::lblYTS))->font().pixelSize();
            d.View().Options().Change(&WindowChoices::zoom, 200);
            QCoreApplication::processEvents();
            const QRect pile = d.Widget(ControlId::Of(Control::picDrawPile))->geometry();
            EXPECT_GE(pile.height(), plain[Control::picDrawPile].height() * 11 / 10);
            EXPECT_LE(pile.height(), plain[Control::picDrawPile].height() * 6 / 5);
            EXPECT_GT(d.Widget(ControlId::Of(Control::lblYTS))->font().pixelSize(), plainFont);
            EXPECT_TRUE(Overlaps(d).isEmpty()) << Overlaps(d).join(", ").toStdString();
            const QRect surface = d.Surface()->rect();
            for (const Control c : side) {
                const QRect grown = d.Widget(ControlId::Of(c))->geometry();
                EXPECT_TRUE(surface.contains(grown)) << ControlId::Name(ControlId::Of(c));
                EXPECT_GE(grown.bottom(), plain[c].bottom()) << ControlId::Name(ControlId::Of(c));
            }
            d.View().Options().Change(&WindowChoices::zoom, 100);
            QCoreApplication::processEvents();
            for (const Control c : side) {
                EXPECT_EQ(d.Widget(ControlId::Of(c))->geometry(), plain[c]) << ControlId::Name(ControlId::Of(c));
            }
        }
    }
}

TEST(ZoomOptionTest, TheZoomKeysStepThroughTheSizesAndTheSizeSurvivesANewDeal) {
    TableDriver d(kSeed);
    // The documented zoom, with the field not fitted to the layout.
    d.View().Options().Change(&WindowChoices::fitLayout, false);
    OnFullHdScreen(d);
    KeyDriver keys(d);
    QSignalSpy changed(&d.View(), &WindowView::windowOptionsChanged);
    const double fitted = d.Surface()->Scale().PixelsPerTwip();
    const int tile = d.Widget(ControlId::PicD(1))->width();
    struct Step {
        int key;
        int percent;
    };
    const Step steps[] = {{Qt::Key_Plus, 125},  {Qt::Key_Plus, 150}, {Qt::Key_Minus, 125},
                          {Qt::Key_0, 100},     {Qt::Key_Minus, 75}, {Qt::Key_Minus, 75},
                          {Qt::Key_Equal, 100}, {Qt::Key_Plus, 125}};
    int presses = 0;
    for (const Step& step : steps) {
        keys.Press(step.key, Qt::ControlModifier);
        ++presses;
        EXPECT_EQ(d.View().Options().Choices().zoom, step.percent) << "step " << presses;
        ExpectZoomedCells(d.Grid(), fitted, step.percent);
        // The rest of the table shrinks with a zoom out and stays fitted with a zoom in.
        EXPECT_NEAR(d.Widget(ControlId::PicD(1))->width(), tile * std::min(step.percent, 100) / 100.0,
                    1.5);
    }
    for (int i = 0; i < 10; ++i) keys.Press(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(d.View().Options().Choices().zoom, 300);
    EXPECT_EQ(changed.count(), presses + 10);

    keys.Press(Qt::Key_F2);
    ASSERT_EQ(d.View().TableWindowsCreated(), 2);
    OnFullHdScreen(d);
    EXPECT_EQ(d.View().Options().Choices().zoom, 300);
    EXPECT_EQ(d.Table()->ZoomPercent(), 300);
    ExpectZoomedCells(d.Grid(), d.Surface()->Scale().PixelsPerTwip(), 300);
}

TEST(ZoomOptionTest, TheControlWithTheFocusStaysInSightAfterAZoom) {
    TableDriver d(kSeed);
    OnFullHdScreen(d);
    KeyDriver keys(d);
    keys.PickHand();
    ASSERT_TRUE(keys.TabTo(KeyboardPlay::Area::Hand));
    keys.Press(Qt::Key_End);
    QWidget* tile = keys.Focus();
    for (int i = 0; i < 6; ++i) keys.Press(Qt::Key_Plus, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_EQ(d.View().Options().Choices().zoom, 300);
    QScrollArea* scroller = Scroller(d);
    const QRect seen(tile->mapTo(scroller->viewport(), QPoint(0, 0)), tile->size());
    EXPECT_TRUE(scroller->viewport()->rect().contains(seen))
        << seen.x() << "," << seen.y() << " in " << scroller->viewport()->width() << "x"
        << scroller->viewport()->height();
}

// In a window too small for the design size, the table keeps the design size and scrolls; the
// zoom still enlarges the field's cells from there.
TEST(ZoomOptionTest, ASmallWindowZoomsFromTheDesignSize) {
    TableDriver d(kSeed);
    // The documented zoom, with the field not fitted to the layout.
    d.View().Options().Change(&WindowChoices::fitLayout, false);
    d.Table()->resize(400, 300);
    QCoreApplication::processEvents();
    ASSERT_DOUBLE_EQ(d.Surface()->Scale().PixelsPerTwip(), 1.0 / 15.0);
    EXPECT_GT(Scroller(d)->verticalScrollBar()->maximum(), 0);
    d.View().Options().Change(&WindowChoices::zoom, 150);
    EXPECT_DOUBLE_EQ(d.Surface()->Scale().PixelsPerTwip(), 1.0 / 15.0);
    EXPECT_DOUBLE_EQ(d.Grid()->CellWidth(), 480 * 1.5 / 15.0);
    d.View().Options().Change(&WindowChoices::zoom, 75);
    EXPECT_DOUBLE_EQ(d.Surface()->Scale().PixelsPerTwip(), 1.0 / 15.0);
    EXPECT_DOUBLE_EQ(d.Grid()->CellWidth(), 480 / 15.0);
}

// At the largest zoom the field shows only a few cells: after a restart, and after a zoom, the
// last tiles laid are brought back into sight, however the field was scrolled.
TEST(ZoomOptionTest, TheLastMovesComeIntoSightAfterARestartAndAfterAZoom) {
    PlayerFolders folders;
    FieldMarks before;
    {
        KeptTable run(7);
        TableDriver& d = run.Driver();
        for (int i = 0; i < 8; ++i) d.Table()->ViewAction("mnuZoomIn")->trigger();
        ASSERT_TRUE(d.PlayUntilTheComputerHasLaid());
        before = d.Grid()->Marks();
    }
    KeptTable again(8);
    TableDriver& d = again.Driver();
    ASSERT_EQ(again.Started(), GameKeeper::Start::Resumed);
    ASSERT_EQ(d.View().Options().Choices().zoom, 300);
    d.Table()->resize(1366, 768);
    QCoreApplication::processEvents();
    PlayFieldView* field = d.Grid();
    EXPECT_TRUE(field->CellInView(*before.computerLast)) << "after the restart";

    field->ScrollTo(0, 0);
    ASSERT_FALSE(field->CellInView(*before.computerLast));
    d.View().Options().Change(&WindowChoices::zoom, 250);
    QCoreApplication::processEvents();
    EXPECT_TRUE(field->CellInView(*before.computerLast)) << "after a zoom";
}

// The pixels of a widget that are not grey: black, white and the greys between have equal
// channels, any tint does not.
int Tinted(QWidget* widget) {
    const QImage shot = widget->grab().toImage();
    int tinted = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            tinted += std::max({std::abs(c.red() - c.green()), std::abs(c.green() - c.blue()),
                                std::abs(c.red() - c.blue())}) > 8;
        }
    }
    return tinted;
}

TEST(HighContrastTest, TilesTurnBlackOnWhiteAndStaySoInTheNextTable) {
    TableDriver d(kSeed);
    d.PickHand();
    int slot = 1;
    while (!d.Shown(ControlId::ImgP(slot))) ++slot;
    EXPECT_GT(Tinted(d.Widget(ControlId::ImgP(slot))), 0) << "the standard tiles are ivory";
    QSignalSpy changed(&d.View(), &WindowView::windowOptionsChanged);
    d.Table()->ViewAction("mnuHighContrast")->trigger();
    EXPECT_TRUE(d.View().Options().Choices().highContrast);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(d.Table()->ViewAction("mnuHighContrast")->isChecked());
    EXPECT_EQ(Tinted(d.Widget(ControlId::ImgP(slot))), 0);
    EXPECT_EQ(Tinted(d.Widget(ControlId::Of(Control::picDrawPile))), 0);

    d.Choose(Menu::mnuNew);
    ASSERT_EQ(d.View().TableWindowsCreated(), 2);
    EXPECT_TRUE(d.Table()->ViewAction("mnuHighContrast")->isChecked());
    EXPECT_EQ(Tinted(d.Widget(ControlId::PicD(1))), 0) << "the face-down tiles too";

    d.Table()->ViewAction("mnuHighContrast")->trigger();
    EXPECT_FALSE(d.View().Options().Choices().highContrast);
    EXPECT_GT(Tinted(d.Widget(ControlId::PicD(1))), 0);
}

// The pixels that are dark in `after` and were not in `before`: the ink a mark adds.
int DarkAdded(const QImage& before, const QImage& after) {
    int added = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            added += after.pixelColor(x, y).lightness() < 90 && before.pixelColor(x, y).lightness() >= 90;
        }
    }
    return added;
}

// How many pixels a mark darkens on a tile, in the standard look and in high contrast.
int MarkInk(bool highContrast, PictureBox::Mark mark) {
    TilePictures pictures;
    pictures.SetHighContrast(highContrast);
    PictureBox box(pictures, PictureBox::Content::Named);
    box.SetHighContrast(highContrast);
    box.SetPicture(TilePicture::Of(Face{6, 4, false}));
    box.resize(60, 80);
    const QImage plain = box.grab().toImage();
    box.SetMark(mark);
    return DarkAdded(plain, box.grab().toImage());
}

TEST(HighContrastTest, MarksAreDrawnHeavierInHighContrast) {
    for (const PictureBox::Mark mark : {PictureBox::Mark::Playable, PictureBox::Mark::Raised}) {
        EXPECT_GT(MarkInk(true, mark), MarkInk(false, mark) * 3 / 2) << static_cast<int>(mark);
    }
    // On the play field, at a size where a tile is seen well: the frame of the computer's last
    // tile.
    TableDriver d(kSeed);
    d.View().Options().Change(&WindowChoices::zoom, 300);
    d.PickHand();
    for (int moves = 0; moves < 20 && !d.Grid()->Marks().computerLast; ++moves) d.MakeMove();
    ASSERT_TRUE(d.Grid()->Marks().computerLast.has_value());
    auto frameInk = [&] {
        const FieldMarks marks = d.Grid()->Marks();
        const QImage with = d.Grid()->viewport()->grab().toImage();
        d.Grid()->SetMarks(FieldMarks{});
        const QImage without = d.Grid()->viewport()->grab().toImage();
        d.Grid()->SetMarks(marks);
        return DarkAdded(without, with);
    };
    const int standard = frameInk();
    d.View().Options().Change(&WindowChoices::highContrast, true);
    EXPECT_GT(frameInk(), standard * 3 / 2);
}

}  // namespace
}  // namespace dominoes
