#include "Opening.h"

#include "HandOrdering.h"
#include "Versions.h"

namespace dominoes {

namespace {
constexpr int kCentre = Board::kCentre;
constexpr Board::Cell kCentreCell{kCentre, kCentre};

std::size_t At(int k) { return static_cast<std::size_t>(k); }

// The highest double from one-one to six-six among slots 1..9 of a hand (its pip, 0 for none);
// and whether it holds the double blank.
struct Doubles {
    int highest = 0;
    bool doubleBlank = false;
};
// A highest of 0 means no double above the blank, so the double blank needs its own flag.
Doubles DoublesOf(const HandTiles& hand) {
    Doubles d;
    for (int k = 1; k <= 9; ++k) {
        const std::optional<Tile>& tile = hand[At(k)];
        if (!tile || !tile->IsDouble()) continue;
        if (tile->High() > d.highest) d.highest = tile->High();
        if (tile->High() == 0) d.doubleBlank = true;
    }
    return d;
}
}  // namespace

// LegalPlays gives the player no plays until this flag is set.
void Opening::SetUpPlayField() { state_.FieldShown = true; }

void Opening::ShowBoneYardCount() {
    // Four seats with seven tiles each leave no bone yard to count; two always leave one.
    state_.CountShown = state_.Players == Seating::Two || !state_.BoneYardEmpty();
    state_.CountSpacing = CountForm::Plain;
}

std::optional<Opening::Lead> Opening::FindHighestDouble() const {
    // Doubles are unique tiles: the highest of the table is one seat's, and so is the double
    // blank, which opens only when nobody holds another double.
    std::optional<Lead> lead;
    int highest = 0;
    const auto consider = [&](Seat seat, const HandTiles& hand) {
        const Doubles d = DoublesOf(hand);
        if (d.highest > highest) {
            highest = d.highest;
            lead = Lead{seat, Tile::Of(d.highest, d.highest)};
        } else if (d.doubleBlank && highest == 0) {
            lead = Lead{seat, Tile::Of(0, 0)};
        }
    };
    consider(Seat::Player, state_.Player.Hand);
    consider(Seat::Computer, state_.Computer.Hand);
    if (state_.Players != Seating::Two) {
        for (const Seat seat : {Seat::Across, Seat::Left}) {
            if (Seats::Seated(state_.Players, seat)) consider(seat, state_.Of(seat).Hand);
        }
    }
    return lead;
}

int Opening::LayHighestDouble(const Lead& lead) {
    TableState& s = state_;
    const bool inLine = Versions::Of(s.options.version).doublesInLine;
    const Face face = inLine ? Face::Lying(lead.openingDouble) : Face::Upright(lead.openingDouble);

    SetUpPlayField();
    s.board.MoveTo(kCentre, kCentre);
    s.board.Lay(face);

    int slot = 0;
    HandTiles& hand = s.Of(lead.seat).Hand;
    for (int k = 1; k <= 9 && slot == 0; ++k) {
        if (hand[At(k)] == lead.openingDouble) {
            hand[At(k)].reset();
            slot = k;
        }
    }
    s.OpenEnds[1] = LaidTile{face, kCentreCell, std::nullopt};
    s.History.Laid(lead.seat, s.options.version, kCentreCell);
    return slot;
}

void Opening::RecordOpeningTile(Face face) {
    TableState& s = state_;
    // Reads the cell from the board's cursor, so the cursor must still be on the tile just laid.
    s.OpenEnds[face.IsDouble() ? 1 : 2] =
        LaidTile{face, Board::Cell{s.board.Column(), s.board.Row()}, std::nullopt};
}

// A tile laid on the centre cell as a match's opening: a double upright, any other tile lying.
Face Opening::OpeningFace(Tile tile) { return tile.IsDouble() ? Face::Upright(tile) : Face::Lying(tile); }

Tile Opening::LayPlayerOpening(int k) {
    TableState& s = state_;
    const Tile tile = *s.Player.Hand[At(k)];
    s.board.MoveTo(kCentre, kCentre);
    const Face face = OpeningFace(tile);
    s.board.Lay(face);
    s.TileInPlay = TileNote::Shown(face);
    s.Player.Hand[At(k)].reset();
    RecordOpeningTile(face);
    s.History.Laid(Seat::Player, s.options.version, kCentreCell);
    return tile;
}

Opening::Laid Opening::LayComputerOpening(const Tile* chosen, Seat seat) {
    TableState& s = state_;
    HandTiles& hand = s.Of(seat).Hand;
    HandOrdering::SortHand(hand);
    SetUpPlayField();
    s.board.MoveTo(kCentre, kCentre);
    int slot = 1;
    for (int k = 1; chosen != nullptr && k <= 28; ++k) {
        if (hand[At(k)] == *chosen) slot = k;
    }
    const Tile tile = *hand[At(slot)];
    const Face face = OpeningFace(tile);
    s.board.Lay(face);
    s.TileInPlay = TileNote::Shown(face);
    RecordOpeningTile(face);
    s.History.Laid(seat, s.options.version, kCentreCell);
    hand[At(slot)].reset();
    return {tile, slot};
}

}  // namespace dominoes
