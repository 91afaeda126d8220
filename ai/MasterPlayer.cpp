/*
 * Turns a seat's view into the input of a search and hands back that search's chances or choice.
 * The version picks the layout class at run time, and the seating picks between MasterSearch for
 * two seats and TableSearch for more. Both paths lay every play of the view on its own copy of the
 * board first, in the view's order, so a candidate's index is also the index of its play. Nothing
 * is kept between calls but the settings.
 */
#include "MasterPlayer.h"

#include "FivesCount.h"
#include "LaidBoard.h"
#include "LayoutOf.h"
#include "PlayClueReader.h"
#include "Seats.h"

namespace dominoes::ai {

namespace {
// Each of the view's plays (or opening tiles) as the simulator sees it: the layout once it is
// laid, the tile, the fives it scores at once.
template <class Layout>
std::vector<Candidate<Layout>> CandidatesOf(const SeatView& view) {
    std::vector<Candidate<Layout>> candidates;
    const LaidBoard ledger(view.ledger, view.version);
    candidates.reserve(view.plays.size());
    for (const LegalPlay& play : view.plays) {
        // A fresh copy for each play: the plays are alternatives, and adding them to one shared
        // board would pile them up.
        LaidBoard after = ledger;
        // An opening tile always goes to the centre cell.
        const Board::Cell cell = view.opening ? Board::Cell{LaidBoard::kCentre, LaidBoard::kCentre} : play.cell;
        after.Add(play.laid, cell.column, cell.row);
        Candidate<Layout> c;
        c.after.Read(after);
        c.tile = play.tile.Index();
        // Only the points of this play. MasterSearch adds them to the mover's count, which is
        // taken before the play; other layouts leave them at 0.
        if constexpr (Layout::kCountsFives) c.points = FivesCount::FivesPoints(c.after.EndSum());
        candidates.push_back(c);
    }
    return candidates;
}
}  // namespace

template <class Layout>
SearchInput<Layout> MasterPlayer::Read(const SeatView& view, const SearchSettings& settings) {
    SearchInput<Layout> in;
    in.version = view.version;
    in.handSize = view.handSize;
    in.gameLimit = view.gameLimit;
    in.me = tiles::SeatIndex(view.seat);
    const auto me = static_cast<std::size_t>(in.me);
    // The hand still holds the candidate's tile; MasterSearch takes it out by its index for each
    // candidate.
    in.own = view.ownTiles;
    in.unseen = view.unseen;
    // Together with the unseen tiles this tells the size of the bone yard: 12 unseen and 5 held
    // leave 7 in it, while 5 and 5 mean it is empty and the endgame may be solved exactly.
    in.otherTiles = view.otherTiles;
    // Counts and totals go by seat index, not own first: with me = 1 the own points land in slot 1
    // and the other side's in slot 0.
    in.count[me] = view.ownCountPoints;
    in.count[1 - me] = view.otherCountPoints;
    in.total[me] = view.ownTotal;
    in.total[1 - me] = view.otherTotal;
    // A play of the computer clears its pass flag; a play of the player leaves it.
    in.computerPassed = view.seat == Seat::Player && view.otherPassed;
    // Bounds the iterator arithmetic below. At kMaxLacks the list is full and the opening's lack
    // is left out.
    const auto lackCount = static_cast<std::ptrdiff_t>(std::clamp(view.lackCount, 0, SeatView::kMaxLacks));
    in.lacks.reserve(static_cast<std::size_t>(lackCount) + 1);
    // The opening's lack is the oldest of all, the first to go when no deal keeps them all.
    if (settings.readOpening && lackCount < SeatView::kMaxLacks) {
        if (const std::optional<SeatView::Lack> lack = PlayClueReader::OpeningLack(view)) in.lacks.push_back(*lack);
    }
    // Appended after the opening's lack, since the search expects the oldest first.
    in.lacks.insert(in.lacks.end(), view.lacks.begin(), view.lacks.begin() + lackCount);
    // Read even with readPlays off; MasterSearch::Weigh then passes over them.
    in.clues = PlayClueReader::Read(view, settings.readOpening);
    in.seed = view.seed;
    in.candidates = CandidatesOf<Layout>(view);
    return in;
}

template <class Layout>
TableInput<Layout> MasterPlayer::ReadTable(const SeatView& view, const SearchSettings& settings) {
    TableInput<Layout> in;
    in.version = view.version;
    in.handSize = view.handSize;
    in.gameLimit = view.gameLimit;
    in.seating = view.seating;
    in.me = Seats::IndexOf(view.seating, view.seat);
    in.own = view.ownTiles;
    in.unseen = view.unseen;
    // Points here go by side, not by seat, as partners share them.
    in.count = view.sideCountPoints;
    in.total = view.sideTotals;
    for (const SeatView::OtherSeat& other : view.others) {
        TableSampler::Hidden hidden;
        hidden.place = Seats::IndexOf(view.seating, other.seat);
        hidden.tiles = other.tiles;
        // A highest-double opening tells every seat's lack of the higher doubles, the oldest.
        if (settings.readOpening) {
            if (const auto lack = PlayClueReader::OpeningLackOf(view, other.seat, other.tiles)) hidden.lacks.push_back(*lack);
        }
        hidden.lacks.insert(hidden.lacks.end(), other.lacks.begin(), other.lacks.end());
        if (settings.readPlays) {
            // Filed under the seat's place, so the own place keeps its default, as do all places
            // with readPlays off.
            in.clues[static_cast<std::size_t>(hidden.place)] = PlayClueReader::ReadOf(view, other.seat, settings.readOpening);
        }
        in.others.push_back(std::move(hidden));
    }
    in.seed = view.seed;
    in.candidates = CandidatesOf<Layout>(view);
    return in;
}

// The template bodies live in this source file, so callers elsewhere link against these instances;
// a new layout class needs its own pair.
template SearchInput<ClassicLayout> MasterPlayer::Read<ClassicLayout>(const SeatView&, const SearchSettings&);
template SearchInput<BigSixLayout> MasterPlayer::Read<BigSixLayout>(const SeatView&, const SearchSettings&);
template SearchInput<EndToEndLayout> MasterPlayer::Read<EndToEndLayout>(const SeatView&, const SearchSettings&);
template TableInput<ClassicLayout> MasterPlayer::ReadTable<ClassicLayout>(const SeatView&, const SearchSettings&);
template TableInput<BigSixLayout> MasterPlayer::ReadTable<BigSixLayout>(const SeatView&, const SearchSettings&);
template TableInput<EndToEndLayout> MasterPlayer::ReadTable<EndToEndLayout>(const SeatView&, const SearchSettings&);

std::vector<double> MasterPlayer::Weigh(const SeatView& view) const {
    return WithLayoutOf(view.version, [&]<class Layout>() {
        if (view.seating != Seating::Two) return TableSearch<Layout>::Weigh(ReadTable<Layout>(view, settings_), settings_);
        return MasterSearch<Layout>::Weigh(Read<Layout>(view, settings_), settings_);
    });
}

std::size_t MasterPlayer::Choose(const SeatView& view) {
    // Also gives 0 when there is no play at all, so a caller must make sure the list is not empty
    // before using the index.
    if (view.plays.size() <= 1) return 0;
    return WithLayoutOf(view.version, [&]<class Layout>() {
        if (view.seating != Seating::Two) return TableSearch<Layout>::Choose(ReadTable<Layout>(view, settings_), settings_);
        return MasterSearch<Layout>::Choose(Read<Layout>(view, settings_), settings_);
    });
}

}  // namespace dominoes::ai
