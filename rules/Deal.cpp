#include "Deal.h"

#include <array>
#include <cstdint>

namespace dominoes {

namespace {
// The first empty slot among slots 1..9 of a hand, or 0.
int FirstFreeDealSlot(const HandTiles& hand) {
    for (int j = 1; j <= 9; ++j) {
        if (!hand[static_cast<std::size_t>(j)]) return j;
    }
    return 0;
}

std::size_t At(int k) { return static_cast<std::size_t>(k); }
}  // namespace

void Deal::ShuffleFaceDownTiles() {
    TableState& s = state_;
    // Rejection sampling: a number already drawn for an earlier position is drawn again. Face
    // down position i then holds the tile numbered n in the set's order.
    // The numbers are worked out a run at a time, and only those used are drawn. Each number
    // is written to the next position whether or not it is new there, and the position moves
    // on only when it is: no branch on a number already drawn.
    std::array<std::uint8_t, 32> ahead{};
    std::size_t placed = 0;
    std::uint32_t taken = 0;
    while (placed < 28) {
        const std::size_t have = random_.Peek28(ahead);
        std::size_t used = 0;
        while (used < have && placed < 28) {
            const std::uint32_t n = ahead[used++];
            s.FaceDownTiles[placed + 1] = Tile::FromIndex(static_cast<int>(n) - 1);
            placed += ~(taken >> n) & 1u;
            taken |= std::uint32_t{1} << n;
        }
        random_.Take(used);
    }
}

void Deal::ResetTable() {
    TableState& s = state_;
    // Cleared whole rather than entry by entry.
    s.OpenEnds = Ledger::Entries{};
    s.Computer.Hand = HandTiles{};
    s.Player.Hand = HandTiles{};
    // The seats beyond two start their match as the computer's does; their totals stay.
    for (ExtraSeat& seat : s.MoreSeats) {
        seat.side.Hand.fill(std::nullopt);
        seat.side.MatchScore = 0;
        seat.side.CountPoints = 0;
        seat.side.Passed = false;
        seat.lacks = SideLacks{};
    }
    s.ToMove = Seat::Player;
    s.DrawnTile = DrawNote::Blank();
    s.Computer.MatchScore = 0;
    s.Player.MatchScore = 0;
    s.Computer.CountPoints = 0;
    s.Player.CountPoints = 0;
    s.TileInPlay = TileNote::Blank();
    s.SpotChosen = false;
    s.Player.Passed = false;
    s.Computer.Passed = false;
    s.OpeningSlot = 0;
    s.PlayerLacks = SideLacks{};
    s.ComputerLacks = SideLacks{};
    s.History.StartAt(0);
    // The bone yard filled afresh and put in whole: no entry's old state is looked at.
    Table28<std::optional<Tile>> yard{};
    for (int i = 1; i <= 28; ++i) yard[At(i)].emplace(s.FaceDownTiles[At(i)]);
    s.BoneYard = yard;
}

inline int Deal::PickFor(HandTiles& hand) {
    TableState& s = state_;
    if (s.BoneYardEmpty()) return 0;
    int k = 0;
    do {
        k = random_.Next28();
    } while (!s.BoneYard[At(k)]);
    const Tile tile = *s.BoneYard[At(k)];
    s.DrawnTile = DrawNote::Of(tile);
    // The face-down tile goes with its bone yard entry.
    s.BoneYard[At(k)].reset();
    const int slot = FirstFreeDealSlot(hand);
    if (slot == 0) return 0;
    hand[At(slot)] = tile;
    return slot;
}

inline bool Deal::HandComplete(int slot) const {
    // The hand size is read after the slot just filled, from the option in force now; four seats
    // share the set seven tiles each.
    const HandSize size = state_.options.handSize;
    return (slot == 5 && size == HandSize::Five) || (slot == 7 && size == HandSize::Seven) ||
           slot == 9 || (state_.Players != Seating::Two && slot == Seats::LargestHand(state_.Players));
}

bool Deal::ComputerPickTile() {
    const int slot = PickFor(state_.Computer.Hand);
    return slot != 0 && HandComplete(slot);
}

bool Deal::PickFaceDownTile(int k) {
    TableState& s = state_;
    if (const int slot = FirstFreeDealSlot(s.Player.Hand)) s.Player.Hand[At(slot)] = s.FaceDownTiles[At(k)];
    s.BoneYard[At(k)].reset();
    if (s.Players == Seating::Two) return ComputerPickTile();
    // At a table of more seats every other seat then takes one, in turn order; the hands are
    // complete when the last seat's is.
    const std::span<const Seat> order = s.SeatsInPlay();
    int slot = 0;
    for (std::size_t i = 1; i < order.size(); ++i) slot = PickFor(s.Of(order[i]).Hand);
    return slot != 0 && HandComplete(slot);
}

void Deal::EndPicking() {
    state_.Picking = false;
    state_.Prompt.reset();
}

}  // namespace dominoes
