#include "Opening.h"

#include <string>

#include "HandOrdering.h"
#include "Record.h"
#include "TileName.h"
#include "Versions.h"

namespace dominoes {

namespace {
constexpr int kCentre = Board::kCentre;

// The highest double from 11 to 66 among slots 1..9 of a hand, or 0; and whether it holds
// the double blank.
struct Doubles {
    int highest = 0;
    bool doubleBlank = false;
};
Doubles DoublesOf(const Table28<ShortText>& hand) {
    Doubles d;
    for (int k = 1; k <= 9; ++k) {
        const int n = tile::Number(hand[k]);
        if (n % 11 == 0 && n > 0 && n <= 66 && n > d.highest) d.highest = n;
        if (hand[k] == "00.ico") d.doubleBlank = true;
    }
    return d;
}
}  // namespace

void Opening::SetUpPlayField() {
    state_.FieldShown = true;
}

void Opening::ShowBoneYardCount() {
    state_.CountShown = true;
    state_.CountSpacing = CountForm::Plain;
}

std::optional<Opening::Lead> Opening::FindHighestDouble() const {
    const Doubles player = DoublesOf(state_.Player.Hand);
    const Doubles computer = DoublesOf(state_.Computer.Hand);
    if (player.highest > computer.highest) {
        return Lead{Seat::Player, ShortText(std::to_string(player.highest))};
    }
    if (computer.highest > player.highest) {
        return Lead{Seat::Computer, ShortText(std::to_string(computer.highest))};
    }
    if (player.doubleBlank && !computer.doubleBlank) return Lead{Seat::Player, "00"};
    if (computer.doubleBlank && !player.doubleBlank) return Lead{Seat::Computer, "00"};
    return std::nullopt;
}

int Opening::LayHighestDouble(const Lead& lead) {
    TableState& s = state_;
    const ShortText openingTile = lead.openingDouble + ".ico";
    const bool inLine = Versions::Of(s.options.version).doublesInLine;

    SetUpPlayField();
    s.board.MoveTo(kCentre, kCentre);
    s.board.LayPicture(inLine ? lead.openingDouble + "h.ico" : openingTile);

    int slot = 0;
    for (int k = 1; k <= 9 && slot == 0; ++k) {
        if (s.Player.Hand[k] == openingTile) {
            s.Player.Hand[k] = kBlank;
            slot = k;
        }
    }
    for (int k = 1; k <= 9 && slot == 0; ++k) {
        if (s.Computer.Hand[k] == openingTile) {
            s.Computer.Hand[k] = kBlank;
            slot = k;
        }
    }
    const char kind[2] = {inLine ? record::kLying : record::kUpright, '\0'};
    s.OpenEnds[1] = record::Make(lead.openingDouble + kind, kCentre, kCentre);
    return slot;
}

void Opening::RecordOpeningTile() {
    TableState& s = state_;
    const ShortText& laid = *s.TileInPlay;
    const bool isDouble = tile::IsDouble(laid);
    const char kind[2] = {isDouble ? record::kUpright : record::kLying, '\0'};
    s.OpenEnds[isDouble ? 1 : 2] =
        record::Make(laid.Sub(0, 2) + kind, s.board.Column(), s.board.Row());
}

ShortText Opening::LayPlayerOpening(int k) {
    TableState& s = state_;
    const ShortText name = s.Player.Hand[k];
    s.board.MoveTo(kCentre, kCentre);
    ShortText& held = s.Player.Hand[k];
    if (!tile::IsDouble(held)) held = tile::HorizontalName(held);
    s.board.LayPicture(held);
    s.TileInPlay = held;
    held = kBlank;
    RecordOpeningTile();
    return name;
}

Opening::Laid Opening::LayComputerOpening(const ShortText* chosen) {
    TableState& s = state_;
    HandOrdering::SortComputerHand(s);
    SetUpPlayField();
    s.board.MoveTo(kCentre, kCentre);
    int slot = 1;
    for (int k = 1; chosen != nullptr && k <= 28; ++k) {
        if (s.Computer.Hand[k] == *chosen) slot = k;
    }
    ShortText& held = s.Computer.Hand[slot];
    const ShortText name = held;
    if (!tile::IsDouble(held)) held = tile::HorizontalName(held);
    s.board.LayPicture(held);
    s.TileInPlay = held;
    RecordOpeningTile();
    held = kBlank;
    return {name, slot};
}

}  // namespace dominoes
