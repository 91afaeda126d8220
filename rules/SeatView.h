#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "LegalPlay.h"
#include "Options.h"
#include "Ledger.h"
#include "PublicMove.h"
#include "TableState.h"

namespace dominoes {

// A set of tiles: bit n for the tile of index n (Tile::Index).
using TileSet = std::uint32_t;

// What one seat at the table may know when it chooses a play: its own hand, the board, how many
// tiles the other side and the bone yard hold, the scores, what the other side's draws and
// passes have shown, and the match's public moves in order. It is built for the seat by the engine. Every field, the seed included, is
// a function of what that seat has seen: two deals that differ only in the other side's hand or
// in the order of the bone yard, or two games dealt from different seeds, give equal views at
// the same visible position, so nothing of the hidden tiles can be read back out of one.
struct SeatView {
    // A draw or pass of the other side: at that moment it held none of `fitted` (the tiles that
    // would have fitted the board then), except tiles it has drawn since. So at most
    // `drawsSince` of the tiles it holds now are in `fitted`. A pass with the bone yard empty
    // has `drawsSince` 0.
    struct Lack {
        TileSet fitted = 0;
        int drawsSince = 0;
        bool operator==(const Lack&) const = default;
    };
    static constexpr int kMaxLacks = 32;

    Seat seat = Seat::Computer;  // the seat that chooses
    Version version = Version::Classic;
    HandSize handSize = HandSize::Five;
    int gameLimit = 99;  // the highest total that does not yet end the game

    // Own hand by slot (index 1..28, none for an empty slot) and as a set.
    HandTiles hand{};
    TileSet ownTiles = 0;
    // The ledger of laid tiles (OpenEnds, index 1..28, none for a free entry). In a version
    // with a spinner entry 1 holds it, the first double laid.
    Ledger::Entries ledger{};
    // Tiles neither in the own hand nor on the board: the other hand and the bone yard.
    TileSet unseen = 0;
    int otherTiles = 0;     // how many tiles the other side holds
    int boneYardTiles = 0;  // how many tiles the bone yard holds

    // Scores of this match (Big Six count points) and of the game.
    int ownCountPoints = 0;
    int otherCountPoints = 0;
    int ownTotal = 0;
    int otherTotal = 0;
    // Pass flags in force: the match is blocked when the player passes right after the
    // computer passed.
    bool ownPassed = false;
    bool otherPassed = false;

    std::array<Lack, kMaxLacks> lacks{};
    int lackCount = 0;

    // The public moves of the match, as both sides saw them made, in order: each tile laid (by
    // which seat, in which cell; its tile is the ledger's in that cell), each draw and each
    // pass, with the version in force then; never which tile was drawn. `laidBeforeHistory`
    // tiles lay on the board before its first move: 0 when it begins with the deal, so that
    // its first Laid move is the opening tile; a game kept before the record was kept begins
    // it after the tiles on its board. Those tiles and the Laid moves are the ledger's tiles.
    std::vector<PublicMove> history;
    int laidBeforeHistory = 0;

    // At a table of more than two seats (`seating` not Two) the fields above that speak of "the
    // other side" speak of every other seat together: `otherTiles` is the tiles they hold,
    // `otherCountPoints` and `otherTotal` the sum of the other sides' (own* are the seat's
    // side's: its team's in Partners), and `lacks` is empty. What each other seat has shown is
    // `others`, in turn order from the seat after this one: its side, the tiles it holds, its
    // pass flag, and its lacks (oldest first); and every side's count points and total, by side
    // (Seats::SideOf; `ownSide` is this seat's). A partner is a seat of the own side: its hand is
    // as hidden as an opponent's.
    struct OtherSeat {
        Seat seat = Seat::Computer;
        int side = 1;
        int tiles = 0;
        bool passed = false;
        std::vector<Lack> lacks;
        bool operator==(const OtherSeat&) const = default;
    };
    Seating seating = Seating::Two;
    std::vector<OtherSeat> others;
    int ownSide = 0;
    std::array<int, 4> sideCountPoints{};
    std::array<int, 4> sideTotals{};

    // The choice to make: a play among `plays` (its legal plays, in the order the engine lists
    // them), or, when `opening` is set, the opening tile of a Big Six match: `plays` then lists
    // each tile of the hand laid on the centre cell.
    bool opening = false;
    std::vector<LegalPlay> plays;

    // Seeds the chooser's own random numbers: a hash of the fields above and of nothing else,
    // never of the game's random source (whose seed shuffled the tiles), so that the same
    // visible position gives the same seed and the same choice.
    std::uint64_t seed = 0;

    bool operator==(const SeatView&) const = default;
};

// A player that weighs its plays. It sees the table only through the view built for its seat.
class SeatStrategy {
public:
    virtual ~SeatStrategy() = default;
    // The index in view.plays of the play to make; view.plays is never empty.
    virtual std::size_t Choose(const SeatView& view) = 0;
};

}  // namespace dominoes
