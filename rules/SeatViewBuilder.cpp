#include "SeatViewBuilder.h"

#include <string_view>

#include "FivesCount.h"
#include "LegalPlays.h"
#include "Opening.h"
#include "ScoreKeeper.h"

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
    // The characters the game has always mixed in for a ledger entry and a hand slot: a laid
    // tile as its pips, how it lies and its cell in seven characters, a free entry as two; a
    // tile in hand as its pips and four more, an empty slot as a blank. The Master's choices
    // for a seed stay as they were.
    void Add(const std::optional<LaidTile>& entry) {
        if (!entry) {
            AddChars("NA");
            return;
        }
        const Face& face = entry->face;
        const char record[7] = {Digit(face.first), Digit(face.second), face.lying ? '7' : '8',
                                Digit(entry->cell.column / 10 % 10), Digit(entry->cell.column % 10),
                                Digit(entry->cell.row / 10 % 10), Digit(entry->cell.row % 10)};
        AddChars(std::string_view(record, sizeof record));
    }
    void Add(const std::optional<Tile>& slot) {
        if (!slot) {
            AddChars(" ");
            return;
        }
        const char name[6] = {Digit(slot->High()), Digit(slot->Low()), '.', 'i', 'c', 'o'};
        AddChars(std::string_view(name, sizeof name));
    }
    std::uint64_t Value() const { return hash_; }

private:
    static char Digit(int value) { return static_cast<char>('0' + value); }
    void AddChars(std::string_view chars) {
        for (char c : chars) Add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
    }

    std::uint64_t hash_;
};
}  // namespace

TileSet SeatViewBuilder::FittingTiles(const TableState& state, int laid, Version version,
                                      Seat seat) {
    // The board as it was: its first `laid` tiles and their records, every tile in the hand.
    TableState then = state;
    then.board.Clear();
    then.OpenEnds.fill(std::nullopt);
    const auto cells = state.board.LaidCells();
    for (int n = 0; n < laid && n < static_cast<int>(cells.size()); ++n) {
        const Board::Cell cell = cells[static_cast<std::size_t>(n)];
        then.board.MoveTo(cell.column, cell.row);
        if (const auto face = state.board.FaceAt(cell.column, cell.row)) then.board.Lay(*face);
        const int entry = Ledger::EntryAt(state.OpenEnds, cell.column, cell.row);
        if (entry != 0) then.OpenEnds[static_cast<std::size_t>(entry)] = state.OpenEnds[static_cast<std::size_t>(entry)];
    }
    then.options.version = version;
    then.GamePhase = Phase::Playing;
    then.FieldShown = true;
    then.Picking = false;
    // Every tile in the hand, in the set's order.
    HandTiles& every = then.Of(seat).Hand;
    every[0].reset();
    for (int k = 1; k <= 28; ++k) every[static_cast<std::size_t>(k)] = Tile::FromIndex(k - 1);
    TileSet fitted = 0;
    LegalPlays::ForEach(then, seat, [&fitted](const LegalPlay& play) {
        fitted |= play.tile.Bit();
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
    for (std::size_t i = 1; i <= 28; ++i) {
        if (own.Hand[i]) v.ownTiles |= own.Hand[i]->Bit();
        if (state.OpenEnds[i]) onBoard |= state.OpenEnds[i]->Of().Bit();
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
    for (std::size_t i = 1; i <= 28; ++i) {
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
    const HandTiles& hand = state.Of(seat).Hand;
    for (int k = 1; k <= 28; ++k) {
        const std::optional<Tile>& tile = hand[static_cast<std::size_t>(k)];
        if (!tile) continue;
        LegalPlay play;
        play.slot = k;
        play.tile = *tile;
        play.entry = tile->IsDouble() ? 1 : 2;
        play.target = play.cell = {Board::kCentre, Board::kCentre};
        play.laid = Opening::OpeningFace(*tile);
        // Alone on the board a double counts both halves, any other tile each of its ends.
        play.points = FivesCount::FivesPoints(tile->Pips());
        v.plays.push_back(play);
    }
    return v;
}

}  // namespace dominoes
