/*
 * Replays a click by emitting the Qt signal of the matching control, so the slots connected to the
 * window answer it as they would a real one.
 */
#include "WindowClick.h"

#include <QApplication>

#include "play/WindowView.h"
#include "table/TableSurface.h"
#include "table/TableWindow.h"

namespace dominoes::bench {

bool ThroughWindow(WindowView& view, const Game& game, const Click& click) {
    TableWindow* table = view.Table();
    if (table == nullptr) return false;
    // Emitting a signal directly skips the control's own handling of the mouse, so the game is
    // asked first whether the click is playable.
    if (!game.CanPlay(click)) return false;
    TableSurface* surface = table->Surface();
    switch (click.kind) {
        case Click::Kind::FaceDownTile: emit surface->faceDownTileClicked(click.slot); break;
        case Click::Kind::HandSlot: emit surface->playerTileClicked(click.slot); break;
        case Click::Kind::ComputerTile: emit surface->computerTileClicked(click.slot); break;
        case Click::Kind::Cell: emit surface->cellClicked(click.cell.column, click.cell.row); break;
        case Click::Kind::BoneYard: emit surface->drawPileClicked(); break;
        case Click::Kind::Pass: emit surface->passClicked(); break;
        case Click::Kind::MenuEntry: emit table->menuChosen(click.menu); break;
        case Click::Kind::Redo: emit table->redoChosen(); break;
        // The table window has no Players menu: the two-seat table is the window's.
        case Click::Kind::Players: break;
    }
    // The table window is painted before the next click.
    QApplication::processEvents();
    // True tells that a table existed and the game allowed the click, not what the click led to.
    return true;
}

}  // namespace dominoes::bench
