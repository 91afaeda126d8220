/*
 * Carries out the player's actions on the shared table state. A play takes two calls: ClickCell
 * leaves the board cursor on the clicked cell and sets SpotChosen, then LayFromHand uses up that
 * flag and works from wherever the cursor stands. A successful play ends in the shared
 * bookkeeping, while Draw and Pass note their own move in the lacks, the history and the log.
 */
#include "PlayerPlay.h"

#include "Ledger.h"
#include "Placement.h"
#include "SpotSelection.h"

namespace dominoes {

void PlayerPlay::ClickCell(int column, int row) {
    TableState& s = state_;
    s.board.MoveTo(column, row);
    if (SpotSelection::CanChoose(s.board, column, row)) {
        s.SpotChosen = true;
        return;
    }
    log_.Say(TextId::TitleIllegalMove, TextId::TryAnotherLocation);
    s.board.ResetCursor();
    s.SpotChosen = false;
}

bool PlayerPlay::LayFromHand(int k) {
    TableState& s = state_;
    Board& board = s.board;
    if (!s.SpotChosen) {
        log_.Say(TextId::TitleReminder, TextId::ClickAreaFirst);
        board.ResetCursor();
        return false;
    }
    // Cleared before the outcome is known, so a refused tile needs a fresh click on the board.
    s.SpotChosen = false;
    const Board::Cell spot = SpotSelection::AdjustSpot(board, board.Column(), board.Row());
    board.MoveTo(spot.column, spot.row);
    if (!s.ChosenCell) s.ChosenCell.emplace();
    s.ChosenCell->NoteAt(spot);
    // A tile is never laid against a tile the player did not choose: when the chosen cell no
    // longer touches a laid tile (the computer's turn moved the cursor away), the play is
    // refused before anything is taken into play.
    const int entry = Ledger::EntryAt(s.OpenEnds, spot);
    // Copied out because the slot is emptied before the bookkeeping needs the tile; slot k must
    // hold one.
    const Tile held = *s.Player.Hand[static_cast<std::size_t>(k)];
    std::optional<Placement::Laying> laying;
    std::optional<Board::Cell> against;
    if (entry != 0) {
        const LaidTile& target = *s.OpenEnds[static_cast<std::size_t>(entry)];
        NoteLaid(s.TargetEnd, target);
        s.TileInPlay = TileNote::Held(held);
        s.PlayResult = false;
        against = target.cell;
        laying = Placement::Find(Placement::RulesFor(s.options.version), board, s.OpenEnds[1],
                                 target, held);
        // The placement tried every side of the laid tile, the one below last.
        if (!laying) board.MoveTo(target.cell.column, target.cell.row + 1);
    }
    // Reached with no laid tile at the spot or with no side that takes the tile; either way the
    // hand is still whole.
    if (!laying) {
        log_.Say(TextId::TitleCannotBePlayed, TextId::CannotBePlayed);
        return false;
    }
    // The cursor has to stay on this cell until AfterPlay has read it. `against` is set whenever
    // `laying` is, so its dereference below holds.
    board.MoveTo(laying->cell.column, laying->cell.row);
    board.Lay(laying->face);
    s.TileInPlay = TileNote::Laid(laying->face);
    s.PlayResult = true;
    s.Player.Hand[static_cast<std::size_t>(k)].reset();
    books_.AfterPlay(Seat::Player, k, held, laying->face, *against);
    return true;
}

void PlayerPlay::Draw() {
    TableState& s = state_;
    const int laid = static_cast<int>(s.board.LaidCells().size());
    const DrawPile::Draw draw = drawPile_.DrawFor(Seat::Player);
    // When nothing was drawn, no draw is noted in the lacks, the history or the log.
    if (!draw.drew) return;
    s.PlayerLacks.Drew(laid, s.options.version);
    s.History.Drew(Seat::Player, s.options.version);
    if (draw.emptied) log_.Say(TextId::TitleDrawPileEmpty, TextId::AllDrawn);
    drawPile_.WriteCount(Seat::Player);
    log_.Event(Outcome::Drew{Seat::Player, 1});
}

void PlayerPlay::Pass() {
    TableState& s = state_;
    // AfterPlay takes this flag back when the player next lays a tile.
    s.Player.Passed = true;
    s.PlayerLacks.Passed(static_cast<int>(s.board.LaidCells().size()), s.options.version);
    s.History.Passed(Seat::Player, s.options.version);
    log_.Event(Outcome::Passed{Seat::Player});
}

}  // namespace dominoes
