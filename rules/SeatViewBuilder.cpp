#include "SeatViewBuilder.h"

#include "FivesCount.h"
#include "LegalPlays.h"
#include "Record.h"
#include "ScoreKeeper.h"
#include "TileName.h"

namespace dominoes {

namespace {
constexpr TileSet kAllTiles = (1u << 28) - 1;

// FNV-1a over what the seat sees, so that the same position gives the same seed.
class SeedMix {
public:
    explicit SeedMix(std::uint64_t start) : hash_(14695981039346656037ull ^ start) {}
    void Add(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (value >> (8 * i)) & 0xff;
            hash_ *= 1099511628211ull;
        }
    }
    void Add(const ShortText& text) {
        for (char c : text.view()) Add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_;
};
}  // namespace

TileSet SeatViewBuilder::FittingTiles(const TableState& state, int laid, Version version,
                                      Seat seat) {
    // The board as it was: its first `laid` tiles and their records, every tile in the hand.
    TableState then = state;
    then.board.Clear();
    then.OpenEnds.fill(kNA);
    const auto cells = state.board.LaidCells();
    for (int n = 0; n < laid && n < static_cast<int>(cells.size()); ++n) {
        const Board::Cell cell = cells[static_cast<std::size_t>(n)];
        then.board.MoveTo(cell.column, cell.row);
        then.board.LayPicture(state.board.PictureAt(cell.column, cell.row));
        const int entry = Ledger::EntryAt(state.OpenEnds, cell.column, cell.row);
        if (entry != 0) then.OpenEnds[entry] = state.OpenEnds[entry];
    }
    then.options.version = version;
    then.GamePhase = Phase::Playing;
    then.FieldShown = true;
    then.Picking = false;
    then.Of(seat).Hand = tile::kTileNames;
    TileSet fitted = 0;
    LegalPlays::ForEach(then, seat, [&fitted](const LegalPlay& play) {
        fitted |= tile::Bit(play.tile);
        return true;
    });
    return fitted;
}

SeatView SeatViewBuilder::Common(const TableState& state, const RandomSource& random, Seat seat) {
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
    for (int i = 1; i <= 28; ++i) {
        v.ownTiles |= tile::Bit(own.Hand[i]);
        onBoard |= tile::Bit(state.OpenEnds[i]);
    }
    v.unseen = kAllTiles & ~v.ownTiles & ~onBoard;
    v.otherTiles = state.TilesHeld(Other(seat));
    v.boneYardTiles = state.BoneYardCount();
    v.ownCountPoints = own.CountPoints;
    v.otherCountPoints = other.CountPoints;
    v.ownTotal = own.TotalScore;
    v.otherTotal = other.TotalScore;
    v.ownPassed = own.Passed;
    v.otherPassed = other.Passed;

    const SideLacks& lacks = state.LacksOf(Other(seat));
    for (int i = 0; i < lacks.count && v.lackCount < SeatView::kMaxLacks; ++i) {
        const SideLacks::Lack& lack = lacks.lacks[static_cast<std::size_t>(i)];
        // A lack that allows every tile the other side holds says nothing.
        if (lack.drawsSince >= v.otherTiles) continue;
        const TileSet fitted =
            FittingTiles(state, lack.laid, lack.version, Other(seat)) & v.unseen;
        v.lacks[static_cast<std::size_t>(v.lackCount++)] = {fitted, lack.drawsSince};
    }

    SeedMix seed(random.Seed());
    seed.Add(static_cast<std::uint64_t>(seat));
    for (int i = 1; i <= 28; ++i) {
        seed.Add(state.OpenEnds[i]);
        seed.Add(own.Hand[i]);
    }
    seed.Add(static_cast<std::uint64_t>(v.otherTiles) << 8 | static_cast<std::uint64_t>(v.boneYardTiles));
    seed.Add(static_cast<std::uint64_t>(v.ownTotal) << 16 | static_cast<std::uint64_t>(v.otherTotal));
    v.seed = seed.Value();
    return v;
}

SeatView SeatViewBuilder::Build(const TableState& state, const RandomSource& random, Seat seat) {
    SeatView v = Common(state, random, seat);
    v.plays = LegalPlays::All(state, seat);
    return v;
}

SeatView SeatViewBuilder::Opening(const TableState& state, const RandomSource& random, Seat seat) {
    SeatView v = Common(state, random, seat);
    v.opening = true;
    const Table28<ShortText>& hand = state.Of(seat).Hand;
    for (int k = 1; k <= 28; ++k) {
        if (!tile::HoldsTile(hand[k])) continue;
        const bool isDouble = tile::IsDouble(hand[k]);
        LegalPlay play;
        play.slot = k;
        play.tile = hand[k];
        play.entry = isDouble ? 1 : 2;
        play.target = play.cell = {Board::kCentre, Board::kCentre};
        const char kind[2] = {isDouble ? record::kUpright : record::kLying, '\0'};
        play.laid = hand[k].Sub(0, 2) + kind;
        // Alone on the board a double counts both halves, any other tile each of its ends.
        play.points = FivesCount::FivesPoints(tile::Pips(hand[k]));
        v.plays.push_back(play);
    }
    return v;
}

}  // namespace dominoes
