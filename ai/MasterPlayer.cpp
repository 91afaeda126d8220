#include "MasterPlayer.h"

#include "FivesCount.h"
#include "LaidBoard.h"
#include "LayoutOf.h"
#include "PlayClueReader.h"

namespace dominoes::ai {

template <class Layout>
SearchInput<Layout> MasterPlayer::Read(const SeatView& view, const SearchSettings& settings) {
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
    const auto lackCount = static_cast<std::ptrdiff_t>(std::clamp(view.lackCount, 0, SeatView::kMaxLacks));
    in.lacks.reserve(static_cast<std::size_t>(lackCount) + 1);
    // The opening's lack is the oldest of all, the first to go when no deal keeps them all.
    if (settings.readOpening && lackCount < SeatView::kMaxLacks) {
        if (const std::optional<SeatView::Lack> lack = PlayClueReader::OpeningLack(view)) in.lacks.push_back(*lack);
    }
    in.lacks.insert(in.lacks.end(), view.lacks.begin(), view.lacks.begin() + lackCount);
    in.clues = PlayClueReader::Read(view, settings.readOpening);
    in.seed = view.seed;
    const LaidBoard ledger(view.ledger, view.version);
    in.candidates.reserve(view.plays.size());
    for (const LegalPlay& play : view.plays) {
        LaidBoard after = ledger;
        // An opening tile always goes to the centre cell.
        const Board::Cell cell = view.opening ? Board::Cell{LaidBoard::kCentre, LaidBoard::kCentre} : play.cell;
        after.Add(play.laid, cell.column, cell.row);
        Candidate<Layout> c;
        c.after.Read(after);
        c.tile = play.tile.Index();
        if constexpr (Layout::kCountsFives) c.points = FivesCount::FivesPoints(c.after.EndSum());
        in.candidates.push_back(c);
    }
    return in;
}

template SearchInput<ClassicLayout> MasterPlayer::Read<ClassicLayout>(const SeatView&, const SearchSettings&);
template SearchInput<BigSixLayout> MasterPlayer::Read<BigSixLayout>(const SeatView&, const SearchSettings&);
template SearchInput<EndToEndLayout> MasterPlayer::Read<EndToEndLayout>(const SeatView&, const SearchSettings&);

std::vector<double> MasterPlayer::Weigh(const SeatView& view) const {
    return WithLayoutOf(view.version, [&]<class Layout>() {
        return MasterSearch<Layout>::Weigh(Read<Layout>(view, settings_), settings_);
    });
}

std::size_t MasterPlayer::Choose(const SeatView& view) {
    if (view.plays.size() <= 1) return 0;
    return WithLayoutOf(view.version, [&]<class Layout>() {
        return MasterSearch<Layout>::Choose(Read<Layout>(view, settings_), settings_);
    });
}

}  // namespace dominoes::ai
