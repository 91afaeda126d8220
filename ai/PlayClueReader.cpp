#include "PlayClueReader.h"

#include "ClueLog.h"
#include "LaidBoard.h"
#include "LayoutOf.h"

namespace dominoes::ai {

namespace {

using Kind = PublicMove::Kind;

// The ledger entry of a recorded tile's cell, or 0.
int EntryOf(const Ledger::Entries& ledger, const PublicMove& move) {
    return move.kind == Kind::Laid ? Ledger::EntryAt(ledger, move.cell) : 0;
}

}  // namespace

std::vector<PlayClue> PlayClueReader::Read(const SeatView& view) {
    const Seat other = Other(view.seat);
    // The board as the record began: the ledger less every tile the record lays. Each tile goes
    // back on as the record lays it, so each play is read on the board just before it.
    Ledger::Entries then = view.ledger;
    for (const PublicMove& move : view.history) {
        if (const int entry = EntryOf(view.ledger, move); entry != 0) then[static_cast<std::size_t>(entry)].reset();
    }
    ClueLog log;
    bool opened = view.laidBeforeHistory > 0;
    for (const PublicMove& move : view.history) {
        if (move.kind == Kind::Drew && move.seat == other) log.Drew();
        if (move.kind != Kind::Laid) continue;
        // The match's first tile is the opener's to lay, whatever it holds.
        const bool opening = !opened;
        opened = true;
        const int entry = EntryOf(view.ledger, move);
        if (entry == 0) continue;
        const auto e = static_cast<std::size_t>(entry);
        if (!opening && move.seat == other) {
            const LaidBoard board(then, move.version);
            WithLayoutOf(move.version, [&]<class Layout>() {
                Layout layout;
                layout.Read(board);
                log.Laid(layout, view.ledger[e]->Of().Index(), board.Laid());
            });
        }
        then[e] = view.ledger[e];
    }
    return log.Clues();
}

}  // namespace dominoes::ai
