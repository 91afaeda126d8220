#include "Deal.h"

#include <string>

#include "TileName.h"

namespace dominoes {

namespace {
// During the shuffle a face-down entry holds its number 1..28 as text.
ShortText NumberText(int n) { return ShortText(std::to_string(n)); }

// The first empty slot among slots 1..9 of a hand, or 0.
int FirstFreeDealSlot(const Table28<ShortText>& hand) {
    for (int j = 1; j <= 9; ++j) {
        if (!tile::HoldsTile(hand[j])) return j;
    }
    return 0;
}
}  // namespace

void Deal::ShuffleFaceDownTiles() {
    TableState& s = state_;
    s.FaceDownTiles.fill(kBlank);
    random_.SeedFromClock();
    // Rejection sampling: a number already drawn for an earlier position is drawn again.
    std::array<int, 29> drawn{};
    std::array<bool, 30> taken{};
    for (int i = 1; i <= 28; ++i) {
        int n = random_.Next28();
        while (taken[static_cast<std::size_t>(n)]) n = random_.Next28();
        taken[static_cast<std::size_t>(n)] = true;
        drawn[i] = n;
    }
    for (int i = 1; i <= 28; ++i) s.FaceDownTiles[i] = NumberText(drawn[i]);
}

void Deal::ResetTable() {
    TableState& s = state_;
    s.OpenEnds.fill(kNA);
    s.Computer.Hand.fill(kBlank);
    s.Player.Hand.fill(kBlank);
    s.DrawnTile = kBlank;
    s.Computer.MatchScore = 0;
    s.Player.MatchScore = 0;
    s.Computer.CountPoints = 0;
    s.Player.CountPoints = 0;
    s.TileInPlay = kBlank;
    s.SpotChosen = false;
    s.Player.Passed = false;
    s.Computer.Passed = false;
    s.OpeningSlot = 0;
    s.PlayerLacks = SideLacks{};
    s.ComputerLacks = SideLacks{};
    s.BoneYard.fill(kNA);
    for (int i = 1; i <= 28; ++i) {
        const int n = tile::Number(s.FaceDownTiles[i]);
        // A table that was never shuffled keeps the canonical order.
        s.FaceDownTiles[i] = tile::kTileNames[static_cast<std::size_t>(n >= 1 && n <= 28 ? n : i)];
        s.BoneYard[i] = s.FaceDownTiles[i];
    }
}

bool Deal::Picking(const TableState& state) { return state.Picking; }

bool Deal::PickFaceDownTile(int k) {
    TableState& s = state_;
    if (const int slot = FirstFreeDealSlot(s.Player.Hand)) s.Player.Hand[slot] = s.FaceDownTiles[k];
    s.BoneYard[k] = kNA;
    return ComputerPickTile();
}

bool Deal::ComputerPickTile() {
    TableState& s = state_;
    if (s.BoneYardCount() == 0) return false;
    int k = 0;
    do {
        random_.SeedFromClock();
        k = random_.Next28();
    } while (s.BoneYard[k] == kNA);
    s.DrawnTile = s.BoneYard[k];
    // The face-down tile goes with its bone yard entry.
    s.BoneYard[k] = kNA;
    const int slot = FirstFreeDealSlot(s.Computer.Hand);
    if (slot == 0) return false;
    s.Computer.Hand[slot] = *s.DrawnTile;
    // The hand size is read after the slot just filled, from the option in force now.
    const HandSize size = s.options.handSize;
    return (slot == 5 && size == HandSize::Five) || (slot == 7 && size == HandSize::Seven) ||
           slot == 9;
}

void Deal::EndPicking() {
    state_.Picking = false;
    state_.Prompt.reset();
}

}  // namespace dominoes
