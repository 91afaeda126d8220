// The table window's layout: the design in twips drawn at one scale that fits the window, and
// never smaller than the design size.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "pieces/PlayFieldView.h"
#include "table/TableGeometry.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"
#include "pieces/TilePictures.h"

namespace dominoes {
namespace {

struct WindowSize {
    int width;
    int height;
};

class LayoutTest : public ::testing::TestWithParam<WindowSize> {
protected:
    TilePictures pictures;
};

QRect Bounds(const TableSurface& surface) {
    QRect all;
    for (int id = 0; id < ControlId::kCount; ++id)
        all = all.united(surface.ControlWidget(id)->geometry());
    return all;
}

TEST_P(LayoutTest, OneScaleFitsTheWholeTableIntoTheWindow) {
    TableWindow window(pictures);
    window.resize(GetParam().width, GetParam().height);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TableSurface* surface = window.Surface();
    const double s = surface->Scale().PixelsPerTwip();
    const QSize extent = TableGeometry::ExtentTwips();
    const QSize area = surface->size();

    // The layout fills the window in one direction and fits it in the other.
    const double fit =
        std::min(double(area.width()) / extent.width(), double(area.height()) / extent.height());
    EXPECT_NEAR(s, std::max(fit, 1.0 / 15.0), 1e-9);
    const QRect bounds = Bounds(*surface);
    EXPECT_LE(bounds.right(), area.width());
    EXPECT_LE(bounds.bottom(), area.height());

    // Every control keeps its design proportions and its place relative to the others.
    for (int id = 0; id < ControlId::kCount; ++id) {
        const QRect twips = TableGeometry::Twips(id);
        const QRect shown = surface->ControlWidget(id)->geometry();
        EXPECT_NEAR(shown.width(), twips.width() * s, 1.0) << ControlId::Name(id);
        EXPECT_NEAR(shown.height(), twips.height() * s, 1.0) << ControlId::Name(id);
        EXPECT_NEAR(shown.x() - bounds.x(), (twips.x() - 120) * s, 1.0) << ControlId::Name(id);
        EXPECT_NEAR(shown.y() - bounds.y(), (twips.y() - 120) * s, 1.0) << ControlId::Name(id);
    }
    // The play field's cells scale with the rest.
    EXPECT_NEAR(surface->PlayField()->CellWidth(), 480 * s, 1e-9);
    EXPECT_NEAR(surface->PlayField()->CellHeight(), 475 * s, 1e-9);
    // So do the fonts: 8.25 points are 165 twips.
    const int fontPixels = surface->Label(Control::lblC)->font().pixelSize();
    EXPECT_LE(fontPixels, std::lround(165 * s));
    EXPECT_GE(fontPixels, std::lround(165 * s * 0.7));
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutTest,
                         ::testing::Values(WindowSize{800, 600}, WindowSize{1920, 1080},
                                           WindowSize{1280, 1024}, WindowSize{3840, 2160},
                                           WindowSize{1000, 2000}));

TEST(LayoutFloorTest, ASmallWindowKeepsTheDesignSizeAndScrolls) {
    TilePictures pictures;
    TableWindow window(pictures);
    window.resize(320, 240);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TableSurface* surface = window.Surface();
    EXPECT_DOUBLE_EQ(surface->Scale().PixelsPerTwip(), 1.0 / 15.0);
    // 480 twips are 32 pixels at the design size.
    EXPECT_EQ(surface->ControlWidget(ControlId::PicD(1))->width(), 32);
    auto* scroller = qobject_cast<QScrollArea*>(window.centralWidget());
    ASSERT_NE(scroller, nullptr);
    EXPECT_GT(scroller->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace dominoes
