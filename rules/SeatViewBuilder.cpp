/*
 * Works out what one seat may know of a table and packs it into a SeatView. Build and Opening both
 * start from Common, which copies the seat's hand, the ledger, the counts and the scores, derives
 * the unseen tiles, then hands over to AddLacks at two seats or AddSeats at more. Those two lean
 * on FittingTiles, which replays an earlier board in a copy of the table to find what would have
 * fitted then. The plays go in next and the seed last, since SeedOf hashes the finished view.
 */
#include "SeatViewBuilder.h"

#include "FivesCount.h"
#include "LegalPlays.h"
#include "Opening.h"
#include "ScoreKeeper.h"

namespace dominoes {

namespace {
// Bits 0 to 27, one for each tile of the set. As a mask it keeps the complements taken for
// `unseen` from setting bits above them.
constexpr TileSet kAllTiles = (1u << 28) - 1;

// FNV-1a over the fields of a view: what the seat has seen and nothing else, so that the same
// visible position gives the same seed whatever deal and whatever game seed led to it.
class SeedMix {
public:
    // Takes all eight bytes, lowest first, by shifting, so the hash does not depend on the
    // machine's byte order.
    void Add(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (value >> (8 * i)) & 0xff;
            hash_ *= 1099511628211ull;
        }
    }
    // Widened with its sign before the cast: -1 becomes eight bytes of 0xff, which no index or
    // count from 0 up can give.
    void Add(int value) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
    void Add(Board::Cell cell) {
        Add(cell.column);
        Add(cell.row);
    }
    void Add(const Face& face) {
        // One number for the three parts: a 6-5 that lies gives 0x060501, the same tile upright
        // 0x060500.
        Add(static_cast<std::uint64_t>(face.first) << 16 | static_cast<std::uint64_t>(face.second) << 8 |
            static_cast<std::uint64_t>(face.lying));
    }
    // A free entry or an empty slot adds a value that no tile adds.
    void Add(const std::optional<LaidTile>& entry) {
        if (!entry) {
            Add(kNone);
            return;
        }
        Add(entry->face);
        Add(entry->cell);
        // An entry with no tile it was laid against adds -1,-1, so that each filled entry adds the
        // same number of values.
        Add(entry->against ? *entry->against : Board::Cell{-1, -1});
    }
    void Add(const std::optional<Tile>& slot) { Add(slot ? slot->Index() : kNone); }
    std::uint64_t Value() const { return hash_; }

private:
    static constexpr int kNone = -1;
    std::uint64_t hash_ = 14695981039346656037ull;
};

// The seed of a view: every other field of it, in order.
std::uint64_t SeedOf(const SeatView& v) {
    // The order and number of these Adds make the seed: moving, adding or dropping one changes the
    // seeds of the views it touches. `v.seed` itself stays out, and the view must be complete by
    // now.
    SeedMix mix;
    mix.Add(static_cast<int>(v.seat));
    mix.Add(static_cast<int>(v.version));
    mix.Add(static_cast<int>(v.handSize));
    mix.Add(v.gameLimit);
    for (std::size_t i = 1; i <= 28; ++i) {
        mix.Add(v.hand[i]);
        mix.Add(v.ledger[i]);
    }
    mix.Add(static_cast<std::uint64_t>(v.ownTiles));
    mix.Add(static_cast<std::uint64_t>(v.unseen));
    for (int value : {v.otherTiles, v.boneYardTiles, v.ownCountPoints, v.otherCountPoints,
                      v.ownTotal, v.otherTotal, static_cast<int>(v.ownPassed),
                      static_cast<int>(v.otherPassed), v.lackCount}) {
        mix.Add(value);
    }
    for (int i = 0; i < v.lackCount && i < SeatView::kMaxLacks; ++i) {
        mix.Add(static_cast<std::uint64_t>(v.lacks[static_cast<std::size_t>(i)].fitted));
        mix.Add(v.lacks[static_cast<std::size_t>(i)].drawsSince);
    }
    mix.Add(v.laidBeforeHistory);
    // The length goes in before the items, so that the end of one list cannot be taken for the
    // start of the next.
    mix.Add(static_cast<int>(v.history.size()));
    for (const PublicMove& move : v.history) {
        for (int value : {static_cast<int>(move.kind), static_cast<int>(move.seat), static_cast<int>(move.version)}) {
            mix.Add(value);
        }
        mix.Add(move.cell);
    }
    // A table of more seats adds what it adds; the two-seat view's seed is what it always was.
    if (v.seating != Seating::Two) {
        for (int value : {static_cast<int>(v.seating), v.ownSide, static_cast<int>(v.others.size())}) mix.Add(value);
        for (std::size_t side = 0; side < 4; ++side) {
            mix.Add(v.sideCountPoints[side]);
            mix.Add(v.sideTotals[side]);
        }
        for (const SeatView::OtherSeat& other : v.others) {
            for (int value : {static_cast<int>(other.seat), other.side, other.tiles, static_cast<int>(other.passed),
                              static_cast<int>(other.lacks.size())}) {
                mix.Add(value);
            }
            for (const SeatView::Lack& lack : other.lacks) {
                mix.Add(static_cast<std::uint64_t>(lack.fitted));
                mix.Add(lack.drawsSince);
            }
        }
    }
    mix.Add(static_cast<int>(v.opening));
    mix.Add(static_cast<int>(v.plays.size()));
    for (const LegalPlay& play : v.plays) {
        for (int value : {play.slot, play.tile.Index(), play.entry, play.points}) mix.Add(value);
        mix.Add(play.target);
        mix.Add(play.cell);
        mix.Add(play.laid);
    }
    return mix.Value();
}
}  // namespace

