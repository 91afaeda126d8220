#include "MasterPlayer.h"

#include "FivesCount.h"
#include "LaidBoard.h"
#include "LayoutOf.h"
#include "TileName.h"

namespace dominoes::ai {

namespace {
// The pips as laid and the kind of a play ("567"). An opening play without them lies in the
// centre as the openings lay it: a double upright, unless the version lays doubles in line,
// any other tile lying.
ShortText LaidOf(const LegalPlay& play, Version version) {
    if (tile::HoldsTile(play.laid) && play.laid.size() >= 3) return play.laid;
    const bool upright = tile::IsDouble(play.tile) && !Versions::Of(version).doublesInLine;
    return play.tile.Sub(0, 2) + (upright ? "8" : "7");
}
}  // namespace

template <class Layout>
SearchInput<Layout> MasterPlayer::Read(const SeatView& view) {
    SearchInput<Layout> in;
    in.version = view.version;
    in.handSize = view.handSize;
    in.gameLimit = view.gameLimit;
    in.me = tiles::SeatIndex(view.seat);
    const auto me = static_cast<std::size_t>(in.me);
    in.own = view.ownTiles;
    in.unseen = view.unseen;
    in.otherTiles = view.otherTiles;
    in.count[me] = view.ownCountPoints;
    in.count[1 - me] = view.otherCountPoints;
    in.total[me] = view.ownTotal;
    in.total[1 - me] = view.otherTotal;
    // A play of the computer clears its pass flag; a play of the player leaves it.
    in.computerPassed = view.seat == Seat::Player && view.otherPassed;
    in.lacks = std::span<const SeatView::Lack>(view.lacks.data(),
                                               static_cast<std::size_t>(std::clamp(view.lackCount, 0, SeatView::kMaxLacks)));
    in.seed = view.seed;
    const LaidBoard ledger(view.ledger, view.version);
    in.candidates.reserve(view.plays.size());
    for (const LegalPlay& play : view.plays) {
        LaidBoard after = ledger;
        // An opening tile always goes to the centre cell.
        const Board::Cell cell = view.opening ? Board::Cell{LaidBoard::kCentre, LaidBoard::kCentre} : play.cell;
        after.Add(LaidOf(play, view.version), cell.column, cell.row);
        Candidate<Layout> c;
        c.after.Read(after);
        c.tile = tiles::Id(tile::FirstPip(play.tile), tile::SecondPip(play.tile));
        if constexpr (Layout::kCountsFives) c.points = FivesCount::FivesPoints(c.after.EndSum());
        in.candidates.push_back(c);
    }
    return in;
}

template SearchInput<ClassicLayout> MasterPlayer::Read<ClassicLayout>(const SeatView&);
template SearchInput<BigSixLayout> MasterPlayer::Read<BigSixLayout>(const SeatView&);
template SearchInput<EndToEndLayout> MasterPlayer::Read<EndToEndLayout>(const SeatView&);

std::size_t MasterPlayer::Choose(const SeatView& view) {
    if (view.plays.size() <= 1) return 0;
    return WithLayoutOf(view.version, [&]<class Layout>() {
        return MasterSearch<Layout>::Choose(Read<Layout>(view), settings_);
    });
}

}  // namespace dominoes::ai
