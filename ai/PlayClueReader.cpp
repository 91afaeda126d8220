#include "PlayClueReader.h"

#include <algorithm>
#include <span>

#include "ClueLog.h"
#include "LaidBoard.h"
#include "LayoutOf.h"
#include "PlayoutPolicy.h"
#include "Tiles.h"

namespace dominoes::ai {

namespace {

using Kind = PublicMove::Kind;

// What fitted on a board: the tiles some end took, not laid yet, and each one's best points.
template <class Layout>
void ReadFits(const LaidBoard& board, PlayClue& clue) {
    Layout layout;
    layout.Read(board);
    const PlayClue read = ClueLog::ClueOf(layout, clue.tile);
    clue.fitted = read.fitted & ~board.Laid();
    for (int tile = 0; tile < tiles::kCount; ++tile) {
        const bool counts = tile == clue.tile || (clue.fitted & tiles::Bit(tile)) != 0;
        clue.points[static_cast<std::size_t>(tile)] = counts ? read.points[static_cast<std::size_t>(tile)] : 0;
    }
}

// The ledger's tile in a cell, or -1.
int TileAt(const Ledger::Entries& ledger, Board::Cell cell) {
    const int entry = Ledger::EntryAt(ledger, cell);
    return entry == 0 ? -1 : ledger[static_cast<std::size_t>(entry)]->Of().Index();
}

}  // namespace

std::vector<PlayClue> PlayClueReader::Read(const SeatView& view) {
    std::vector<PlayClue> clues;
    const Seat other = Other(view.seat);
    const std::span<const PublicMove> moves(view.history);
    bool opened = view.laidBeforeHistory > 0;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const PublicMove& play = moves[i];
        if (play.kind != Kind::Laid) continue;
        // The match's first tile is the opener's to lay, whatever it holds.
        const bool opening = !opened;
        opened = true;
        const int tile = TileAt(view.ledger, play.cell);
        if (opening || play.seat != other || tile < 0) continue;

        PlayClue clue;
        clue.tile = static_cast<std::int8_t>(tile);
        // The board then: the ledger less the tiles laid from this play on.
        Ledger::Entries then = view.ledger;
        for (std::size_t j = i; j < moves.size(); ++j) {
            if (moves[j].kind != Kind::Laid) continue;
            const int entry = Ledger::EntryAt(then, moves[j].cell);
            if (entry != 0) then[static_cast<std::size_t>(entry)].reset();
        }
        const LaidBoard board(then, play.version);
        WithLayoutOf(play.version, [&]<class Layout>() { ReadFits<Layout>(board, clue); });

        bool drawn = false;
        for (std::size_t j = i + 1; j < moves.size(); ++j) {
            const PublicMove& later = moves[j];
            if (later.seat != other) continue;
            if (later.kind == Kind::Drew) {
                drawn = true;
                if (clue.drawsSince < 255) ++clue.drawsSince;
            } else if (later.kind == Kind::Laid && !drawn) {
                const int laid = TileAt(view.ledger, later.cell);
                if (laid >= 0 && (clue.fitted & tiles::Bit(laid)) != 0) clue.heldThen |= tiles::Bit(laid);
            }
        }
        clues.push_back(clue);
    }
    return clues;
}

}  // namespace dominoes::ai
