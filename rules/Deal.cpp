#include "Deal.h"

#include <string>

#include "Game.h"
#include "TileName.h"

namespace dominoes {

namespace {
// During the shuffle a face-down entry holds its number 1..28 as text.
ShortText NumberText(int n) { return ShortText(std::to_string(n)); }
}  // namespace

void Deal::ShuffleFaceDownTiles() {
    TableState& s = game_.state;
    RandomSource& random = game_.random;
    s.FaceDownTiles.fill(kBlank);
    random.SeedFromClock();
    // Rejection sampling: a number already drawn for an earlier position is drawn again.
    std::array<int, 29> drawn{};
    std::array<bool, 30> taken{};
    for (int i = 1; i <= 28; ++i) {
        int n = random.Next28();
        while (taken[static_cast<std::size_t>(n)]) n = random.Next28();
        taken[static_cast<std::size_t>(n)] = true;
        drawn[i] = n;
    }
    for (int i = 1; i <= 28; ++i) s.FaceDownTiles[i] = NumberText(drawn[i]);
}

void Deal::ResetTable() {
    TableState& s = game_.state;
    s.OpenEnds.fill(kNA);
    s.ComputerHand.fill(kBlank);
    s.PlayerHand.fill(kBlank);
    s.opening = OpeningScratch{};
    s.opening.openingDouble = kBlank;
    s.opening.openingTile = kBlank;
    s.opening.horizontalName = kBlank;
    s.DrawnTile = kBlank;
    s.ComputerMatchScore = 0;
    s.PlayerMatchScore = 0;
    s.ComputerCountPoints = 0;
    s.PlayerCountPoints = 0;
    s.TileInPlay = kBlank;
    s.SpotChosen = 0;
    s.PlayerPassed = 0;
    s.ComputerPassed = 0;
    s.OpeningSlot = 0;
    s.HandKeys.fill(0);
    s.SortedKeys.fill(0);
    s.TileNames = tile::kTileNames;
    s.BoneYard.fill(kNA);
    for (int i = 1; i <= 28; ++i) {
        const int n = tile::Number(s.FaceDownTiles[i]);
        // A table that was never shuffled keeps the canonical order.
        s.FaceDownTiles[i] = s.TileNames[n >= 1 && n <= 28 ? n : i];
        s.BoneYard[i] = s.FaceDownTiles[i];
    }
}

bool Deal::Picking() const {
    const Controls& c = game_.state.controls;
    for (int k = 1; k <= 28; ++k) {
        if (c.Visible(ControlId::PicD(k))) return true;
    }
    return false;
}

void Deal::PickFaceDownTile(int k) {
    TableState& s = game_.state;
    Controls& c = s.controls;
    c.Hide(ControlId::PicD(k));
    int slot = 0;
    for (int j = 1; j <= 9; ++j) {
        if (!c.Visible(ControlId::ImgP(j))) {
            slot = j;
            break;
        }
    }
    if (slot != 0) {
        c.SetPlayerPicture(slot, s.FaceDownTiles[k]);
        c.Show(ControlId::ImgP(slot));
        s.PlayerHand[slot] = s.FaceDownTiles[k];
    }
    s.BoneYard[k] = kNA;
    ComputerPickTile();
}

void Deal::ComputerPickTile() {
    TableState& s = game_.state;
    Controls& c = s.controls;
    if (s.BoneYardCount() == 0) return;
    int k = 0;
    do {
        game_.random.SeedFromClock();
        k = game_.random.Next28();
    } while (s.BoneYard[k] == kNA);
    s.DrawnTile = s.BoneYard[k];
    s.BoneYard[k] = kNA;
    for (int j = 1; j <= 28; ++j) {
        if (s.FaceDownTiles[j] == *s.DrawnTile) {
            c.Hide(ControlId::PicD(j));
            break;
        }
    }
    int slot = 0;
    for (int j = 1; j <= 9; ++j) {
        if (!c.Visible(ControlId::PicC(j))) {
            slot = j;
            break;
        }
    }
    if (slot == 0) return;
    c.SetComputerPicture(slot, "back.ico");
    c.Show(ControlId::PicC(slot));
    s.ComputerHand[slot] = *s.DrawnTile;
    if ((slot == 5 && s.Checked(Menu::mnu5Doms)) || (slot == 7 && s.Checked(Menu::mnu7Doms)) ||
        slot == 9) {
        EndPicking();
    }
}

void Deal::EndPicking() {
    TableState& s = game_.state;
    Controls& c = s.controls;
    for (int k = 1; k <= 28; ++k) c.Hide(ControlId::PicD(k));
    c.SetCaption(Caption::lblPick5, " ");
    c.Show(Control::lblDrawPile);
    c.Show(Control::picDrawPile);
    if (s.Checked(Menu::mnuBigSix) && s.GamePhase == 2) {
        game_.opening.PlayerStartsMatch();
    } else if (s.Checked(Menu::mnuBigSix) && s.GamePhase == 3) {
        game_.opening.ComputerOpensMatch();
    } else {
        game_.opening.OpenWithHighestDouble();
    }
}

}  // namespace dominoes
