// The play field fitted to the layout (View, Fit Layout, on by default): whole games at
// 1366 x 768 keep every laid tile wholly in view after every click; the opening looks as the
// documented table does; a zoom out shows more of the layout rather than a smaller table; and
// dragging the field pans it without choosing a cell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "TableDriver.h"
#include "TableState.h"
#include "Versions.h"
#include "pieces/PlayFieldView.h"
#include "play/WindowView.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"

namespace dominoes {
namespace {

// A table at 1366 x 768, in a version, the computer's moves not animated.
void Prepare(TableDriver& d, Version version) {
    // The version is chosen before the new game, so the game dealt is of that version. The window
    // leaves any maximized state and the events are run before it is resized, so that the change
    // of state does not come after the size and undo it.
    d.Choose(Versions::Of(version).menu);
    d.Choose(Menu::mnuNew);
    d.Table()->showNormal();
    QApplication::processEvents();
    d.Table()->resize(1366, 768);
    QApplication::processEvents();
}

// The laid tiles that are not wholly in the field's view.
std::vector<Board::Cell> OutOfView(TableDriver& d) {
    std::vector<Board::Cell> out;
    PlayFieldView* field = d.Grid();
    // Without a field on show the list is empty, so a caller counts that moment as nothing out of
    // view.
    if (field == nullptr || field->isHidden()) return out;
    // Following is finished before any cell is tested, so the answer is about the view at rest.
    field->FinishFollowing();
    for (const Board::Cell& cell : d.State().board.LaidCells()) {
        if (!field->CellInView(cell)) out.push_back(cell);
    }
    return out;
}

// The parameter is the number of a shard, from which the test works out its own range of seeds.
class FitLayoutGamesTest : public ::testing::TestWithParam<int> {};

TEST_P(FitLayoutGamesTest, EveryLaidTileIsInViewAfterEveryClick) {
    constexpr int kGamesPerShard = 50;
    int clicks = 0;
    int shrunk = 0;
    for (int game = 0; game < kGamesPerShard; ++game) {
        // Shards share no seed: shard 0 plays seeds 1 to 50 and shard 3 plays 151 to 200.
        const auto seed = static_cast<std::uint32_t>(GetParam() * kGamesPerShard + game + 1);
        TableDriver d(seed);
        ASSERT_TRUE(d.Grid()->FitsLayout()) << "on by default";
        // The versions take turns by seed: seed 1 gives 2, seed 2 gives 3 and seed 3 gives 1.
        Prepare(d, static_cast<Version>(seed % 3 + 1));
        int ended = 0;
        // The listener writes through a pointer to the loop's own counter, which stops the moves
        // once the game ends.
        struct Ends : GameListener {
            int* count;
            explicit Ends(int* c) : count(c) {}
            void OnGameEnded(const GameEnded& /*event*/) override { ++*count; }
        } ends(&ended);
        d.View().AddListener(ends);
        // Each new deal's table window in the same place.
        const auto keepSize = [&] {
            if (d.Table()->size() == QSize(1366, 768)) return;
            d.Table()->showNormal();
            d.Table()->resize(1366, 768);
            QApplication::processEvents();
        };
        // The cap keeps a game that never ends from hanging the test; the count then stays 0 and
        // the check after the loop fails.
        for (int move = 0; move < 3000 && ended == 0; ++move) {
            keepSize();
            d.MakeMove();
            // The click may have brought a new table window, so the size is set again before the
            // tiles are checked.
            keepSize();
            ++clicks;
            const std::vector<Board::Cell> out = OutOfView(d);
            if (d.Grid()->FitScale() < 1.0) ++shrunk;
            // The message is built only on failure, so the first cell is never read from an empty
            // list.
            ASSERT_TRUE(out.empty()) << "seed " << seed << ", move " << move << ": " << out.size()
                                     << " tiles out of view, first at " << out.front().column << ","
                                     << out.front().row << " (fitted to " << d.Grid()->FitScale() << ")";
        }
        EXPECT_EQ(ended, 1) << "seed " << seed << ": the game ends";
    }
    // Guards against a pass that proves nothing: each shard must have met a layout drawn at less
    // than full size.
    EXPECT_GT(shrunk, 0) << "some layout outgrew the full-size cells";
    RecordProperty("clicks", clicks);
}

INSTANTIATE_TEST_SUITE_P(Shards, FitLayoutGamesTest, ::testing::Range(0, 4));

TEST(FitLayoutTest, TheOpeningIsTheDocumentedTable) {
    TableDriver fitted(11);
    TableDriver documented(11);
    // Fitting is switched off before the deal, and both tables have the same seed, so the option
    // is the one difference between them.
    documented.View().Options().Change(&WindowChoices::fitLayout, false);
    for (TableDriver* d : {&fitted, &documented}) {
        Prepare(*d, Version::Classic);
        d->PickHand();
    }
    EXPECT_EQ(fitted.Grid()->FitScale(), 1.0);
    EXPECT_EQ(fitted.Grid()->geometry(), documented.Grid()->geometry());
    EXPECT_EQ(fitted.Grid()->CellWidth(), documented.Grid()->CellWidth());
    EXPECT_EQ(fitted.Grid()->Origin(), documented.Grid()->Origin());
    // Fixed numbers as well as the comparison, so that both tables moving alike would still be
    // noticed.
    EXPECT_EQ(fitted.Grid()->FirstVisibleColumn(), 19);
    EXPECT_EQ(fitted.Grid()->FirstVisibleRow(), 25);
}

TEST(FitLayoutTest, AZoomOutShowsMoreOfTheLayoutAndLeavesTheTableItsSize) {
    TableDriver d(11);
    Prepare(d, Version::Classic);
    const double tableScale = d.Surface()->Scale().PixelsPerTwip();
    const double cell = d.Grid()->CellWidth();
    const QRect field = d.Grid()->geometry();
    d.View().Options().Change(&WindowChoices::zoom, 75);
    QApplication::processEvents();
    EXPECT_EQ(d.Surface()->Scale().PixelsPerTwip(), tableScale);
    EXPECT_EQ(d.Grid()->geometry(), field);
    // The zoom acts on the cells alone: at 75 a cell of 40 pixels would become 30.
    EXPECT_NEAR(d.Grid()->CellWidth(), cell * 0.75, 1e-6);
}

TEST(FitLayoutTest, DraggingTheFieldPansItAndChoosesNoCell) {
    TableDriver d(11);
    Prepare(d, Version::Classic);
    d.PickHand();
    PlayFieldView* field = d.Grid();
    QWidget* viewport = field->viewport();
    const QPointF before = field->Origin();
    const Board::Cell cursor{d.State().board.Column(), d.State().board.Row()};
    const QPoint from = viewport->rect().center();
    // Two and a half columns right and one row down, cut to whole pixels; the tolerance of 0.05
    // cells below takes up the lost fraction.
    const QPoint to = from + QPoint(static_cast<int>(field->CellWidth() * 2.5), static_cast<int>(field->CellHeight()));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    // A move has no button as its cause, but the left one is given as held, which marks it as a
    // drag.
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    // The field follows the pointer, so a drag to the right lowers the origin: from 19 it would go
    // to 16.5.
    EXPECT_NEAR(field->Origin().x(), before.x() - 2.5, 0.05);
    EXPECT_NEAR(field->Origin().y(), before.y() - 1.0, 0.05);
    EXPECT_EQ(d.State().board.Column(), cursor.column) << "no cell was chosen";
    EXPECT_EQ(d.State().board.Row(), cursor.row);
    EXPECT_TRUE(d.Messages().size() <= 1u) << "no box came of the drag";
}

}  // namespace
}  // namespace dominoes