// Gives `seat` all 28 tiles on the rebuilt board and collects those LegalPlays can lay. The set
// therefore also holds tiles since laid or in the viewer's own hand; AddLacks and AddSeats mask it
// with `unseen` for that reason.
TileSet SeatViewBuilder::FittingTiles(const TableState& state, int laid, Version version,
                                      Seat seat) {
    // The board as it was: its first `laid` tiles and their records, every tile in the hand.
    TableState then = state;
    then.board.Clear();
    then.OpenEnds.fill(std::nullopt);
    const auto cells = state.board.LaidCells();
    // The laid cells are in laying order, so `laid` = 3 replays cells 0, 1 and 2. A `laid` beyond
    // the list replays the whole board.
    for (int n = 0; n < laid && n < static_cast<int>(cells.size()); ++n) {
        const Board::Cell cell = cells[static_cast<std::size_t>(n)];
        then.board.MoveTo(cell.column, cell.row);
        if (const auto face = state.board.FaceAt(cell.column, cell.row)) then.board.Lay(*face);
        // The record keeps its entry number in the copy. EntryAt's 0 means that the cell has no
        // record, and then none is copied.
        const int entry = Ledger::EntryAt(state.OpenEnds, cell.column, cell.row);
        if (entry != 0) then.OpenEnds[static_cast<std::size_t>(entry)] = state.OpenEnds[static_cast<std::size_t>(entry)];
    }
    // The lack's own version and a match in play replace what the table holds at the moment, so
    // the answer is the same whether it is asked for in mid-turn or between matches.
    then.options.version = version;
    then.GamePhase = Phase::Playing;
    then.FieldShown = true;
    then.Picking = false;
    // Every tile in the hand, in the set's order.
    HandTiles& every = then.Of(seat).Hand;
    // Slots run from 1 and tile indices from 0: slot 1 takes index 0, slot 28 index 27, and slot 0
    // stays empty.
    every[0].reset();
    for (int k = 1; k <= 28; ++k) every[static_cast<std::size_t>(k)] = Tile::FromIndex(k - 1);
    TileSet fitted = 0;
    LegalPlays::ForEach(then, seat, [&fitted](const LegalPlay& play) {
        // A tile with several plays sets the same bit again, which changes nothing.
        fitted |= play.tile.Bit();
        return true;
    });
    return fitted;
}

// Replaces the two-seat figures that Common has put in, which know one opponent only. Needs
// `v.unseen` filled, and `seat` seated at this table: the walk over the others stops only on
// coming back to it.
void SeatViewBuilder::AddSeats(const TableState& state, Seat seat, SeatView& v) {
    const Seating seating = state.Players;
    v.seating = seating;
    v.ownSide = Seats::SideOf(seating, seat);
    for (int side = 0; side < Seats::Sides(seating); ++side) {
        const Side& lead = state.Of(Seats::LeadOf(seating, side));
        v.sideCountPoints[static_cast<std::size_t>(side)] = lead.CountPoints;
        v.sideTotals[static_cast<std::size_t>(side)] = lead.TotalScore;
    }
    // Taken from the side, not the seat: a partner who is not the side's lead keeps no scores of
    // its own.
    const Side& own = state.SideOf(seat);
    v.ownCountPoints = own.CountPoints;
    v.ownTotal = own.TotalScore;
    v.otherCountPoints = 0;
    v.otherTotal = 0;
    for (int side = 0; side < Seats::Sides(seating); ++side) {
        if (side == v.ownSide) continue;
        // The opposing sides are lumped together: with totals 40, 25 and 30 and own side 0,
        // `otherTotal` is 55. The figures by side stay in `sideTotals`.
        v.otherCountPoints += v.sideCountPoints[static_cast<std::size_t>(side)];
        v.otherTotal += v.sideTotals[static_cast<std::size_t>(side)];
    }
    v.otherTiles = 0;
    v.otherPassed = false;
    // Starts at the next seat to play, so `others` is in turn order and leaves out the viewer.
    for (Seat other = Seats::Next(seating, seat); other != seat; other = Seats::Next(seating, other)) {
        SeatView::OtherSeat o;
        o.seat = other;
        o.side = Seats::SideOf(seating, other);
        o.tiles = state.TilesHeld(other);
        o.passed = state.Of(other).Passed;
        const SideLacks& lacks = state.LacksOf(other);
        // The limit counts the lacks kept, so one skipped below takes no room.
        for (int i = 0; i < lacks.count && static_cast<int>(o.lacks.size()) < SeatView::kMaxLacks; ++i) {
            const SideLacks::Lack& lack = lacks.lacks[static_cast<std::size_t>(i)];
            // With 2 draws since the lack and 5 tiles held, at most 2 of the 5 can be in the
            // fitted set. With 5 draws or more all 5 could be, and the lack tells nothing.
            if (lack.drawsSince >= o.tiles) continue;
            const TileSet fitted = FittingTiles(state, lack.laid, lack.version, other) & v.unseen;
            o.lacks.push_back({fitted, lack.drawsSince});
        }
        // A partner's tiles count here too, being as hidden from the viewer as an opponent's.
        v.otherTiles += o.tiles;
        v.others.push_back(std::move(o));
    }
}

