#include "PlayClueReader.h"

#include "ClueLog.h"
#include "FivesCount.h"
#include "LaidBoard.h"
#include "LayoutOf.h"
#include "Tiles.h"
#include "Versions.h"

namespace dominoes::ai {

namespace {

using Kind = PublicMove::Kind;

// The ledger entry of a recorded tile's cell, or 0.
int EntryOf(const Ledger::Entries& ledger, const PublicMove& move) {
    return move.kind == Kind::Laid ? Ledger::EntryAt(ledger, move.cell) : 0;
}

}  // namespace

std::optional<PlayClueReader::Opening> PlayClueReader::OpeningOf(const SeatView& view) {
    if (view.laidBeforeHistory > 0) return std::nullopt;
    for (const PublicMove& move : view.history) {
        if (move.kind != Kind::Laid) continue;
        const int entry = EntryOf(view.ledger, move);
        if (entry == 0) return std::nullopt;
        Opening opening;
        opening.tile = view.ledger[static_cast<std::size_t>(entry)]->Of().Index();
        opening.seat = move.seat;
        opening.version = move.version;
        // Where the winner of a match opens the next, the first match of a game (both totals
        // still 0) opens with the highest double, and so does a match after one nobody won; a
        // tile other than a double is always the opener's choice. A double after a won match is
        // read as chosen too: the match before it is not in the view.
        const bool winnerChooses = Versions::Of(move.version).opening == VersionInfo::Opening::WinnerChooses;
        const bool firstMatch = view.ownTotal == 0 && view.otherTotal == 0;
        opening.chosen = winnerChooses && !(tiles::IsDouble(opening.tile) && firstMatch);
        return opening;
    }
    return std::nullopt;
}

std::optional<SeatView::Lack> PlayClueReader::OpeningLackOf(const SeatView& view, Seat of, int tiles) {
    const std::optional<Opening> opening = OpeningOf(view);
    if (!opening || opening->chosen || !tiles::IsDouble(opening->tile)) return std::nullopt;
    // Doubles have ids 0 (six-six) to 6 (the double blank), the higher ones first; the double
    // blank opens only when nobody holds another double, which these ids rule out alike.
    const TileSet fitted = (tiles::Bit(opening->tile) - 1) & view.unseen;
    int draws = 0;
    for (const PublicMove& move : view.history) {
        if (move.kind == Kind::Drew && move.seat == of) ++draws;
    }
    if (fitted == 0 || draws >= tiles) return std::nullopt;
    return SeatView::Lack{fitted, draws};
}

std::array<std::uint8_t, 28> PlayClueReader::OpeningPoints(Version version) {
    std::array<std::uint8_t, 28> points{};
    if (!Versions::Of(version).countsFives) return points;
    // Alone on the board a double counts both halves, any other tile each of its ends.
    for (int t = 0; t < tiles::kCount; ++t) {
        points[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(FivesCount::FivesPoints(tiles::PipTotal(t)));
    }
    return points;
}

std::vector<PlayClue> PlayClueReader::ReadOf(const SeatView& view, Seat other, bool withOpening) {
    // The board as the record began: the ledger less every tile the record lays. Each tile goes
    // back on as the record lays it, so each play is read on the board just before it.
    Ledger::Entries then = view.ledger;
    for (const PublicMove& move : view.history) {
        if (const int entry = EntryOf(view.ledger, move); entry != 0) then[static_cast<std::size_t>(entry)].reset();
    }
    ClueLog log;
    if (withOpening) {
        const std::optional<Opening> opening = OpeningOf(view);
        if (opening && opening->chosen && opening->seat == other) log.Opened(opening->tile, OpeningPoints(opening->version));
    }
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
