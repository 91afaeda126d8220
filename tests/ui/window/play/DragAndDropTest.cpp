// A tile of the hand dragged to the play field: the cells where it fits light up, where a drop
// would lay it is shown, and the drop is exactly the two clicks it stands for (the cell, then
// the tile): the same table, to the last member of the state line, as the clicks give.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>

#include "SpotSelection.h"
#include "StateLine.h"
#include "TableDriver.h"
#include "TableState.h"
#include "Game.h"
#include "pieces/PictureBox.h"
#include "pieces/PlayFieldView.h"
#include "play/WindowView.h"

namespace dominoes {
namespace {

// The drag events a window system gives the field while a tile of `slot` is carried to `cell`
// and let go there.
void DragAndDrop(PlayFieldView* field, int slot, Board::Cell cell, bool drop = true) {
    QMimeData data;
    data.setData(QLatin1String(PictureBox::kHandSlotMime), QByteArray::number(slot));
    const QPointF at = field->CellRect(cell.column, cell.row).center();
    QDragEnterEvent enter(at.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field->viewport(), &enter);
    QDragMoveEvent move(at.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field->viewport(), &move);
    if (!drop) return;
    QDropEvent dropped(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field->viewport(), &dropped);
}

// Both tables brought to the same position by the same moves.
void Moves(TableDriver& d, int moves) {
    d.PickHand();
    for (int i = 0; i < moves && !d.Picking(); ++i) d.MakeMove();
}

TEST(DragAndDropTest, ADropGivesTheSameTableAsTheTwoClicks) {
    int compared = 0;
    // A hundred positions where the player has a play to make.
    for (std::uint32_t seed = 1; seed <= 400 && compared < 100; ++seed) {
        TableDriver dragged(seed);
        TableDriver clicked(seed);
        Moves(dragged, static_cast<int>(seed % 9));
        Moves(clicked, static_cast<int>(seed % 9));
        ASSERT_EQ(StateLine::Write(dragged.State()), StateLine::Write(clicked.State())) << seed;
        if (dragged.Picking()) continue;
        const std::vector<LegalPlay> plays = dragged.Engine().LegalPlaysOf(Seat::Player);
        // The last of the plays a click can make (Big Six and Classic doubles offer several).
        std::optional<LegalPlay> play;
        for (const LegalPlay& p : plays) {
            if (SpotSelection::CellChoosing(dragged.State().board, p.target)) play = p;
        }
        if (!play) continue;
        SCOPED_TRACE(::testing::Message() << "seed " << seed << ", slot " << play->slot);
        const int tables = dragged.View().TableWindowsCreated();
        DragAndDrop(dragged.Grid(), play->slot, play->cell);
        const Board::Cell choosing = *SpotSelection::CellChoosing(clicked.State().board, play->target);
        clicked.ClickCell(choosing.column, choosing.row);
        clicked.Click(ControlId::ImgP(play->slot));
        EXPECT_EQ(StateLine::Write(dragged.State()), StateLine::Write(clicked.State()));
        // Unless its match ended and a new one was dealt, the tile lies where it was dropped.
        if (dragged.View().TableWindowsCreated() == tables) {
            EXPECT_EQ(dragged.State().board.FaceAt(play->cell.column, play->cell.row), play->laid);
        }
        EXPECT_EQ(dragged.Messages().size(), clicked.Messages().size());
        ++compared;
    }
    EXPECT_EQ(compared, 100);
}

TEST(DragAndDropTest, WhileDraggingTheCellsWhereTheTileFitsLightUpAndTheLandingIsShown) {
    TableDriver d(4);
    Moves(d, 2);
    ASSERT_FALSE(d.Picking());
    const std::vector<LegalPlay> plays = d.Engine().LegalPlaysOf(Seat::Player);
    ASSERT_FALSE(plays.empty());
    const LegalPlay play = plays.front();
    DragAndDrop(d.Grid(), play.slot, play.cell, false);
    const FieldMarks& marks = d.Grid()->Marks();
    EXPECT_NE(std::find(marks.fits.begin(), marks.fits.end(), play.cell), marks.fits.end());
    for (const Board::Cell& fit : marks.fits) {
        EXPECT_TRUE(std::any_of(plays.begin(), plays.end(), [&](const LegalPlay& p) {
            return p.slot == play.slot && p.cell == fit;
        })) << "only where the dragged tile fits";
    }
    ASSERT_TRUE(marks.landing.has_value());
    EXPECT_EQ(*marks.landing, play.cell);
    EXPECT_EQ(marks.landingFace, play.laid);
    // Leaving the field takes the marks away; nothing was played.
    QDragLeaveEvent leave;
    QApplication::sendEvent(d.Grid()->viewport(), &leave);
    EXPECT_TRUE(d.Grid()->Marks().fits.empty());
    EXPECT_FALSE(d.Grid()->Marks().landing.has_value());
    EXPECT_EQ(d.Engine().LegalPlaysOf(Seat::Player).size(), plays.size());
}

TEST(DragAndDropTest, ADropWhereNoClickCouldChooseACellDoesNothing) {
    TableDriver d(4);
    Moves(d, 2);
    ASSERT_FALSE(d.Picking());
    const std::string before = StateLine::Write(d.State());
    const std::size_t boxes = d.Messages().size();
    // A cell far from every laid tile.
    DragAndDrop(d.Grid(), 1, Board::Cell{d.Grid()->FirstVisibleColumn(), d.Grid()->FirstVisibleRow()});
    EXPECT_EQ(StateLine::Write(d.State()), before);
    EXPECT_EQ(d.Messages().size(), boxes);
}

// Plays Big Six until the player is to open a match with a tile of the hand (the winner of the
// match before chooses the opening tile); false if no such match came.
bool UntilThePlayerOpens(TableDriver& d) {
    d.Choose(Menu::mnuBigSix);
    for (int guard = 0; guard < 400; ++guard) {
        if (d.Picking()) {
            d.PickHand();
        } else if (d.State().GamePhase == Phase::PlayerOpensNext) {
            return true;
        } else {
            d.MakeMove();
        }
    }
    return false;
}

// The opening tile is played by a click on it alone: dropped on any cell of the field, it is
// that click.
TEST(DragAndDropTest, TheOpeningTileDroppedAnywhereOnTheFieldIsTheClickOnIt) {
    TableDriver dragged(11);
    TableDriver clicked(11);
    ASSERT_TRUE(UntilThePlayerOpens(dragged));
    ASSERT_TRUE(UntilThePlayerOpens(clicked));
    ASSERT_EQ(StateLine::Write(dragged.State()), StateLine::Write(clicked.State()));
    ASSERT_TRUE(dragged.State().board.LaidCells().empty());
    int slot = 1;
    while (!dragged.Shown(ControlId::ImgP(slot))) ++slot;
    DragAndDrop(dragged.Grid(), slot, Board::Cell{dragged.Grid()->FirstVisibleColumn() + 1,
                                                  dragged.Grid()->FirstVisibleRow() + 1});
    clicked.Click(ControlId::ImgP(slot));
    EXPECT_FALSE(dragged.State().board.LaidCells().empty());
    EXPECT_EQ(StateLine::Write(dragged.State()), StateLine::Write(clicked.State()));
    EXPECT_EQ(dragged.Messages().size(), clicked.Messages().size());
}

}  // namespace
}  // namespace dominoes