// Fills all that both kinds of view share; `plays` and `seed` are left to the caller. The order
// matters: `unseen` and `otherTiles` must stand before the lacks are added, which read them.
SeatView SeatViewBuilder::Common(const TableState& state, Seat seat) {
    SeatView v;
    v.seat = seat;
    v.version = state.options.version;
    v.handSize = state.options.handSize;
    v.gameLimit = ScoreKeeper::GameLimit(state.options);
    const Side& own = state.Of(seat);
    const Side& other = state.Of(Other(seat));
    v.hand = own.Hand;
    v.ledger = state.OpenEnds;
    TileSet onBoard = 0;
    for (std::size_t i = 1; i <= 28; ++i) {
        if (own.Hand[i]) v.ownTiles |= own.Hand[i]->Bit();
        if (state.OpenEnds[i]) onBoard |= state.OpenEnds[i]->Of().Bit();
    }
    // What is neither in the hand nor on the board: 7 tiles held and 5 laid leave 16, shared
    // between the other hands and the bone yard.
    v.unseen = kAllTiles & ~v.ownTiles & ~onBoard;
    v.otherTiles = state.TilesHeld(Other(seat));
    v.boneYardTiles = state.BoneYardCount();
    v.ownCountPoints = own.CountPoints;
    v.otherCountPoints = other.CountPoints;
    v.ownTotal = own.TotalScore;
    v.otherTotal = other.TotalScore;
    v.ownPassed = own.Passed;
    v.otherPassed = other.Passed;

    if (state.Players != Seating::Two) {
        AddSeats(state, seat, v);
    } else {
        AddLacks(state, seat, v);
    }
    const auto moves = state.History.Moves();
    v.history.assign(moves.begin(), moves.end());
    v.laidBeforeHistory = state.History.LaidBefore();
    return v;
}

// The two-seat counterpart of the lack loop in AddSeats, writing to the view's own fixed array;
// `lackCount` is both the number kept and the next free place.
void SeatViewBuilder::AddLacks(const TableState& state, Seat seat, SeatView& v) {
    const SideLacks& lacks = state.LacksOf(Other(seat));
    for (int i = 0; i < lacks.count && v.lackCount < SeatView::kMaxLacks; ++i) {
        const SideLacks::Lack& lack = lacks.lacks[static_cast<std::size_t>(i)];
        // A lack that allows every tile the other side holds says nothing.
        if (lack.drawsSince >= v.otherTiles) continue;
        const TileSet fitted =
            FittingTiles(state, lack.laid, lack.version, Other(seat)) & v.unseen;
        v.lacks[static_cast<std::size_t>(v.lackCount++)] = {fitted, lack.drawsSince};
    }
}

SeatView SeatViewBuilder::Build(const TableState& state, Seat seat) {
    SeatView v = Common(state, seat);
    v.plays = LegalPlays::All(state, seat);
    // Hashed after `plays` is set, since the plays are part of the seed.
    v.seed = SeedOf(v);
    return v;
}

// Lists the plays itself without LegalPlays: with an empty board each tile held is one play, on
// the centre cell.
SeatView SeatViewBuilder::Opening(const TableState& state, Seat seat) {
    SeatView v = Common(state, seat);
    v.opening = true;
    const HandTiles& hand = state.Of(seat).Hand;
    for (int k = 1; k <= 28; ++k) {
        const std::optional<Tile>& tile = hand[static_cast<std::size_t>(k)];
        if (!tile) continue;
        LegalPlay play;
        play.slot = k;
        play.tile = *tile;
        // A double's record goes to entry 1, where SeatsFlow reads the face of an opening double.
        play.entry = tile->IsDouble() ? 1 : 2;
        play.target = play.cell = {Board::kCentre, Board::kCentre};
        play.laid = Opening::OpeningFace(*tile);
        // Alone on the board a double counts both halves, any other tile each of its ends.
        play.points = FivesCount::FivesPoints(tile->Pips());
        v.plays.push_back(play);
    }
    v.seed = SeedOf(v);
    return v;
}

}  // namespace dominoes
