// A click on the play field takes the cell under the pointer, whatever the player did to the view
// before: scrolled it with the wheel or with a scroll bar while the keyboard focus was elsewhere
// (on a tile of the hand), so that the field takes the focus with the click itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <array>

#include "TableDriver.h"
#include "play/WindowView.h"
#include "TableState.h"
#include "VersionParam.h"
#include "Versions.h"
#include "access/KeyboardPlay.h"
#include "pieces/FieldOpenEnds.h"
#include "pieces/PlayFieldView.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"

namespace dominoes {
namespace {

// The empty cells beside the laid tiles that could still take a tile.
std::vector<Board::Cell> CellsBesideOpenEnds(const TableState& state) {
    std::vector<Board::Cell> cells;
    constexpr std::array<std::pair<int, int>, 4> kSides = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    for (const auto& [laid, sides] : FieldOpenEnds::Of(state)) {
        for (const auto& [dc, dr] : kSides) {
            const Board::Cell next{laid.column + dc, laid.row + dr};
            if (!Board::OnBoard(next.column, next.row) || state.board.IsOccupied(next.column, next.row)) continue;
            if (std::find(cells.begin(), cells.end(), next) == cells.end()) cells.push_back(next);
        }
    }
    return cells;
}

// A turn of the mouse wheel over the field, as the window system gives it.
void Wheel(PlayFieldView* field, int notches, bool across) {
    const QPoint at = field->viewport()->rect().center();
    const QPoint delta = across ? QPoint(notches * 120, 0) : QPoint(0, notches * 120);
    QWheelEvent wheel(at, field->viewport()->mapToGlobal(at), QPoint(), delta, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(field->viewport(), &wheel);
}

// The keyboard focus on the first tile of the hand, away from the field.
void FocusOnTheHand(TableDriver& d) {
    for (int k = 1; k <= 28; ++k) {
        if (d.Shown(ControlId::ImgP(k))) {
            d.Surface()->Keys()->FocusHandSlot(k);
            return;
        }
    }
}

class ClickAimTest : public ::testing::TestWithParam<VersionInfo> {};

TEST_P(ClickAimTest, AClickAfterScrollingTakesTheCellUnderThePointer) {
    int clicked = 0;
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        TableDriver d(seed);
        d.Choose(GetParam().menu);
        d.Choose(Menu::mnuNew);
        d.Table()->showNormal();
        d.Table()->resize(1366, 768);
        QApplication::processEvents();
        d.PickHand();
        // A layout of a few tiles, the player to play.
        for (int move = 0; move < static_cast<int>(seed % 7) && !d.Picking(); ++move) d.MakeMove();
        if (d.Picking() || d.State().board.LaidCells().empty()) continue;
        PlayFieldView* field = d.Grid();
        const Board::Cell keyCursor = field->KeyCursor();
        int step = 0;
        for (const Board::Cell& cell : CellsBesideOpenEnds(d.State())) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", cell " << cell.column << "," << cell.row);
            FocusOnTheHand(d);
            // Scrolled one way or another, by the wheel or by a bar, the cell still in view.
            ++step;
            if (step % 2 == 0) {
                Wheel(field, step % 4 == 0 ? 1 : -1, step % 3 == 0);
            } else {
                QScrollBar* bar = step % 3 == 0 ? field->horizontalScrollBar() : field->verticalScrollBar();
                bar->triggerAction(step % 4 == 1 ? QAbstractSlider::SliderSingleStepAdd
                                                 : QAbstractSlider::SliderSingleStepSub);
            }
            QApplication::processEvents();
            if (!field->CellInView(cell)) field->EnsureVisible(cell);
            if (!field->CellInView(cell)) continue;
            const QPoint at = field->CellRect(cell.column, cell.row).center();
            QTest::mouseClick(field->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            ++clicked;
            EXPECT_EQ(d.State().board.Column(), cell.column);
            EXPECT_EQ(d.State().board.Row(), cell.row);
            EXPECT_TRUE(field->CellInView(cell)) << "the chosen cell stays in view";
        }
        (void)keyCursor;
    }
    EXPECT_GT(clicked, 100);
}

// The hint chooses a cell for its play: the cell and the tile it stands for come into view,
// however far the field was scrolled away, the documented field too.
TEST(HintInViewTest, TheHintedCellIsNeverOutOfView) {
    for (const bool fitted : {true, false}) {
        SCOPED_TRACE(fitted ? "fitted to the layout" : "the documented field");
        TableDriver d(5);
        d.View().Options().Change(&WindowChoices::fitLayout, fitted);
        d.PickHand();
        int hints = 0;
        for (int move = 0; move < 30 && hints < 4; ++move) {
            if (d.Picking()) break;
            d.Grid()->ScrollTo(0, 0);
            if (d.AskHint() && d.State().SpotChosen) {
                const Board::Cell chosen{d.State().board.Column(), d.State().board.Row()};
                EXPECT_TRUE(d.Grid()->CellInView(chosen)) << chosen.column << "," << chosen.row;
                ++hints;
            }
            d.MakeMove();
        }
        EXPECT_GT(hints, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, ClickAimTest, ::testing::ValuesIn(Versions::All()),
                         testing::VersionParamName());

}  // namespace
}  // namespace dominoes
