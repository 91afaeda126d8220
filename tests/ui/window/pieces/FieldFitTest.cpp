// Fitting the play field to the layout: full-size cells while the layout fits, cells that shrink
// only as far as needed to keep every tile, the open ends and a margin of one cell in view, down
// to a readable least, past which the last tiles are followed; the view moves as little as it
// can, and rests at the table's own place while that shows the layout.
#include <gtest/gtest.h>

#include "pieces/FieldFit.h"

namespace dominoes {
namespace {

const QSizeF kCell(54, 54);
const QSizeF kField(17.5 * 54, 7.2 * 54);
const FieldFit::View kOpening{QPointF(19, 25), 1.0};

// A line of tiles along row 28 from `first` to `last`.
FieldFit::Layout Row(int first, int last) {
    FieldFit::Layout layout;
    for (int c = first; c <= last; ++c) layout.cells.push_back({c, 28});
    layout.last = {{last, 28}};
    return layout;
}

// Whether every cell of the layout, with a margin of one cell, lies in the view.
bool Shows(const FieldFit::View& view, const std::vector<Board::Cell>& cells, QSizeF field = kField) {
    const double columns = field.width() / (kCell.width() * view.scale);
    const double rows = field.height() / (kCell.height() * view.scale);
    for (const Board::Cell& c : cells) {
        const int left = std::max(0, c.column - 1);
        const int top = std::max(0, c.row - 1);
        const int right = std::min(55, c.column + 1);
        const int bottom = std::min(55, c.row + 1);
        if (left < view.origin.x() - 1e-9 || right + 1 > view.origin.x() + columns + 1e-9) return false;
        if (top < view.origin.y() - 1e-9 || bottom + 1 > view.origin.y() + rows + 1e-9) return false;
    }
    return true;
}

TEST(FieldFitTest, TheOpeningKeepsTheTablesPlaceAndTheFullSize) {
    FieldFit::Layout opening;
    opening.cells = {{28, 28}, {27, 28}, {29, 28}, {28, 27}, {28, 29}};
    const FieldFit::View fitted = FieldFit::Fitted(opening, kField, kCell, kOpening, QPointF(19, 25));
    EXPECT_EQ(fitted, kOpening);
}

TEST(FieldFitTest, AWiderLayoutShrinksTheCellsJustEnoughAndShowsItAll) {
    const struct Case {
        int first;
        int last;
        bool shrinks;
    } cases[] = {{24, 32, false}, {20, 36, true}, {10, 45, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.last);
        const FieldFit::Layout layout = Row(c.first, c.last);
        const FieldFit::View fitted = FieldFit::Fitted(layout, kField, kCell, kOpening, QPointF(19, 25));
        EXPECT_TRUE(Shows(fitted, layout.cells));
        if (!c.shrinks) {
            EXPECT_EQ(fitted.scale, 1.0);
            continue;
        }
        EXPECT_LT(fitted.scale, 1.0);
        // Just enough: the layout with its margins spans the whole width.
        const double span = (c.last - c.first + 3) * kCell.width() * fitted.scale;
        EXPECT_NEAR(span, kField.width(), 1e-6);
    }
}

TEST(FieldFitTest, PastTheReadableLeastTheLastTilesAreFollowed) {
    FieldFit::Layout layout;
    for (int r = 2; r <= 53; ++r) layout.cells.push_back({28, r});
    layout.last = {{28, 53}};
    const FieldFit::View fitted = FieldFit::Fitted(layout, kField, kCell, kOpening);
    EXPECT_DOUBLE_EQ(fitted.scale, FieldFit::LeastScale(kCell));
    EXPECT_GE(std::min(kCell.width(), kCell.height()) * fitted.scale, FieldFit::kLeastCellPixels - 1e-9);
    EXPECT_TRUE(Shows(fitted, layout.last));
    EXPECT_FALSE(Shows(fitted, layout.cells));
}

TEST(FieldFitTest, WhereTheLayoutCannotBeSeenWholeTheMarginGoesThenTheEmptyCells) {
    // A column of 14 laid tiles with an open end at each side: 16 rows with the empty cells, 18
    // with the margin; a field of 16 rows at the least size.
    FieldFit::Layout layout;
    for (int r = 20; r <= 33; ++r) layout.laid.push_back({28, r});
    layout.cells = layout.laid;
    layout.cells.push_back({28, 19});
    layout.cells.push_back({28, 34});
    layout.last = {{28, 33}};
    const double least = FieldFit::LeastScale(kCell);
    const QSizeF field(30 * kCell.width() * least, 16 * kCell.height() * least);
    const FieldFit::View fitted = FieldFit::Fitted(layout, field, kCell, kOpening);
    EXPECT_NEAR(fitted.scale, least, 1e-9);
    EXPECT_NEAR(fitted.origin.y(), 19.0, 1e-9) << "the empty cells beside the ends, no margin";
    // Two rows fewer: the laid tiles alone.
    const QSizeF smaller(field.width(), 14 * kCell.height() * least);
    EXPECT_NEAR(FieldFit::Fitted(layout, smaller, kCell, kOpening).origin.y(), 20.0, 1e-9);
}

TEST(FieldFitTest, TheViewMovesOnlyAsFarAsItMust) {
    // The player looked elsewhere; a layout still in view keeps the view where it is.
    const FieldFit::View panned{QPointF(20.5, 24.25), 1.0};
    const FieldFit::Layout layout = Row(26, 30);
    EXPECT_EQ(FieldFit::Fitted(layout, kField, kCell, panned), panned);
    // A tile past the edge brings the view just far enough for it and its margin.
    const FieldFit::Layout longer = Row(26, 38);
    const FieldFit::View moved = FieldFit::Fitted(longer, kField, kCell, panned);
    EXPECT_EQ(moved.scale, 1.0);
    EXPECT_TRUE(Shows(moved, longer.cells));
    EXPECT_NEAR(moved.origin.x() + kField.width() / kCell.width(), 40.0, 1e-9);
    EXPECT_EQ(moved.origin.y(), panned.origin.y());
}

TEST(FieldFitTest, NothingToFitOrNoRoomLeavesTheViewAsItIs) {
    EXPECT_EQ(FieldFit::Fitted(FieldFit::Layout{}, kField, kCell, kOpening), kOpening);
    EXPECT_EQ(FieldFit::Fitted(Row(26, 30), QSizeF(), kCell, kOpening), kOpening);
}

TEST(FieldFitTest, TheViewStaysOnTheBoard) {
    const FieldFit::Layout corner = Row(0, 3);
    const FieldFit::View fitted = FieldFit::Fitted(corner, kField, kCell, kOpening);
    EXPECT_GE(fitted.origin.x(), 0.0);
    EXPECT_GE(fitted.origin.y(), 0.0);
    EXPECT_TRUE(Shows(fitted, corner.cells));
}

}  // namespace
}  // namespace dominoes
