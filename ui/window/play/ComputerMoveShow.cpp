/*
 * Shows a noted move as a picture flying from its hand slot to its cell, which stays marked as
 * travelling until the animation's callback clears it. Show may be called only while a move is
 * noted and a table window is up.
 */
#include "ComputerMoveShow.h"

#include "TableMarks.h"
#include "WindowOptions.h"
#include "pieces/MoveAnimation.h"
#include "pieces/TileDrawing.h"
#include "pieces/TilePictures.h"
#include "shell/WindowLifecycle.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"

namespace dominoes {

void ComputerMoveShow::Show() {
    const TileLaid move = *move_;
    // Used up before the early returns, so a move that is not animated is not left noted.
    move_.reset();
    TableSurface* surface = windows_.Table()->Surface();
    if (!options_.Choices().animateMoves || move.slot < 1 || move.slot > 28) return;
    const TilePicture picture = TilePicture::Of(move.laid);
    const QRect to = TileDrawing::FitIn(picture, surface->CellRect(move.cell));
    const QRect slot = surface->ControlRect(ControlId::PicC(move.slot));
    const QRect from = TileDrawing::FitIn(picture, slot);
    const QPixmap pixmap = pictures_.Picture(picture, to.size(), surface->devicePixelRatioF());
    if (pixmap.isNull()) return;
    marks_.SetTravelling(move.cell);
    marks_.Refresh();
    surface->Animation()->Start(pixmap, from, to, [this] {
        marks_.SetTravelling(std::nullopt);
        marks_.Refresh();
    });
}

}  // namespace dominoes
