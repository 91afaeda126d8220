/*
 * Works out a seat view by trying plays on the live table instead of keeping placement rules of
 * its own. ComputerView copies the hand, ledger, scores and pass flags out of the table, turns
 * tile names into bit masks, and then has EnginePlays try each hand tile against each ledger
 * record. Those trials overwrite the game's state, so EnginePlays takes a copy first and puts it
 * back after a laid tile and again at the end. The checked menu entries decide the version, and
 * the version decides whether plays are given points.
 */
#include "SeatViewBuilder.h"

#include "Record.h"
#include "TileName.h"

namespace dominoes::testing {

namespace {
// Bit n belongs to entry n + 1 of the names table. Only the first two characters are compared, so
// the text that follows them in a ledger record is ignored; no match gives -1.
int TileIndex(const ShortText& name) {
    for (int n = 0; n < tile::kTileCount; ++n) {
        if (tile::kTileNames[static_cast<std::size_t>(n + 1)].Sub(0, 2) == name.Sub(0, 2)) return n;
    }
    return -1;
}
}  // namespace

Version SeatViewBuilder::VersionOf(const TableState& s) {
    if (s.Checked(Menu::mnuClassic)) return Version::Classic;
    if (s.Checked(Menu::mnuBigSix)) return Version::BigSix;
    return Version::EndToEnd;
}

HandSize SeatViewBuilder::HandSizeOf(const TableState& s) {
    if (s.Checked(Menu::mnu7Doms)) return HandSize::Seven;
    if (s.Checked(Menu::mnu9Doms)) return HandSize::Nine;
    return HandSize::Five;
}

TileSet SeatViewBuilder::TilesOf(const Table28<ShortText>& hand) {
    TileSet set = 0;
    for (int k = 1; k <= 28; ++k) {
        if (tile::HoldsTile(hand[static_cast<std::size_t>(k)])) {
            set |= TileSet{1} << TileIndex(hand[static_cast<std::size_t>(k)]);
        }
    }
    return set;
}

std::vector<LegalPlay> SeatViewBuilder::EnginePlays(Game& game, const Table28<ShortText>& hand) {
    TableState& s = game.state;
    const TableState saved = s;
    const bool bigSix = VersionOf(s) == Version::BigSix;
    std::vector<LegalPlay> plays;
    for (int k = 1; k <= 28; ++k) {
        const ShortText& name = hand[static_cast<std::size_t>(k)];
        if (!tile::HoldsTile(name)) continue;
        for (int i = 1; i <= 28; ++i) {
            // Read from the copy, because the trials work on the live state.
            const ShortText rec = saved.OpenEnds[static_cast<std::size_t>(i)];
            if (rec == kNA) continue;
            s.TargetEnd = rec;
            s.TileInPlay = name;
            game.placement.PlaceChecked();
            if (s.PlayResult == 1) {
                LegalPlay p;
                p.slot = k;
                p.tile = name;
                p.entry = i;
                p.target = Board::Cell{record::Column(rec), record::Row(rec)};
                p.cell = Board::Cell{s.board.Column(), s.board.Row()};
                p.laid = *s.TileInPlay;
                if (bigSix) {
                    // The record is added before the end values are computed, so that the points
                    // are those of the layout with the new tile in it.
                    game.playerTurn.AddOpenEndRecord();
                    game.fives.ComputeEndValues();
                    p.points = FivesCount::FivesPoints(*s.EndValue1 + *s.EndValue2 +
                                                       *s.EndValue3 + *s.EndValue4);
                }
                plays.push_back(p);
                s = saved;  // a refused tile changes nothing that matters; a laid one does
            }
        }
    }
    s = saved;
    return plays;
}

SeatView SeatViewBuilder::ComputerView(Game& game, std::uint64_t seed) {
    const TableState& s = game.state;
    SeatView v;
    v.seat = Seat::Computer;
    v.version = VersionOf(s);
    v.handSize = HandSizeOf(s);
    v.gameLimit = game.score.GameLimit();
    v.hand = s.ComputerHand;
    v.ownTiles = TilesOf(s.ComputerHand);
    v.ledger = s.OpenEnds;
    TileSet laid = 0;
    for (int i = 1; i <= 28; ++i) {
        const ShortText& rec = s.OpenEnds[static_cast<std::size_t>(i)];
        if (tile::HoldsTile(rec)) laid |= TileSet{1} << TileIndex(rec);
    }
    // Starts from one bit per tile, the low kTileCount bits, and clears the seat's own tiles and
    // the laid ones; what stays is hidden from this seat.
    v.unseen = ((TileSet{1} << tile::kTileCount) - 1) & ~v.ownTiles & ~laid;
    v.otherTiles = std::popcount(TilesOf(s.PlayerHand));
    v.boneYardTiles = s.BoneYardCount();
    v.ownCountPoints = s.ComputerCountPoints.value_or(0);
    v.otherCountPoints = s.PlayerCountPoints.value_or(0);
    v.ownTotal = s.ComputerTotalScore;
    v.otherTotal = s.PlayerTotalScore;
    v.ownPassed = s.ComputerPassed.value_or(0) == 1;
    v.otherPassed = s.PlayerPassed.value_or(0) == 1;
    v.plays = EnginePlays(game, s.ComputerHand);
    v.seed = seed;
    return v;
}

}  // namespace dominoes::testing
